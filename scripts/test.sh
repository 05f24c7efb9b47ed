#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUOVEX_SANITIZE=ON -DDUOVEX_WERROR=ON >/dev/null
cmake --build build-check
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-check --output-on-failure -j "$(nproc)"
