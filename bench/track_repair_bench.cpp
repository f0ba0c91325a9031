// One press of track repair with the delay ring full: 2 x 1,000,001 dots drawn inside
// one handler, during which no step runs. It has to feel immediate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "forms/host.h"
#include "sim/simulator.h"

namespace {

class QuietHost : public forms::Host {
 public:
  void MsgBox(const std::string&, forms::MsgIcon, const std::string&) override {}
  bool OpenUrl(const std::string&) override { return true; }
  void EndProgram() override {}
  std::string ProgramFolder() const override { return "/tmp"; }
};

// Two interleaved ellipses of history, as a long run leaves them; every row written,
// half of them in odd orbits.
void FillRing(state::ModQeb& state) {
  for (int row = 0; row <= state::kHistLastRow; ++row) {
    const double a = row * 1e-4;
    state.SetHistX(row, 1, 50000 * std::cos(a) + 1);
    state.SetHistY(row, 1, 30000 * std::sin(a) + 1);
    state.SetHistX(row, 2, -70000 * std::cos(a) + 1);
    state.SetHistY(row, 2, -40000 * std::sin(a) + 1);
    const float parity = (row / 60000) % 2 == 0 ? 2.0f : 3.0f;
    state.SetHistParity(row, 1, parity);
    state.SetHistParity(row, 2, parity);
  }
  state.Iterations = 3e6;  // the ring has wrapped: rows 0..1000000 are drawn
  state.KmPerTwip = 20;
  state.OriginX = 7680;
  state.OriginY = 5760;
}

void BM_TrackRepairFullRing(benchmark::State& bench, int alternate) {
  QuietHost host;
  sim::Simulator sim(host);
  FillRing(sim.state);
  if (sim.kvora.Chalt.Value() != alternate) sim.kvora.Chalt.SetValue(alternate);
  for (auto _ : bench) {
    sim.kvora.surface.Cls();
    sim.Click(sim.kvora.CDrepair);
    benchmark::DoNotOptimize(sim.kvora.surface.Pixels());
  }
  bench.SetItemsProcessed(bench.iterations() * 2 * state::kHistRowCount);
}

}  // namespace

BENCHMARK_CAPTURE(BM_TrackRepairFullRing, tracks_in_one_colour, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrackRepairFullRing, alternate_orbit_colours, 1)->Unit(benchmark::kMillisecond);
