#!/usr/bin/env bash
# Makes the Debian package from a build and checks what a user gets from it: the files,
# the control fields, the menu entry and the software centres' description as the
# validators see them, lintian's verdict, and the program taken out of the package.
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "failed: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$scratch/out/velquin_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb among: $(ls "$scratch/out")"

# Exactly these files, and the command as a link into the program folder.
expected=$(
  {
    printf '%s\n' ./usr/bin/velquin ./usr/lib/velquin/Velquin ./usr/lib/velquin/Setup \
      ./usr/share/applications/velquin.desktop ./usr/share/icons/hicolor/scalable/apps/velquin.svg \
      ./usr/share/metainfo/org.velquin.velquin.metainfo.xml ./usr/share/man/man1/velquin.1.gz \
      ./usr/share/doc/velquin/copyright ./usr/share/doc/velquin/changelog.gz
    for page in "$source"/info/help/*; do echo "./usr/lib/velquin/help/${page##*/}"; done
  } | sort
)
listing=$(dpkg-deb -c "$deb")
actual=$(grep -v '^d' <<<"$listing" | awk '{print $6}' | sort)
[ "$actual" = "$expected" ] || fail "file list: $(diff <(echo "$expected") <(echo "$actual"))"
grep -q ' ./usr/bin/velquin -> ../lib/velquin/Velquin$' <<<"$listing" || fail "usr/bin/velquin link"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velquin ] || fail "Package"
[ "$(field Version)" = "$version" ] || fail "Version"
# Found by dpkg-shlibdeps from the binaries, plus the web engine's own process.
depends=$(field Depends)
for needed in libqt6webenginewidgets6 libqt6widgets6 libicu72 libc6 libqt6webenginecore6-bin; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q 'fonts-noto-cjk' <<<"$(field Recommends)" || fail "Recommends: $(field Recommends)"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/velquin.desktop
desktop-file-validate "$desktop"
grep -qx 'Exec=/usr/bin/velquin %f' "$desktop" || fail "Exec"
grep -qx 'MimeType=text/html;application/xhtml+xml;' "$desktop" || fail "MimeType"
for key in 'Name\[ja\]' 'Comment\[ja\]' 'Keywords' 'Keywords\[ja\]'; do
  grep -q "^$key=" "$desktop" || fail "$key"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/org.velquin.velquin.metainfo.xml" >"$scratch/appstream.log" ||
  { cat "$scratch/appstream.log" >&2; fail "appstreamcli"; }

# Errors fail the check; warnings are listed. Lintian's word on being run as root (as
# CI does) is no finding about the package.
lintian --fail-on error --tag-display-limit 0 "$deb" 2> >(grep -v 'root privileges' >&2) | tee "$scratch/lintian.log" ||
  fail "lintian errors"

# The program out of the package answers on the terminal without a window.
export QT_QPA_PLATFORM=offscreen
[ "$("$root/usr/bin/velquin" --version)" = "Velquin $version" ] || fail "--version"
[[ "$("$root/usr/lib/velquin/Velquin" --help)" == "使い方: velquin [ファイル]"$'\n'* ]] || fail "--help"
# Setup comes up with its window and waits for the user.
status=0
timeout 3 "$root/usr/lib/velquin/Setup" >/dev/null 2>&1 || status=$?
[ "$status" = 124 ] || fail "Setup ended by itself with $status"

echo "package ok: ${deb##*/}, $(stat -c %s "$deb") bytes"
echo "Depends: $depends"
echo "Recommends: $(field Recommends)"
echo "lintian: $(grep -c '^W:' "$scratch/lintian.log" || true) warnings"
