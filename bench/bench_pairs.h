#pragma once
// The runs the step benchmarks measure, and the bare arithmetic of a step to hold
// them against. Three runs: the Earth and the Moon under Newton (scenario 6), the
// black holes with both relativity options (scenario 13), and the close Alpha
// Centauri pair with both options and "Details" shown (scenario 25).
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/mod_qeb.h"
#include "forms/host.h"
#include "sim/simulator.h"

namespace bench_pairs {

class QuietHost : public forms::Host {
 public:
  void MsgBox(const std::string&, forms::MsgIcon, const std::string&) override {}
  bool OpenUrl(const std::string&) override { return false; }
  void EndProgram() override {}
  std::string ProgramFolder() const override { return "/tmp"; }
};

struct Run {
  const char* name;
  int scenario;
};
inline constexpr Run kRuns[] = {
    {"Newton (scenario 6)", 6},
    {"General Relativity (scenario 13)", 13},
    {"General Relativity, Details (scenario 25)", 25},
};

namespace detail {

// Distance option k: km per twip and the divisors of the origin.
inline void UseScale(engine::ModQeb& m, int k) {
  struct Row {
    double kmPerTwip, a, b;
  };
  static constexpr Row kRows[] = {{1, 0, 0}, {10, 2.22, 2.75}, {100, 2.02, 2.5}, {1000, 2.002, 2.47},
                                  {1e4, 2.0002, 2.467}};
  const Row& row = kRows[k];
  m.KmPerTwip = row.kmPerTwip;
  m.OriginX = k == 0 ? 0 : 15360 / row.a;
  m.OriginY = k == 0 ? 0 : 11520 / row.b;
  m.ScaleIndex = static_cast<float>(k);
}

inline void UseTime(engine::ModQeb& m, int k) {
  m.TimeScale = std::pow(10.0, k);
  m.TimeScaleSq = m.TimeScale * m.TimeScale;
  m.TimeScaleIndex = static_cast<float>(k);
  m.TimeStep = m.TimeScale * 15;
  m.IterPerSec = 100000 / m.TimeStep;
  m.PrevTimeScale = m.TimeScale;
}

struct Pair {
  double x1, x2, y, velY1, velY2, mass1, mass2, spinPeriod;
  const char* radius1;
  const char* radius2;
};

inline void Place(sim::Simulator& sim, const Pair& p) {
  engine::ModQeb& m = sim.state;
  m.PlanetCount = 2;
  for (int b = 0; b <= 9; ++b) m.BodyOff[b] = (b == 1 || b == 2) ? 0 : 1;
  m.PosX[1] = p.x1;
  m.PosX[2] = p.x2;
  m.PosY[1] = m.PosY[2] = p.y;
  m.VelY[1] = p.velY1 * m.TimeScale;
  m.VelY[2] = p.velY2 * m.TimeScale;
  m.Mass[1] = p.mass1;
  m.Mass[2] = p.mass2;
  for (int b = 1; b <= 2; ++b) {
    m.ScreenX[b] = m.PosX[b] / m.KmPerTwip + m.OriginX;
    m.ScreenY[b] = m.PosY[b] / m.KmPerTwip + m.OriginY;
    m.GravOriginX[b] = m.PosX[b];
    m.GravOriginY[b] = m.PosY[b];
    m.SpinRate[b] = m.TwoPi / p.spinPeriod;
  }
  const double d = std::fabs(p.x2 - p.x1);
  m.OrbitMin = m.OrbitMax = m.TotalMin = m.TotalMax = d;
  m.PauseAtOrbit = 1;
  sim.kvora.TXrad(1).SetText(p.radius1);
  sim.kvora.TXrad(2).SetText(p.radius2);
}

inline void BothRelativityOptions(sim::Simulator& sim) {
  panel::KvoraForm& f = sim.kvora;
  f.Cosmos(1).SetValue(1);
  f.Cosmos(3).SetValue(1);
  f.ChDist.SetValue(1);
  f.TXGspeed.SetText("1");
  sim.state.HistIndex = 1;
}

}  // namespace detail

// Sets up the scenario as its button would and starts the run. The scenario
// library is not in this build yet, so the pairs are placed in code with the
// scales, bodies and options of those scenarios.
inline void Start(sim::Simulator& sim, int scenario) {
  engine::ModQeb& m = sim.state;
  panel::KvoraForm& f = sim.kvora;
  if (scenario == 6) {
    detail::UseScale(m, 2);
    detail::UseTime(m, 6);
    m.GravConst = 2986.03452;
    detail::Place(sim, {0, 406700, 0, 1.75422E-06, -0.0001433549, 3.003344E-06, 3.67511E-08, 9e8, "6378", "2440"});
    f.Chalt.SetValue(1);
  } else if (scenario == 13) {
    detail::UseScale(m, 0);
    detail::UseTime(m, 0);
    m.GravConst = 2986.1419014;
    detail::Place(sim, {6451.2, 8908.8, 4377.6, 3.96, -4.91, 36, 29, 888, "99", "99"});
    detail::BothRelativityOptions(sim);
    f.Text3.SetText("12");
  } else {
    detail::UseScale(m, 4);
    detail::UseTime(m, 8);
    m.GravConst = 2986.1419014;
    detail::Place(sim, {-26800000, 26800000, 4608, 0.003485846 - 5.6E-05 - 5.6E-05, -0.0041305, 1.14, 0.94, 9e8,
                        "426600", "298300"});
    detail::BothRelativityOptions(sim);
    f.ChHit.SetValue(0);
    f.Chdetails.SetValue(1);
    f.CHac.SetValue(1);
  }
  f.Ti.SetInterval(1);
  f.Ti.SetEnabled(true);
}

// The arithmetic of one step with nothing shown: positions, the pull of each body
// on the other (from the delayed origin under General Relativity), velocities. It
// works on a copy of the pair, so it can be held against the full step.
class BareStep {
 public:
  explicit BareStep(const engine::ModQeb& m, bool delayed)
      : delayed_(delayed), gravStep_(m.TimeScaleSq * m.GravConst), exponent_(2), iterSeconds_(m.TimeStep / 100000),
        gravSpeed_(m.LightSpeed) {
    for (int b = 1; b <= 2; ++b) {
      x_[b] = m.PosX[b];
      y_[b] = m.PosY[b];
      vx_[b] = m.VelX[b];
      vy_[b] = m.VelY[b];
      mass_[b] = m.Mass[b];
    }
  }

