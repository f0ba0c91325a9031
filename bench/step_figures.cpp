// Prints what one simulation step costs, for the three benchmark runs: the full
// timer event (every read-out written, the surface drawn) and the bare arithmetic
// of the same step, in microseconds of this thread's CPU time and steps per second.
//
//   qeb_step_figures [--steps N] [--rounds R] [--run K]
//
// Each run is loaded by its scenario button. Each figure is the best of R rounds of N steps (default 5 × 200000), after
// 2000 steps that fill the start of the gravity-delay history. --run K measures only the run of scenario K; with a
// small --steps the program suits an instruction count under valgrind --tool=callgrind.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench_pairs.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class F>
double BestMicrosPerStep(int rounds, long steps, F&& step) {
  double best = 1e300;
  for (int r = 0; r < rounds; ++r) {
    const double start = ThreadSeconds();
    for (long i = 0; i < steps; ++i) step();
    best = std::min(best, (ThreadSeconds() - start) / static_cast<double>(steps) * 1e6);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  long steps = 200000;
  int rounds = 5;
  int only = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--steps") == 0) steps = std::max(1L, std::atol(argv[i + 1]));
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--run") == 0) only = std::atoi(argv[i + 1]);
  }

  std::printf("%-44s %12s %12s %12s %12s\n", "run", "step us", "steps/s", "bare us", "read-outs us");
  for (const bench_pairs::Run& run : bench_pairs::kRuns) {
    if (only != 0 && only != run.scenario) continue;
    bench_pairs::QuietHost host;
    auto sim = std::make_unique<sim::Simulator>(host);
    bench_pairs::Start(*sim, run.scenario);
    const bool delayed = sim->kvora.Cosmos(3).Value() == 1;
    auto bare = std::make_unique<bench_pairs::BareStep>(sim->state, delayed);

    for (int i = 0; i < 2000; ++i) sim->Tick(sim->kvora.Ti);
    long ran = 0;
    const double full = BestMicrosPerStep(rounds, steps, [&] { ran += sim->Tick(sim->kvora.Ti) ? 1 : 0; });
    if (ran != static_cast<long>(rounds) * steps) {
      std::printf("%-44s the run stopped after %ld of %ld steps\n", run.name, ran, static_cast<long>(rounds) * steps);
      continue;
    }
    const double arithmetic = BestMicrosPerStep(rounds, steps, [&] { bare->Step(); });
    std::printf("%-44s %12.3f %12.0f %12.3f %12.3f\n", run.name, full, 1e6 / full, arithmetic, full - arithmetic);
    if (bare->X(1) == 12345.678) std::printf(" ");  // keeps the arithmetic from being optimised away
  }
  return 0;
}
