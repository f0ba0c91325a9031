#pragma once
// The simulation engine: start-up, the distance and time scales, run start, the
// timer-driven step with its procedures, the clock and end of run, the drift log.
// Its handlers are bound to the main window's controls by the simulator; the step
// reads its settings straight from those controls.
#include <array>
#include <cstdint>

#include "engine/mod_qeb.h"
#include "forms/host.h"
#include "panel/kvora_form.h"

namespace engine {

// Working values one step hands from phase to phase; fresh (all 0) at every step.
struct StepLocals {
  double GravSpeed = 0;                 // km/s
  std::array<double, 10> AccelX{};      // km per iteration, this step's velocity change
  std::array<double, 10> AccelY{};
  std::array<double, 10> OldSpeed{};    // fraction of the speed of light before the update
};

class Engine {
 public:
  Engine(ModQeb& state, panel::KvoraForm& kvora, forms::Host& host);

  // Start-up and the clock reset.
  void Form_Load();
  void LaTime_Click();

  // Scales and step rate.
  void OpDist_Click(int16_t index);
  void Optime_Click(int16_t index);
  void Optim_Click(int16_t index);
  void TXt_LostFocus();

  // Run start, the step, track repair.
  void Command2_Click();
  void Ti_Timer();
  void CDrepair_Click();

  // Phases of the step that live in files of their own.
  void LimitSpeeds(StepLocals& step);  // Loop E: speed limit and its verification

  // Procedures of the step.
  static double ArcSin(double x);
  void RotaP(int body);
  void TikTok();
  void Horizon();
  void DisCalc();
  void Drifter();
  void ZeroZapMikm();
  void ZeroZapMakm();
  void ZeroZapMiDi();
  void ZeroZapMaDi();

 private:
  ModQeb& m_;
  panel::KvoraForm& f_;
  forms::Host& host_;

  // Drift log: whether the user has been told that the log could not be written.
  bool driftLogFailureTold_ = false;
};

}  // namespace engine
