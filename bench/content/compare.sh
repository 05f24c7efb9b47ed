#!/usr/bin/env bash
# Times `duovex --compare` against cmp on two identical 1 GB files in the page cache and on two
# small files, and the content CRC against cksum on the 1 GB file; prints each ratio
# (duovex time / peer time: below 1 is faster than the peer) of the means and of the medians,
# which other work on the machine disturbs less, with the aim where there is one.
# BUILD names the Release build folder (default build-release), BENCH_DIR the data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build-release}
data=${BENCH_DIR:-${TMPDIR:-/tmp}/duovex-bench}

command -v hyperfine >/dev/null || { echo "compare.sh needs hyperfine" >&2; exit 2; }
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUOVEX_BENCH=ON \
    -DDUOVEX_TESTS=OFF -DDUOVEX_WINDOWS=OFF >/dev/null
fi
cmake --build "$build" --target duovex bench_file_crc >/dev/null

mkdir -p "$data"
if [ ! -f "$data/big1" ] || [ "$(stat -c %s "$data/big1")" -ne 1073741824 ]; then
  head -c 1073741824 /dev/urandom >"$data/big1"
fi
[ -f "$data/big2" ] && cmp -s "$data/big1" "$data/big2" || cp "$data/big1" "$data/big2"
head -c 4096 "$data/big1" >"$data/small1"
cp "$data/small1" "$data/small2"
cat "$data/big1" "$data/big2" >/dev/null  # into the page cache

export DUOVEX_HOME="$data/home"
duovex="$build/duovex"
crc="$build/bench/bench_file_crc"

# hyperfine's CSV: command,mean,stddev,median,...; prints "label: ratio" of the second command to
# the first, of the means and of the medians, and the aim when given.
ratio() {
  local label=$1 csv=$2 aim=$3
  awk -F, -v label="$label" -v aim="$aim" 'NR == 2 { peer = $2; peerMedian = $4 }
    NR == 3 { ours = $2; oursMedian = $4 }
    END { printf "%s: %.3f (%.2f ms against %.2f ms), medians %.3f", label, ours / peer,
            ours * 1000, peer * 1000, oursMedian / peerMedian
          if (aim != "") printf ", aim <= %s", aim
          printf "\n" }' "$csv"
}

run() {
  local label=$1 runs=$2 aim=$3 peer=$4 ours=$5
  local csv="$data/$label.csv"
  hyperfine -N --warmup 3 --runs "$runs" --export-csv "$csv" "$peer" "$ours" >&2
  ratio "$label" "$csv" "$aim" >>"$data/summary"
}

: >"$data/summary"
run compare-1GB 10 0.35 "cmp $data/big1 $data/big2" "$duovex --compare $data/big1 $data/big2"
run compare-4KB 300 1.0 "cmp $data/small1 $data/small2" "$duovex --compare $data/small1 $data/small2"
run crc-1GB 10 "" "cksum $data/big1" "$crc $data/big1"
echo "ratios (duovex / peer):"
cat "$data/summary"
