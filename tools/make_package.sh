#!/usr/bin/env bash
# Makes the Debian source and binary packages from the files git tracks, in a
# scratch copy, so the build starts clean and leaves the tree as it was:
# the upstream tarball (every tracked file but debian/), then
# dpkg-buildpackage. The results land in the output folder: .dsc, .orig.tar.xz,
# .debian.tar.xz, .deb, the debug symbols' .deb, .buildinfo and .changes.
#
# Usage: tools/make_package.sh [--source] [out-dir]   (default build-package)
#   --source                 the source package alone (no compiling)
#   TALMRAZ_MAINTAINER       "Name <address>": the maintainer named in the
#                            packages (default: the one in debian/control)
#   DEB_BUILD_OPTIONS        passed on, e.g. nocheck to skip the tests
#
# The build dependencies must be installed: apt-get build-dep ./
set -euo pipefail
cd "$(dirname "$0")/.."

source_only=no
if [ "${1:-}" = "--source" ]; then source_only=yes; shift; fi
out=$(realpath -m "${1:-build-package}")

fail()
{
    echo "make_package: $*" >&2
    exit 1
}

command -v dpkg-buildpackage >/dev/null || fail "dpkg-buildpackage missing: tools/setup.sh --test"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || fail "not a git checkout: the package is made from the files git tracks"

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
project_version=$(sed -n 's/^project(talmraz VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ "$upstream" = "$project_version" ] ||
    fail "debian/changelog is at $upstream, project() at $project_version: add a changelog entry"

maintainer=${TALMRAZ_MAINTAINER:-$(sed -n 's/^Maintainer: //p' debian/control)}
# A name, then one address in angle brackets with a dotted domain.
contact='^[^<>@,]*[^<>@, ] <[^<>@, ]+@[^<>@, ]+\.[^<>@, .]+>$'
[[ "$maintainer" =~ $contact ]] ||
    fail "TALMRAZ_MAINTAINER must be \"Name <address>\", got \"$maintainer\""

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/talmraz-$upstream"
mkdir "$tree"

# The tracked files as they are now, edits included, and nothing else: no
# build folder, nothing left over from an earlier build.
git ls-files -z --cached | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
done | tar --null -T - -cf - | tar -xf - -C "$tree"

# The same bytes for the same files: names sorted, owners and times fixed.
export SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
    --exclude="talmraz-$upstream/debian" -C "$work" -cf - "talmraz-$upstream" |
    xz -9 >"$work/talmraz_$upstream.orig.tar.xz"

# The maintainer stands in debian/control and signs the changelog's newest
# entry; both must agree, or the upload reads as someone else's.
if [ "$maintainer" != "$(sed -n 's/^Maintainer: //p' "$tree/debian/control")" ]; then
    M="$maintainer" perl -pi -e 's/^Maintainer: .*/Maintainer: $ENV{M}/' "$tree/debian/control"
    M="$maintainer" perl -pi -e 's/^ -- .*?(  \S.*)$/ -- $ENV{M}$1/ && ($done = 1) unless $done' \
        "$tree/debian/changelog"
fi

build=(dpkg-buildpackage -us -uc --build=full "-j$(nproc)")
[ "$source_only" = yes ] && build=(dpkg-buildpackage -us -uc --build=source)
if ! (cd "$tree" && "${build[@]}") >"$work/build.log" 2>&1; then
    tail -n 80 "$work/build.log" >&2
    fail "${build[*]} failed"
fi

mkdir -p "$out"
find "$work" -maxdepth 1 -type f \( -name '*.dsc' -o -name '*.tar.xz' -o -name '*.deb' \
    -o -name '*.buildinfo' -o -name '*.changes' \) -exec cp -t "$out" {} +
cp "$work/build.log" "$out/talmraz_$version.build"
echo "made in $out:"
(cd "$out" && ls -1 talmraz*"$upstream"*)
