// Cost of one full simulation step, with every read-out it writes and the surface
// drawn, for the three benchmark runs; and the bare arithmetic of the same step.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_pairs.h"

namespace {

void BM_Step(benchmark::State& state, int scenario) {
  bench_pairs::QuietHost host;
  auto sim = std::make_unique<sim::Simulator>(host);
  bench_pairs::Start(*sim, scenario);
  for (int i = 0; i < 2000; ++i) sim->Tick(sim->kvora.Ti);  // past the buffering of the history
  for (auto _ : state) {
    if (!sim->Tick(sim->kvora.Ti)) state.SkipWithError("the run stopped");
  }
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BareStep(benchmark::State& state, int scenario) {
  bench_pairs::QuietHost host;
  auto sim = std::make_unique<sim::Simulator>(host);
  bench_pairs::Start(*sim, scenario);
  auto bare = std::make_unique<bench_pairs::BareStep>(sim->state, sim->kvora.Cosmos(3).Value() == 1);
  for (auto _ : state) {
    bare->Step();
    benchmark::DoNotOptimize(bare->X(1));
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Step, scenario6_newton, 6);
BENCHMARK_CAPTURE(BM_Step, scenario13_relativity, 13);
BENCHMARK_CAPTURE(BM_Step, scenario25_relativity_details, 25);
BENCHMARK_CAPTURE(BM_BareStep, scenario6_newton, 6);
BENCHMARK_CAPTURE(BM_BareStep, scenario13_relativity, 13);
BENCHMARK_CAPTURE(BM_BareStep, scenario25_relativity_details, 25);
