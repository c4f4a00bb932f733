#!/bin/bash
# Builds the Debian package from the build and checks it as the archive would: lintian finds no
# error and no warning, the package depends on what sound and the screens need at run time, and
# no installed file names the folder it was built in.
#   package_test.sh BUILD_DIR SOURCE_DIR CPACK
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
cpack=$3
work=$(mktemp -d /tmp/package_test.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/*.deb)
echo "built $(basename "$deb")"

# lintian: no error and no warning (information and pedantic tags may stay).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(cat "$work/lintian.log")"
echo "lintian: no errors, no warnings"

# What the package needs beside its libraries: GStreamer's plug-ins for sound and the fonts.
depends=$(dpkg-deb -f "$deb" Depends)
for p in gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio \
         fonts-liberation fonts-dejavu-core libqt6multimedia6; do
  [[ ", $depends," == *", $p"[,\ ]* ]] || fail "Depends lacks $p: $depends"
done
echo "Depends: $depends"
[ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'postinst|postrm' || true)" ] ||
  fail "the package has maintainer scripts"

# No installed file names the build folder or the sources (the demo's orl.ini once did).
dpkg-deb -x "$deb" "$work/root"
found=$(grep -rlaF -e "$build" -e "$source" "$work/root" || true)
[ -z "$found" ] || fail "files naming $build or $source: ${found//$work\/root/}"
grep -q "^CD=/usr/share/lernika/course/on_cd/" "$work/root/usr/share/lernika/course/orl.ini" ||
  fail "orl.ini: $(sed -n 2p "$work/root/usr/share/lernika/course/orl.ini")"
echo "no build path in $(find "$work/root" -type f | wc -l) installed files"
