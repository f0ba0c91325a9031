#pragma once
// The runs the step benchmarks measure, and the bare arithmetic of a step to hold
// them against. Three runs: the Earth and the Moon under Newton (scenario 6), the
// black holes with both relativity options (scenario 13), and the close Alpha
// Centauri pair with both options and "Details" shown (scenario 25).
#include <cmath>
#include <string>

#include "forms/host.h"
#include "sim/simulator.h"
#include "state/mod_qeb.h"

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

// Loads the scenario as a click on its button does (which starts the run).
inline void Start(sim::Simulator& sim, int scenario) { sim.Click(sim.kvora.CDp(scenario)); }

// The arithmetic of one step with nothing shown: positions, the pull of each body
// on the other (from the delayed origin under General Relativity), velocities. It
// works on a copy of the pair, so it can be held against the full step.
class BareStep {
 public:
  explicit BareStep(const state::ModQeb& m, bool delayed)
      : delayed_(delayed),
        gravStep_(m.TimeScaleSq * m.GravConst),
        exponent_(2),
        iterSeconds_(m.TimeStep / 100000),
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
