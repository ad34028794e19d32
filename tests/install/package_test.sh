#!/usr/bin/env bash
# Packs the build into the Debian package as scripts/package does and runs
# Debian's own checker on it: any error or warning of lintian fails the test.
set -euo pipefail
build="$(cd "$1" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb="$(ls "$out"/urokoset_*.deb)"
# The package's own fields, as apt will show them.
dpkg-deb -f "$deb" Recommends | grep -qx "libreoffice-writer, xdg-utils" || { dpkg-deb -f "$deb"; exit 1; }
lintian --fail-on error,warning --display-info "$deb" | tee "$out/lintian.txt"
if grep -q "^[EW]: " "$out/lintian.txt"; then
  echo "lintian found errors or warnings"
  exit 1
fi
echo "lintian accepts $(basename "$deb")"
