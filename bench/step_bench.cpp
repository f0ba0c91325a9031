// Cost of one full simulation step, with every read-out it writes, for the Earth and
// the Moon under Newton's gravity and under "General Relativity" (both delay methods).
// The pairs are set up in code as a scenario load and run start would leave them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "forms/host.h"
#include "sim/simulator.h"

namespace {

class QuietHost : public forms::Host {
 public:
  void MsgBox(const std::string&, forms::MsgIcon, const std::string&) override {}
  bool OpenUrl(const std::string&) override { return false; }
  void EndProgram() override {}
  std::string ProgramFolder() const override { return "/tmp"; }
};

enum class Gravity { Newton, GeneralRelativitySpatial, GeneralRelativityTemporal };

// The Earth and the Moon at 1 px = 1500 km; time option 6 for Newton, 5 for the
// spatial delay (a fraction of a step) and 2 for the temporal one (about 85 steps).
void SetUpEarthMoon(sim::Simulator& sim, Gravity gravity) {
  engine::ModQeb& m = sim.state;
  panel::KvoraForm& f = sim.kvora;
  const int timeOption = gravity == Gravity::Newton ? 6 : gravity == Gravity::GeneralRelativitySpatial ? 5 : 2;

  m.KmPerTwip = 100;
  m.OriginX = 15360 / 2.02;
  m.OriginY = 11520 / 2.5;
  m.ScaleIndex = 2;
  m.TimeScale = std::pow(10.0, timeOption);
  m.TimeScaleSq = m.TimeScale * m.TimeScale;
  m.TimeScaleIndex = static_cast<float>(timeOption);
  m.TimeStep = m.TimeScale * 15;
  m.IterPerSec = 100000 / m.TimeStep;
  m.PrevTimeScale = m.TimeScale;
  m.GravConst = 2986.03452;

  m.PlanetCount = 2;
  for (int b = 0; b <= 9; ++b) m.BodyOff[b] = (b == 1 || b == 2) ? 0 : 1;
  m.PosX[2] = 406700;
  m.VelY[1] = 1.75422E-06 * m.TimeScale;
  m.VelY[2] = -0.0001433549 * m.TimeScale;
  m.Mass[1] = 3.003344E-06;
  m.Mass[2] = 3.67511E-08;
  m.PosX[0] = 406700 / 2.0;
  for (int b = 1; b <= 2; ++b) {
    m.ScreenX[b] = m.PosX[b] / m.KmPerTwip + m.OriginX;
    m.ScreenY[b] = m.PosY[b] / m.KmPerTwip + m.OriginY;
    m.GravOriginX[b] = m.PosX[b];
    m.GravOriginY[b] = m.PosY[b];
  }
  m.OrbitMin = m.OrbitMax = m.TotalMin = m.TotalMax = 406700;
  m.PauseAtOrbit = 1;
  m.SpinRate[1] = 6.28318530717958 / 9e8;
  m.SpinRate[2] = 6.28318530717958 / 2e8;
  f.TXrad(1).SetText("6378");
  f.TXrad(2).SetText("2440");
  f.Chalt.SetValue(1);

  if (gravity != Gravity::Newton) {
    f.ChDist.SetValue(1);
    f.TXGspeed.SetText("1");
    f.Cosmos(3).SetValue(1);
    f.TXGspeed.SetText("1");
    f.OpGD(0).SetValue(1);
    m.HistIndex = 1;
  }
  f.Ti.SetInterval(1);
  f.Ti.SetEnabled(true);
}

void BM_Step(benchmark::State& state, Gravity gravity) {
  QuietHost host;
  sim::Simulator sim(host);
  SetUpEarthMoon(sim, gravity);
  for (int i = 0; i < 2000; ++i) sim.Tick(sim.kvora.Ti);  // past the buffering of the history
  for (auto _ : state) {
    if (!sim.Tick(sim.kvora.Ti)) state.SkipWithError("the run stopped");
  }
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Step, Newton, Gravity::Newton);
BENCHMARK_CAPTURE(BM_Step, GeneralRelativitySpatial, Gravity::GeneralRelativitySpatial);
BENCHMARK_CAPTURE(BM_Step, GeneralRelativityTemporal, Gravity::GeneralRelativityTemporal);
