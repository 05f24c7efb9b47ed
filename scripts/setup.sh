#!/usr/bin/env bash
# Installs what building, testing and the CI checks (clang, clang-tidy, clang-format and the
# fuzzer runtime; Qt Linguist's tools and Qt's own catalogues for the translations; gettext's
# msgfmt for the catalogues of the modes without windows, the locale sources their tests make
# the German and French locales from, and the C library's own texts in those languages) and the
# install and package checks (desktop entry and metadata validators, man, dpkg-shlibdeps), the
# git mergetool test (git, xdotool) and the screen reader test (the AT-SPI bus, a session bus,
# pyatspi) and the linker that lays the program out for a quick start (lld) need on Debian 12,
# when it is missing.
# With --bench, also the benchmarks' extras: the peers bench/figures.sh times against (rsync; cp,
# diff, cmp and find are there already), hyperfine for bench/text/, valgrind for
# bench/startup_order.sh, and what bench/ui/peers.sh
# needs (xwd from x11-apps, and the desktop's comparison programs it times).
# Usage: scripts/setup.sh [--bench]
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev
  libbenchmark-dev xvfb xauth fonts-dejavu-core util-linux poppler-utils
  clang clang-tidy clang-format libclang-rt-14-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n gettext locales libc-l10n
  desktop-file-utils appstream man-db groff-base dpkg-dev git xdotool
  at-spi2-core dbus-daemon python3-pyatspi python3-gi libuchardet0 lld)
if [ "${1:-}" = "--bench" ]; then
  packages+=(rsync hyperfine valgrind x11-apps meld kdiff3 xxdiff diffuse kompare)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
