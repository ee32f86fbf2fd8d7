#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks it as a user's
# system meets it: its file list and control fields, dependencies that cover
# every shared library the binary needs, the menu entry and the AppStream
# metadata against their validators, the manual page and the copyright file;
# then unpacks it into a scratch root and starts the unpacked program.
# Usage: tools/test_package.sh [build-dir] (default build)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=$(realpath "${1:-build}")
work=$(mktemp -d)
pid=
cleanup()
{
    if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}
ok() { echo "ok: $*"; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
homepage=$(sed -n 's/^TALMRAZ_HOMEPAGE:STRING=//p' "$build_dir/CMakeCache.txt")
release_date=$(sed -n 's/^set(TALMRAZ_RELEASE_DATE \([0-9-]*\))$/\1/p' CMakeLists.txt)
[ -n "$version" ] && [ -n "$release_date" ] || fail "no version or release date in the build"
arch=$(dpkg --print-architecture)

# --- The package and its control fields -------------------------------------
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
fi
deb="$work/out/talmraz_${version}-1_${arch}.deb"
[ -f "$deb" ] || fail "expected $(basename "$deb"), got: $(ls "$work/out")"
ok "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = talmraz ] || fail "Package: $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
description=$(field Description)
grep -q '^solve school equations' <<<"$description" || fail "synopsis: $description"
grep -q 'Talmraz solves' <<<"$description" || fail "no English description"
grep -q 'تلمراز برنامج' <<<"$description" || fail "no Arabic description"
ok "control fields"

# Depends as bare package names, one a line.
field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d' | sort -u >"$work/depends"
for data in fonts-noto-core qt6-translations-l10n qt6-qpa-plugins; do
    grep -qx "$data" "$work/depends" || fail "Depends lacks $data: $(field Depends)"
done
if grep -- '-dev$' "$work/depends"; then fail "Depends names a development package"; fi

dpkg-deb -x "$deb" "$work/root"
binary="$work/root/usr/bin/talmraz"
# The module the program loads when it first saves a picture as SVG.
svg_module="$work/root/usr/lib/talmraz/talmraz_svg.so"
# Every library the binary and its module ask for must come from a package it
# depends on.
needed=$(readelf -d "$binary" "$svg_module" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
[ -n "$needed" ] || fail "readelf found no NEEDED entries"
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
ok "Depends covers $(echo $needed | wc -w) shared libraries and the data packages"

# apt resolves the dependencies without installing anything.
if ! apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 ||
    ! grep -q '^Inst talmraz ' "$work/apt.log"; then
    cat "$work/apt.log" >&2
    fail "apt-get install --simulate"
fi
ok "apt-get would install it"

# --- Files, owners and modes -------------------------------------------------
id=local.talmraz.talmraz
{
    echo "-rwxr-xr-x root/root ./usr/bin/talmraz"
    echo "-rw-r--r-- root/root ./usr/lib/talmraz/talmraz_svg.so"
    echo "-rw-r--r-- root/root ./usr/share/applications/$id.desktop"
    echo "-rw-r--r-- root/root ./usr/share/doc/talmraz/copyright"
    for size in 128 256 32 48 64; do
        echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/talmraz.png"
    done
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
    if ! appstreamcli validate --no-net "$1" >"$work/as.log" 2>&1 || grep -E '^[EW]:' "$work/as.log"; then
        cat "$work/as.log" >&2
        fail "appstreamcli validate $1"
    fi
}
validate_metainfo "$metainfo"
if ! appstreamcli validate-tree --no-net "$work/root" >"$work/astree.log" 2>&1 ||
    grep -E '^ *[EW]:' "$work/astree.log"; then
    cat "$work/astree.log" >&2
    fail "appstreamcli validate-tree"
fi
for want in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    '<project_license>GPL-3.0-or-later</project_license>' '<name xml:lang="ar">تلمراز</name>' \
    '<summary xml:lang="ar">' '<content_rating type="oars-1.1"/>' \
    "<release version=\"$version\" date=\"$release_date\">"; do
    grep -qF "$want" "$metainfo" || fail "metainfo lacks $want"
done
if [ -z "$homepage" ] && grep -E '<screenshots>|<url ' "$metainfo"; then
    fail "web addresses in the metainfo without a home page"
fi
ok "metainfo valid"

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
zcat "$man" | grep -qF ".TH TALMRAZ 1 \"$release_date\" \"talmraz $version\"" || fail "man page version or date"
zcat "$man" | groff -man -Tutf8 -ww -z 2>"$work/groff.log" && [ ! -s "$work/groff.log" ] ||
    { cat "$work/groff.log" >&2; fail "groff warnings in the man page"; }
copyright="$work/root/usr/share/doc/talmraz/copyright"
grep -qx 'License: GPL-3+' "$copyright" && grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "copyright file"
cmp -s COPYING /usr/share/common-licenses/GPL-3 || fail "COPYING is not the GPL version 3"
ok "man page and copyright"

# --- The unpacked program starts ---------------------------------------------
# The program's one-copy check is a socket name bound to the user's id; the
# started copy must be the one that holds it.
one_copy_name="@talmraz.one-copy.uid-$(id -u)"
name_inode() { awk -v n="$one_copy_name" '$8 == n { print $7; exit }' /proc/net/unix; }
if [ -n "$(name_inode)" ]; then
    echo "note: a copy of talmraz is running, so the unpacked program cannot be started as the first copy; start check skipped" >&2
else
    mkdir -m 700 "$work/run" "$work/tmp"
    env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/run" \
        TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen "$binary" >"$work/talmraz.log" 2>&1 &
    pid=$!
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$work/talmraz.log" >&2
        pid=
        fail "the unpacked program ended within 2 s"
    fi
    inode=$(name_inode)
    [ -n "$inode" ] && ls -l "/proc/$pid/fd" 2>/dev/null | grep -qF "socket:[$inode]" ||
        fail "the running program does not hold its one-copy name"
    kill "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    ok "the unpacked program starts, holds its one-copy name and keeps running"
fi

# --- Its command line, without a display -------------------------------------
# Only what the package's own files and dependencies give: no display, no
# platform named, an environment of nothing else.
solved=$(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 "$binary" solve linear 4 -6 2>&1) ||
    fail "talmraz solve: $solved"
grep -qF "خطوات الحل" <<<"$solved" || fail "talmraz solve printed no worked solution"
env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 "$binary" solve quadratic 2 -4 -3 \
    --pdf "$work/steps.pdf" >"$work/pdf.log" 2>&1 || { cat "$work/pdf.log" >&2; fail "talmraz solve --pdf"; }
[ "$(head -c 5 "$work/steps.pdf")" = "%PDF-" ] || fail "talmraz solve --pdf wrote no PDF"
help=$(env -i PATH=/usr/bin:/bin "$binary" --help) && grep -qF "talmraz worksheet" <<<"$help" ||
    fail "talmraz --help"
ok "the unpacked program's command line runs without a display"

echo "package checks passed"
