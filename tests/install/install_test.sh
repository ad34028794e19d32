#!/usr/bin/env bash
# Installs the build into a temporary root as the package would, then checks the
# desktop entry, the manual page, the templates and the installed companion.
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr > /dev/null
for f in usr/bin/urokoset usr/bin/urokoset-cli usr/bin/urokoset-demo \
         usr/share/applications/urokoset.desktop \
         usr/share/icons/hicolor/scalable/apps/urokoset.svg usr/share/icons/hicolor/64x64/apps/urokoset.png \
         usr/share/man/man1/urokoset-cli.1 usr/share/urokoset/templates/vypgrup.docx; do
  [ -f "$root/$f" ] || { echo "not installed: /$f"; exit 1; }
done
[ "$(ls "$root/usr/share/urokoset/templates/"*.docx | wc -l)" -eq 17 ] || { echo "templates missing"; exit 1; }
desktop-file-validate "$root/usr/share/applications/urokoset.desktop"
man -l "$root/usr/share/man/man1/urokoset-cli.1" > "$root/man.txt" 2>&1
grep -q "EXIT STATUS" "$root/man.txt" || { echo "the manual page does not render"; cat "$root/man.txt"; exit 1; }
# --help prints the usage and exits with 2.
set +e
"$root/usr/bin/urokoset-cli" --help > "$root/help.txt" 2>&1
code=$?
set -e
[ "$code" -eq 2 ] && grep -q "usage: urokoset-cli" "$root/help.txt" || { echo "urokoset-cli --help: $code"; cat "$root/help.txt"; exit 1; }
# The installed demo tool finds the installed templates.
"$root/usr/bin/urokoset-demo" "$root/college" > /dev/null
[ -f "$root/college/urk/shablony/nedgrup.docx" ] || { echo "the demo college has no templates"; exit 1; }
"$root/usr/bin/urokoset-cli" --dir "$root/college" report nedgrup --group 211 > /dev/null
echo "installed tree checked"
