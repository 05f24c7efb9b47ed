// The CRC register over a block in memory: the byte loop, and UpdateCrc (folding where the
// processor multiplies without carries, slicing otherwise).
#include <benchmark/benchmark.h>

#include <vector>

#include "content/Crc32.h"

namespace {

std::vector<unsigned char> Block(size_t size) {
  std::vector<unsigned char> data(size);
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<unsigned char>(i * 2654435761u >> 13);
  return data;
}

void BM_CrcBytewise(benchmark::State& state) {
  auto data = Block(size_t(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(duovex::UpdateCrcBytewise(0, data.data(), data.size()));
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_UpdateCrc(benchmark::State& state) {
  auto data = Block(size_t(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(duovex::UpdateCrc(0, data.data(), data.size()));
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

BENCHMARK(BM_CrcBytewise)->Arg(16384)->Arg(256 * 1024);
BENCHMARK(BM_UpdateCrc)->Arg(64)->Arg(1024)->Arg(16384)->Arg(256 * 1024);

}  // namespace
