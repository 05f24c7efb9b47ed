#!/usr/bin/env bash
# Sets up, builds and starts Duovex with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUOVEX_TESTS=OFF >/dev/null
cmake --build build
exec build/duovex "$@"
