#pragma once
// A headless simulator set up as run start leaves it, with a pair placed in code, for
// driving the real simulation step one timer event at a time. The scales are set
// directly from the engine's table, so these tests do not depend on the option handlers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "designs/kvora_form.h"
#include "engine/scales.h"
#include "engine/units.h"
#include "forms/control.h"
#include "forms/surface.h"
#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "state/mod_qeb.h"

namespace step_testing {

// The simulator and the helpers; a test fixture below, and usable on its own where a
// test needs several fresh runs.
class StepRig {
 public:
  testing_support::FakeHost host;
  sim::Simulator sim{host};
  state::ModQeb& m = sim.state;
  designs::KvoraForm& f = sim.kvora;

  StepRig() {
    // What a scenario load and run start leave: bodies 1 and 2 on, every other slot off.
    m.PlanetCount = 2;
    for (int b = 0; b <= 9; ++b) m.BodyOff[b] = (b == 1 || b == 2) ? 0 : 1;
    m.GravConst = 2986.1419014;
    m.PauseAtOrbit = 1;
    UseScale(2);
    UseTime(0);
    f.TXrad(1).SetText("0");
    f.TXrad(2).SetText("0");
    f.Ti.SetInterval(15);
    f.Ti.SetEnabled(true);
  }

  void UseScale(int k) {
    const engine::DistanceScale& row = engine::kDistanceScales[k];
    m.KmPerTwip = row.kmPerTwip;
    m.OriginX = k == 0 ? 0 : forms::Surface::kWidthTwips / row.a;
    m.OriginY = k == 0 ? 0 : forms::Surface::kHeightTwips / row.b;
    m.ScaleIndex = static_cast<float>(k);
  }

  void UseTime(int k) {
    m.TimeScale = std::pow(10.0, k);
    m.TimeScaleSq = m.TimeScale * m.TimeScale;
    m.TimeScaleIndex = static_cast<float>(k);
    m.TimeStep = m.TimeScale * 15;
    m.IterPerSec = engine::kUnitsPerSecond / m.TimeStep;
    m.PrevTimeScale = m.TimeScale;
  }

  // Puts body b at (x, y) km with its screen position, as a load or the previous step
  // would have left it.
  void Place(int b, double x, double y, double vx = 0, double vy = 0, double mass = 0) {
    m.PosX[b] = x;
    m.PosY[b] = y;
    m.VelX[b] = vx;
    m.VelY[b] = vy;
    m.Mass[b] = mass;
    if (b <= 2) {
      m.ScreenX[b] = x / m.KmPerTwip + m.OriginX;
      m.ScreenY[b] = y / m.KmPerTwip + m.OriginY;
    }
  }

  // Starts the statistics at the pair's distance, as a scenario load does.
  void StartStatistics() {
    const double dx = m.PosX[1] - m.PosX[2], dy = m.PosY[1] - m.PosY[2];
    const double d = std::sqrt(dx * dx + dy * dy);
    m.OrbitMin = m.OrbitMax = m.TotalMin = m.TotalMax = d;
  }

  // "General Relativity" ticked with the given speed of gravity; ticking it restarts
  // the history at row 1.
  void TickGeneralRelativity(const char* speed = "1") {
    f.TXGspeed.SetText(speed);
    f.Cosmos(3).SetValue(1);
    f.TXGspeed.SetText(speed);
    m.HistIndex = 1;
  }

  // One timer event of Ti; true when the step ran.
  bool Step() { return sim.Tick(f.Ti); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Step()) << "step " << i + 1;
  }

  // Screen x and y in twips of a point in km at the current scale.
  double SX(double km) const { return km / m.KmPerTwip + m.OriginX; }
  double SY(double km) const { return km / m.KmPerTwip + m.OriginY; }
  int64_t PixelAtKm(double x, double y) const { return f.surface.Point(std::floor(SX(x)), std::floor(SY(y))); }

  // Body 2 in quadrant q as seen from body 1 at (0, 0) (screen y grows downwards):
  // 1 right and above, 2 left and above, 3 left and below, 4 right and below.
  void PutBody2In(int q) {
    const double dx = (q == 1 || q == 4) ? 1000 : -1000;
    const double dy = (q == 1 || q == 2) ? -1000 : 1000;
    Place(2, dx, dy);
  }
  // One step with body 2 in each quadrant of the list.
  void Walk(std::initializer_list<int> quadrants) {
    for (int q : quadrants) {
      PutBody2In(q);
      ASSERT_TRUE(Step());
    }
  }
};

class StepTest : public ::testing::Test, public StepRig {};

}  // namespace step_testing