  void Step() {
    row_ = row_ + 1 == kRows ? 0 : row_ + 1;
    for (int b = 1; b <= 2; ++b) {
      histX_[row_][b] = x_[b];
      histY_[row_][b] = y_[b];
      x_[b] = vx_[b] + x_[b];
      y_[b] = vy_[b] + y_[b];
    }
    double ax[3] = {}, ay[3] = {};
    for (int i = 2; i >= 1; --i) {
      const int j = 3 - i;
      double dx = x_[j] - x_[i];
      double dy = y_[j] - y_[i];
      double r = std::pow(dx * dx + dy * dy, 0.5);
      if (delayed_) {
        const double iters = (r / gravSpeed_) / iterSeconds_;
        const int back = static_cast<int>(std::floor(iters)) % kRows;
        const int row = (row_ - back + kRows) % kRows;
        dx = histX_[row][j] - x_[i];
        dy = histY_[row][j] - y_[i];
        r = std::pow(dx * dx + dy * dy, 0.5);
      }
      const double a = (gravStep_ * mass_[j]) / std::pow(r, exponent_);
      const double s = dx / r;
      const double t = s >= 1 ? 1.5707963267949 : s <= -1 ? -1.5707963267949 : std::atan(s / std::sqrt(1 - s * s));
      ax[i] = std::sin(t) * a;
      ay[i] = dy < 0 ? -(std::cos(t) * a) : std::cos(t) * a;
    }
    for (int b = 1; b <= 2; ++b) {
      vx_[b] = vx_[b] + ax[b];
      vy_[b] = vy_[b] + ay[b];
    }
  }
  double X(int b) const { return x_[b]; }

 private:
  static constexpr int kRows = 4096;
  bool delayed_;
  double gravStep_, exponent_, iterSeconds_, gravSpeed_;
  double x_[3] = {}, y_[3] = {}, vx_[3] = {}, vy_[3] = {}, mass_[3] = {};
  double histX_[kRows][3] = {}, histY_[kRows][3] = {};
  int row_ = 0;
};

}  // namespace bench_pairs
