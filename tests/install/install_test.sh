#!/usr/bin/env bash
# Installs the build into a temporary root as the package would, then checks the
# desktop entry, the icons, the manual pages, the templates and the installed
# programs' command lines.
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr > /dev/null
for f in usr/bin/urokoset usr/bin/urokoset-cli usr/bin/urokoset-demo \
         usr/share/applications/urokoset.desktop usr/share/icons/hicolor/scalable/apps/urokoset.svg \
         usr/share/man/man1/urokoset.1.gz usr/share/man/man1/urokoset-cli.1.gz usr/share/man/man1/urokoset-demo.1.gz \
         usr/share/doc/urokoset/copyright usr/share/doc/urokoset/changelog.gz \
         usr/share/urokoset/templates/vypgrup.docx; do
  [ -f "$root/$f" ] || { echo "not installed: /$f"; exit 1; }
done
for size in 16 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/urokoset.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || { echo "icon $size: $(file "$icon")"; exit 1; }
done
[ "$(ls "$root/usr/share/urokoset/templates/"*.docx | wc -l)" -eq 17 ] || { echo "templates missing"; exit 1; }
desktop-file-validate "$root/usr/share/applications/urokoset.desktop"
# Every manual page renders without a warning, and the companion's lists every command.
for page in urokoset urokoset-cli urokoset-demo; do
  man --warnings -l "$root/usr/share/man/man1/$page.1.gz" > "$root/man.txt" 2> "$root/man-warnings.txt"
  grep -q "EXIT STATUS" "$root/man.txt" || { echo "$page: the manual page does not render"; cat "$root/man.txt"; exit 1; }
  [ ! -s "$root/man-warnings.txt" ] || { echo "$page:"; cat "$root/man-warnings.txt"; exit 1; }
done
man -l "$root/usr/share/man/man1/urokoset-cli.1.gz" 2>/dev/null > "$root/man.txt"
for command in summary now week compose check show report print presence extract; do
  grep -q "^       $command" "$root/man.txt" || { echo "man urokoset-cli lacks $command"; exit 1; }
done
# --help and --version print on stdout and exit with 0.
for program in urokoset urokoset-cli urokoset-demo; do
  "$root/usr/bin/$program" --help 2> /dev/null | grep -q "^Использование: $program" || { echo "$program --help"; exit 1; }
done
for program in urokoset urokoset-cli; do
  [ "$("$root/usr/bin/$program" --version)" = "$program 1.0.0" ] || { echo "$program --version"; exit 1; }
done
# The installed demo tool finds the installed templates, and never writes over a folder that holds files.
"$root/usr/bin/urokoset-demo" "$root/college" > /dev/null
[ -f "$root/college/urk/shablony/nedgrup.docx" ] || { echo "the demo college has no templates"; exit 1; }
refuse() {
  local want="$1"; shift
  set +e
  "$root/usr/bin/urokoset-demo" "$@" > "$root/demo.txt" 2>&1
  local code=$?
  set -e
  [ "$code" -eq "$want" ] || { echo "urokoset-demo $*: exit $code"; cat "$root/demo.txt"; exit 1; }
}
touch "$root/college/mine.txt"
refuse 1 "$root/college"
grep -q "^urokoset-demo: папка не пуста: $root/college" "$root/demo.txt" || { cat "$root/demo.txt"; exit 1; }
refuse 2 -x "$root/elsewhere"
refuse 2 "$root/a" "$root/b"
[ ! -e "$root/elsewhere" ] && [ ! -e "$root/a" ] || { echo "a refused call wrote a folder"; exit 1; }
"$root/usr/bin/urokoset-demo" --force "$root/college" > /dev/null
[ -f "$root/college/mine.txt" ] || { echo "--force removed a file of its own"; exit 1; }
"$root/usr/bin/urokoset-cli" --dir "$root/college" report nedgrup --group 211 > /dev/null
echo "installed tree checked"
