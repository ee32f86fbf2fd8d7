#!/usr/bin/env bash
# Makes the Debian source and binary packages (tools/make_package.sh) and
# checks them as Debian and a user's system meet them: lintian, the control
# fields and dependencies, the files, the menu entry and the AppStream
# metadata against their validators, the manual page and the copyright file,
# and the maintainer set at build time. Then installs the package on this
# machine, starts the installed program headless and runs its autopkgtest;
# a package that was not installed before is purged again at the end.
# Needs root or sudo, and the tools that tools/setup.sh --test installs.
# Usage: tools/test_package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
pid=
installed_before=yes
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
cleanup()
{
    if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
    if [ "$installed_before" = no ]; then
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq \
            -o DPkg::Lock::Timeout=600 talmraz >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}
ok() { echo "ok: $*"; }

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
project_version=$(sed -n 's/^project(talmraz VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
release_date=$(sed -n 's/^set(TALMRAZ_RELEASE_DATE \([0-9-]*\))$/\1/p' CMakeLists.txt)
changelog_date=$(date -u -d "@$(dpkg-parsechangelog -S Timestamp)" +%F)
default_maintainer=$(sed -n 's/^Maintainer: //p' debian/control)
arch=$(dpkg --print-architecture)
[ -n "$project_version" ] && [ -n "$release_date" ] || fail "no version or release date in CMakeLists.txt"

# --- One version and one date: project(), debian/changelog, AppStream --------
[ "$upstream" = "$project_version" ] || fail "debian/changelog is at $upstream, project() at $project_version"
[ "$(dpkg-parsechangelog -S Distribution)" = unstable ] ||
    fail "the newest changelog entry is not for unstable"
[ "$changelog_date" = "$release_date" ] ||
    fail "the newest changelog entry is dated $changelog_date, TALMRAZ_RELEASE_DATE $release_date"
ok "version $version of $release_date in project(), debian/changelog and the release date"

# --- The packages --------------------------------------------------------------
out="$work/out"
tools/make_package.sh "$out" >"$work/make.log" 2>&1 || { cat "$work/make.log" >&2; fail "make_package.sh"; }
deb="$out/talmraz_${version}_${arch}.deb"
dsc="$out/talmraz_${version}.dsc"
changes="$out/talmraz_${version}_${arch}.changes"
for f in "$deb" "$dsc" "$changes" "$out/talmraz_$upstream.orig.tar.xz" "$out/talmraz_$version.debian.tar.xz"; do
    [ -f "$f" ] || fail "expected $(basename "$f"), got: $(ls "$out")"
done
grep -q '^100% tests passed' "$out/talmraz_$version.build" ||
    [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] || fail "the package build ran no passing test suite"
ok "built $(basename "$dsc") and $(basename "$deb"), the tests passing in the package build"

# The upstream tarball is the tracked tree without debian/.
tar -tJf "$out/talmraz_$upstream.orig.tar.xz" | sed "s|^talmraz-$upstream/||; /\/$/d; /^$/d" | sort >"$work/orig"
git ls-files | grep -v '^debian/' | sort >"$work/tracked"
diff -u "$work/tracked" "$work/orig" || fail "the upstream tarball is not the tracked tree without debian/"
ok "upstream tarball"

# --- lintian -----------------------------------------------------------------
# Every tag it can show; errors and warnings fail, the rest are overridden in
# debian/ with their reason, or explained in the README.
lintian --display-info --pedantic --show-overrides "$changes" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian failed"; }
sed -i '/running with root privileges is not recommended/d' "$work/lintian.log"
sed 's/^/  lintian: /' "$work/lintian.log"
if grep -E '^[EW]:' "$work/lintian.log"; then fail "lintian reports errors or warnings"; fi
ok "lintian --pedantic: no error, no warning"

# --- Control fields ------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = talmraz ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "$default_maintainer" ] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
for want in '^school equation solver' 'Talmraz solves' 'exact' 'worked solution' 'تلمراز برنامج' 'خطوات'; do
    grep -q "$want" <<<"$description" || fail "the description lacks $want"
done
dscfield() { sed -n "s/^$1: //p" "$dsc"; }
[ "$(dscfield Format)" = "3.0 (quilt)" ] || fail "Format: $(dscfield Format)"
[ "$(dscfield Maintainer)" = "$default_maintainer" ] || fail ".dsc Maintainer: $(dscfield Maintainer)"
dscfield Build-Depends | grep -q 'debhelper-compat (= 13)' || fail "Build-Depends: $(dscfield Build-Depends)"
ok "control fields"

# Depends as bare package names, one a line.
field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d' | sort -u >"$work/depends"
for want in fonts-noto-core qt6-translations-l10n libgmp10 libmpfr6 qt6-speech-speechd-plugin; do
    grep -qx "$want" "$work/depends" || fail "Depends lacks $want: $(field Depends)"
done
if grep -- '-dev$' "$work/depends"; then fail "Depends names a development package"; fi

dpkg-deb -x "$deb" "$work/root"
binary="$work/root/usr/bin/talmraz"
# The modules the program loads when it first saves a picture as SVG and a
# PDF, and when it first reads a working aloud.
svg_module="$work/root/usr/lib/talmraz/talmraz_svg.so"
pdf_module="$work/root/usr/lib/talmraz/talmraz_pdf.so"
speech_module="$work/root/usr/lib/talmraz/talmraz_speech.so"
# Every library the binary and its modules ask for must come from a package
# it depends on, GMP and MPFR among them: shared, never copied into the
# program.
needed=$(readelf -d "$binary" "$svg_module" "$pdf_module" "$speech_module" |
    sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
[ -n "$needed" ] || fail "readelf found no NEEDED entries"
# What the modules bring is loaded when first used, never at start.
if readelf -d "$binary" | grep -E 'NEEDED.*\[lib(pango|cairo|Qt6Svg|Qt6TextToSpeech)'; then
    fail "the program itself loads a module's library at start"
fi
for soname in libgmp.so.10 libmpfr.so.6; do
    grep -qx "$soname" <<<"$needed" || fail "the binary does not load $soname: $needed"
done
for soname in $needed; do
    owners=$(dpkg -S "*/$soname" 2>/dev/null | sed -n 's/^\([^/]*\): \/.*/\1/p' |
        tr ',' '\n' | sed 's/:.*//; s/^ *//' | sort -u)
    [ -n "$owners" ] || fail "no installed package ships $soname"
    found=no
    for p in $owners; do
        if grep -qx "$p" "$work/depends"; then found=yes; fi
    done
    [ "$found" = yes ] || fail "$soname (from $(echo $owners)) is not in Depends: $(field Depends)"
done
ok "Depends covers $(echo $needed | wc -w) shared libraries, GMP and MPFR among them, and the data packages"

# --- Files, owners and modes -------------------------------------------------
id=local.talmraz.talmraz
{
    echo "-rwxr-xr-x root/root ./usr/bin/talmraz"
    echo "-rw-r--r-- root/root ./usr/lib/talmraz/talmraz_pdf.so"
    echo "-rw-r--r-- root/root ./usr/lib/talmraz/talmraz_speech.so"
    echo "-rw-r--r-- root/root ./usr/lib/talmraz/talmraz_svg.so"
    echo "-rw-r--r-- root/root ./usr/share/applications/$id.desktop"
    echo "-rw-r--r-- root/root ./usr/share/doc/talmraz/changelog.Debian.gz"
    echo "-rw-r--r-- root/root ./usr/share/doc/talmraz/copyright"
    for size in 128 256 32 48 64; do
        echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/talmraz.png"
    done
    echo "-rw-r--r-- root/root ./usr/share/lintian/overrides/talmraz"
    echo "-rw-r--r-- root/root ./usr/share/man/man1/talmraz.1.gz"
    echo "-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml"
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$work/files"
diff -u "$work/expected" "$work/files" || fail "file list"
if dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")' | grep .; then
    fail "directories must be root's, mode 755"
fi
file -b "$binary" | grep -q 'ELF.*, stripped' || fail "binary: $(file -b "$binary")"
ok "file list"

# --- Menu entry and icons ----------------------------------------------------
desktop="$work/root/usr/share/applications/$id.desktop"
if ! desktop-file-validate "$desktop" >"$work/dfv.log" 2>&1 || [ -s "$work/dfv.log" ]; then
    cat "$work/dfv.log" >&2
    fail "desktop-file-validate"
fi
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key 'Name\[ar\]')" = تلمراز ] || fail "Name[ar]"
[ -n "$(key 'Comment\[ar\]')" ] && [ -n "$(key Comment)" ] || fail "Comment"
for want in 'Categories Education' 'Categories Math' 'Keywords equation' 'Keywords solver' \
    'Keywords\[ar\] معادلة' 'Keywords\[ar\] حل'; do
    set -- $want
    key "$1" | tr ';' '\n' | grep -qx "$2" || fail "$1 lacks $2"
done
[ -x "$work/root/usr/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not the installed binary"
icon=$(key Icon)
for size in 32 48 64 128 256; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "Icon=$icon has no ${size}x${size} picture in hicolor"
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
ok "menu entry valid, Icon=$icon found in every size"

# --- AppStream metadata ------------------------------------------------------
metainfo="$work/root/usr/share/metainfo/$id.metainfo.xml"
validate_metainfo()
{
    if ! appstreamcli validate --pedantic --no-net "$1" >"$work/as.log" 2>&1 ||
        grep -E '^[EWP]:' "$work/as.log"; then
        cat "$work/as.log" >&2
        fail "appstreamcli validate --pedantic $1"
    fi
}
validate_metainfo "$metainfo"
if ! appstreamcli validate-tree --pedantic --no-net "$work/root" >"$work/astree.log" 2>&1 ||
    grep -E '^ *[EWP]:' "$work/astree.log"; then
    cat "$work/astree.log" >&2
    fail "appstreamcli validate-tree"
fi
for want in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    '<project_license>GPL-3.0-or-later</project_license>' '<name xml:lang="ar">تلمراز</name>' \
    '<summary xml:lang="ar">' '<content_rating type="oars-1.1"/>'; do
    grep -qF "$want" "$metainfo" || fail "metainfo lacks $want"
done
# The newest release is the changelog's newest upstream version, of its date.
newest_release=$(grep -m 1 -o '<release [^>]*>' "$metainfo")
[ "$newest_release" = "<release version=\"$upstream\" date=\"$changelog_date\">" ] ||
    fail "the newest AppStream release is $newest_release, debian/changelog's $upstream of $changelog_date"
if grep -E '<screenshots>|<url ' "$metainfo"; then
    fail "web addresses in the metainfo without a home page"
fi
ok "metainfo valid, its newest release the changelog's"

# With a home page, the same metadata links it and the screenshot on it.
cmake -S . -B "$work/web" -DTALMRAZ_HOMEPAGE=https://talmraz.example/ >"$work/web.log" 2>&1 ||
    { cat "$work/web.log" >&2; fail "configure with a home page"; }
web="$work/web/packaging/$id.metainfo.xml"
validate_metainfo "$web"
grep -qF '<url type="homepage">https://talmraz.example</url>' "$web" || fail "no home page link"
grep -qF '>https://talmraz.example/screenshots/main.png</image>' "$web" || fail "no screenshot"
[ -f docs/screenshots/main.png ] || fail "the screenshot it links is not in docs/screenshots"
ok "metainfo with a home page valid"

# --- Manual page and copyright -----------------------------------------------
man="$work/root/usr/share/man/man1/talmraz.1.gz"
gzip -t "$man" || fail "man page is not gzip"
# gzip -n: no name flag (byte 3) and a zero time stamp (bytes 4-7).
[ "$(od -A n -t x1 -j 3 -N 5 "$man" | tr -d ' ')" = 0000000000 ] || fail "man page gzip has a name or a date"
zcat "$man" | grep -qF ".TH TALMRAZ 1 \"$release_date\" \"talmraz $upstream\"" || fail "man page version or date"
zcat "$man" | groff -man -Tutf8 -ww -z 2>"$work/groff.log" && [ ! -s "$work/groff.log" ] ||
    { cat "$work/groff.log" >&2; fail "groff warnings in the man page"; }
copyright="$work/root/usr/share/doc/talmraz/copyright"
cmp -s debian/copyright "$copyright" || fail "the installed copyright is not debian/copyright"
grep -qx 'License: GPL-3+' "$copyright" && grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "copyright file"
# A plain install (cmake --install) carries the same copyright file.
diff packaging/copyright debian/copyright >"$work/copyright.diff" ||
    { cat "$work/copyright.diff" >&2; fail "packaging/copyright and debian/copyright differ"; }
cmp -s COPYING /usr/share/common-licenses/GPL-3 || fail "COPYING is not the GPL version 3"
ok "man page and copyright"

# --- The maintainer, set at build time ---------------------------------------
# name | maintainer | what make_package.sh does
while IFS='|' read -r name maintainer expect; do
    src="$work/maintainer"
    rm -rf "$src"
    if TALMRAZ_MAINTAINER="$maintainer" tools/make_package.sh --source "$src" >"$work/src.log" 2>&1; then
        [ "$expect" = accepted ] || fail "$name: \"$maintainer\" was accepted"
        [ "$(sed -n 's/^Maintainer: //p' "$src/talmraz_$version.dsc")" = "$maintainer" ] ||
            fail "$name: the .dsc names $(sed -n 's/^Maintainer: //p' "$src/talmraz_$version.dsc")"
        tar -xJf "$src/talmraz_$version.debian.tar.xz" -C "$src" debian/changelog
        [ "$(dpkg-parsechangelog -l "$src/debian/changelog" -S Maintainer)" = "$maintainer" ] ||
            fail "$name: the changelog entry is signed by someone else"
        lintian --pedantic "$src/talmraz_$version.dsc" >"$work/src-lintian.log" 2>&1 || true
        if grep -E '^[EW]:' "$work/src-lintian.log"; then fail "$name: lintian on the source package"; fi
    else
        [ "$expect" = refused ] || { cat "$work/src.log" >&2; fail "$name: \"$maintainer\" was refused"; }
        grep -q 'TALMRAZ_MAINTAINER must be' "$work/src.log" || { cat "$work/src.log" >&2; fail "$name: wrong refusal"; }
    fi
done <<'CASES'
a person with an Arabic name|أمل حداد <amal@example.org>|accepted
a person with a Latin name|Amal Haddad <amal.haddad@mail.example.org>|accepted
a name without an address|The Talmraz developers|refused
an address without a name|<amal@example.org>|refused
an address without a dotted domain|Amal Haddad <amal@localhost>|refused
two contacts in one|Amal Haddad <amal@example.org>, Sami <sami@example.org>|refused
CASES
ok "the maintainer set at build time lands in the .dsc and the changelog; malformed ones are refused"

# --- Installed, started, and its autopkgtest ---------------------------------
dpkg-query -W -f='${Status}' talmraz 2>/dev/null | grep -q 'install ok installed' || installed_before=no
if ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "$deb" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "apt-get install $(basename "$deb")"
fi
[ "$(dpkg-query -W -f='${Version}' talmraz)" = "$version" ] || fail "talmraz $version is not installed"
ok "installed with apt-get"

# The program's one-copy check is a socket name bound to the user's id; the
# started copy must be the one that holds it.
one_copy_name="@talmraz.one-copy.uid-$(id -u)"
name_inode() { awk -v n="$one_copy_name" '$8 == n { print $7; exit }' /proc/net/unix; }
if [ -n "$(name_inode)" ]; then
    echo "note: a copy of talmraz is running, so the installed program cannot be started as the first copy; start check skipped" >&2
else
    mkdir -m 700 "$work/run" "$work/tmp"
    env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/run" \
        TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen /usr/bin/talmraz >"$work/talmraz.log" 2>&1 &
    pid=$!
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$work/talmraz.log" >&2
        pid=
        fail "the installed program ended within 2 s"
    fi
    inode=$(name_inode)
    [ -n "$inode" ] && ls -l "/proc/$pid/fd" 2>/dev/null | grep -qF "socket:[$inode]" ||
        fail "the running program does not hold its one-copy name"
    kill "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    [ ! -s "$work/talmraz.log" ] || { cat "$work/talmraz.log" >&2; fail "the installed program wrote to its output"; }
    ok "the installed program starts headless, holds its one-copy name and keeps running"
fi

# --- Its command line, without a display -------------------------------------
# Only what the package's own files and dependencies give: no display, no
# platform named, an environment of nothing else.
solved=$(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 talmraz solve linear 4 -6 2>&1) ||
    fail "talmraz solve: $solved"
grep -qF "خطوات الحل" <<<"$solved" || fail "talmraz solve printed no worked solution"
env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 talmraz solve quadratic 2 -4 -3 \
    --pdf "$work/steps.pdf" >"$work/pdf.log" 2>&1 || { cat "$work/pdf.log" >&2; fail "talmraz solve --pdf"; }
[ "$(head -c 5 "$work/steps.pdf")" = "%PDF-" ] || fail "talmraz solve --pdf wrote no PDF"
help=$(env -i PATH=/usr/bin:/bin talmraz --help) && grep -qF "talmraz worksheet" <<<"$help" ||
    fail "talmraz --help"
ok "the installed program's command line runs without a display"

# autopkgtest on this machine (the null testbed) with the packages just made.
if ! "${sudo[@]}" autopkgtest "$changes" -- null >"$work/autopkgtest.log" 2>&1; then
    cat "$work/autopkgtest.log" >&2
    fail "autopkgtest"
fi
for test in main-menu solve; do
    grep -qE "^$test +PASS" "$work/autopkgtest.log" || { cat "$work/autopkgtest.log" >&2; fail "no $test PASS"; }
done
ok "autopkgtest passes: the main menu and the command line"

echo "package checks passed"
