#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR and runs the installed program through its
# link on the PATH: --version, --compare from another folder, and a window start (the window
# library found beside the program). Validates the desktop entry and the AppStream metadata
# when the validators are installed.
# Usage: install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$root/install.log"
p=$root/usr
for f in lib/duovex/duovex lib/duovex/libduovex_windows.so lib/duovex/DUOVEX16.HLP \
  lib/duovex/locale/de/LC_MESSAGES/duovex.mo lib/duovex/locale/fr/LC_MESSAGES/duovex.mo \
  share/applications/duovex.desktop share/metainfo/io.github.duovex.Duovex.metainfo.xml \
  share/icons/hicolor/scalable/apps/duovex.svg; do
  [ -f "$p/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$p/share/icons/hicolor/${size}x$size/apps/duovex.png
  [ -f "$png" ] || fail "no $size px icon"
  file "$png" | grep -q "$size x $size" || fail "the $size px icon has another size"
done
page=$(ls "$p"/share/man/man1/duovex.1*) || fail "no manual page"
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$page" | grep -q "^NAME" || fail "the installed manual page"
fi
# The package's copyright file names its maintainer, the one set in the package's CMake.
copyright=$p/share/doc/duovex/copyright
[ -f "$copyright" ] || fail "no copyright file"
maintainer=$(sed -n 's/^DUOVEX_MAINTAINER:[A-Z]*=//p' "$build/CMakeCache.txt")
grep -qF "Upstream-Contact: $maintainer" "$copyright" || fail "the copyright file names no maintainer"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
  fail "the copyright file is not in Debian's format"
# File managers offer the program for text files only, never for every folder.
[ "$(sed -n 's/^MimeType=//p' "$p/share/applications/duovex.desktop")" = "text/plain;" ] ||
  fail "the desktop entry claims more than text files"
[ -L "$p/bin/duovex" ] || fail "bin/duovex is not a link"
[ "$(readlink "$p/bin/duovex")" = ../lib/duovex/duovex ] || fail "bin/duovex points elsewhere"

export DUOVEX_HOME=$root/home
number=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
version=$("$p/bin/duovex" --version)
[ "$version" = "duovex $number" ] || fail "--version printed: $version"
# The manual page and the metadata name the same version.
grep -q "^\.TH DUOVEX 1 .* \"Duovex $number\"" "$(dirname "$0")/../../doc/duovex.1" ||
  fail "the manual page names another version than $number"
grep -q "<release version=\"$number\"" "$p/share/metainfo/io.github.duovex.Duovex.metainfo.xml" ||
  fail "the metadata's release is not $number"

mkdir "$root/work"
printf 'one\ntwo\n' >"$root/work/a.txt"
printf 'one\ntwo\n' >"$root/work/b.txt"
printf 'one\nthree\n' >"$root/work/c.txt"
cd "$root/work"
out=$(PATH=$p/bin:$PATH duovex --compare a.txt b.txt) || fail "--compare of equal files"
[ "$out" = "Files are identical" ] || fail "--compare printed: $out"
status=0
PATH=$p/bin:$PATH duovex --compare a.txt c.txt >/dev/null || status=$?
[ "$status" = 1 ] || fail "--compare of different files exited with $status"
# The installed catalogues of the headless modes (LANGUAGE needs no generated locale).
for lang in de:"Dateien sind identisch" fr:"Les fichiers sont identiques"; do
  out=$(PATH=$p/bin:$PATH LC_ALL=C.UTF-8 LANGUAGE=${lang%%:*} duovex --compare a.txt b.txt)
  [ "$out" = "${lang#*:}" ] || fail "--compare in ${lang%%:*} printed: $out"
done

# A window start loads the installed window library and stays up until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$p/bin/duovex" a.txt c.txt >"$root/window.log" 2>&1 || status=$?
[ "$status" = 124 ] || fail "the window start exited with $status: $(cat "$root/window.log")"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate --no-hints "$p/share/applications/duovex.desktop" || fail "desktop entry"
else
  echo "desktop-file-validate is not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$p/share/metainfo/io.github.duovex.Duovex.metainfo.xml" ||
    fail "AppStream metadata"
else
  echo "appstreamcli is not installed: metadata not validated"
fi
echo "installed and ran from $p"
