#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
step() { printf '== [%ss] %s\n' "$((SECONDS - started))" "$*"; }
step "setup: scripts/setup.sh"
scripts/setup.sh
step "build: build-check (Debug, sanitizers, warnings are errors)"
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUOVEX_SANITIZE=ON -DDUOVEX_WERROR=ON >/dev/null
cmake --build build-check
step "tests: every test in build-check"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-check --output-on-failure -j "$(nproc)"
step "tests passed in $((SECONDS - started))s"
