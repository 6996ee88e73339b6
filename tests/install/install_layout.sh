#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a user gets: one program
# folder, a command that finds it, a valid menu entry, an icon, the manual page and the
# software centres' description.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

check() { [ "$@" ] || { echo "failed: [ $* ]" >&2; exit 1; }; }

for prefix in /usr/local /home/someone/.local; do
  DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
  top=$root$prefix
  check -x "$top/lib/velquin/Velquin"
  check -x "$top/lib/velquin/Setup"
  check -f "$top/lib/velquin/help/help.htm"
  check -L "$top/bin/velquin"
  check "$(readlink "$top/bin/velquin")" = "../lib/velquin/Velquin"
  check "$(readlink -f "$top/bin/velquin")" = "$(readlink -f "$top/lib/velquin/Velquin")"
  check -f "$top/share/icons/hicolor/scalable/apps/velquin.svg"
  desktop=$top/share/applications/velquin.desktop
  desktop-file-validate "$desktop"
  grep -qx "Exec=$prefix/bin/velquin %f" "$desktop"
  grep -qx "MimeType=text/html;application/xhtml+xml;" "$desktop"
  grep -q "^Comment\[ja\]=" "$desktop"
  check -f "$top/share/metainfo/org.velquin.velquin.metainfo.xml"
  gzip -t "$top/share/man/man1/velquin.1.gz"
done
# Installing again over the same root replaces, it does not fail.
DESTDIR=$root cmake --install "$build" --prefix /usr/local >/dev/null
echo "install layout ok"
