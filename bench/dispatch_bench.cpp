// Cost of one event through the dispatcher with a handler that does nothing:
// the floor under every step the timer runs.
#include <benchmark/benchmark.h>

#include "forms/dispatcher.h"
#include "forms/form.h"

static void BM_DispatchNoOpTimer(benchmark::State& state) {
  forms::Dispatcher events;
  forms::Form form(events, "bench");
  forms::Control& timer = form.Add(forms::Kind::Timer, "Ti");
  timer.SetInterval(1);
  int ran = 0;
  timer.onTimer = [&] { ++ran; };
  for (auto _ : state) benchmark::DoNotOptimize(events.Tick(timer));
  benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_DispatchNoOpTimer);
