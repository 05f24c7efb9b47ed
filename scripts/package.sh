#!/usr/bin/env bash
# Builds the Debian package of Duovex in build-package/ (a Release tree without the tests) and
# lists its control fields and files. With --check it also installs the package on this machine,
# runs the installed duovex (--version, and a window under xvfb-run) and removes the package.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUOVEX_TESTS=OFF >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build-package/CMakeCache.txt)
deb=build-package/duovex_${version}_$(dpkg --print-architecture).deb
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"
echo "package: $deb"
[ "${1:-}" = --check ] || exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if dpkg-query -W -f='${Status}' duovex 2>/dev/null | grep -q "install ok installed"; then
  echo "duovex is already installed; not checking over it" >&2
  exit 1
fi
trap '$sudo dpkg -P duovex >/dev/null' EXIT
$sudo apt-get install -y -qq "./$deb" >/dev/null
[ -x /usr/bin/duovex ] || { echo "FAIL: no /usr/bin/duovex" >&2; exit 1; }
/usr/bin/duovex --version
for f in /usr/share/applications/duovex.desktop /usr/share/man/man1/duovex.1.gz \
  /usr/share/icons/hicolor/48x48/apps/duovex.png /usr/share/metainfo/io.github.duovex.Duovex.metainfo.xml; do
  [ -f "$f" ] || { echo "FAIL: not installed: $f" >&2; exit 1; }
done
home=$(mktemp -d)
status=0
DUOVEX_HOME=$home xvfb-run -a timeout 10 /usr/bin/duovex "$home" "$home" || status=$?
rm -rf "$home"
# The window stays up until timeout stops it; any other status is a failed start.
[ "$status" = 124 ] || { echo "FAIL: the window start exited with $status" >&2; exit 1; }
echo "the package installs, runs and opens a window"
