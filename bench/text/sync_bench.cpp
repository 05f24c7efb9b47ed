// Synchronize on generated 30,000-line pairs under the "<default>" and "Pascal" rules.
#include <benchmark/benchmark.h>

#include "Pairs.h"
#include "text/TextComparison.h"

namespace {

// The texts, streams and rules are set up once outside the timed loop, so an iteration costs two
// attaches and one Synchronize on the same comparison.
void BM_Synchronize(benchmark::State& state, const char* pair, const char* rules) {
  auto [left, right] = duovex::bench::MakePair(pair);
  duovex::TMemoryStream leftStream(left), rightStream(right);
  duovex::TTextComparison c;
  c.Rules.LoadFromString(rules);
  for (auto _ : state) {
    c.AttachLeft(&leftStream);
    c.AttachRight(&rightStream);
    benchmark::DoNotOptimize(c.Synchronize());
  }
  // Read after the loop, so it shows the rows of the last iteration.
  state.counters["rows"] = c.RowCount();
}

const char* Default = "f30;t8;s1F40A00;mE";
const char* Pascal =
    "f30;t4;s2581400;m701E;w14/procedure;w14/function;w14/constructor;w14/destructor;w14/object;w1/"
    "begin;w1/end";

}  // namespace

// MakePair returns an identical pair for a name it does not know, so a misspelt one here would
// time the wrong case without an error.
BENCHMARK_CAPTURE(BM_Synchronize, identical_default, "identical", Default)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synchronize, changed_default, "changed", Default)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synchronize, moved_default, "moved", Default)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synchronize, empty_default, "empty", Default)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synchronize, identical_pascal, "identical", Pascal)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synchronize, changed_pascal, "changed", Pascal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synchronize, moved_pascal, "moved", Pascal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synchronize, empty_pascal, "empty", Pascal)->Unit(benchmark::kMillisecond);
