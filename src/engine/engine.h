#pragma once
// The simulation engine: start-up, the distance and time scales, run start, the
// timer-driven step with its procedures, the clock and end of run, the drift log.
// Its handlers are bound to the main window's controls by the simulator; the step
// reads its settings straight from those controls.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "designs/kvora_form.h"
#include "engine/drift_log_file.h"
#include "engine/missing_orbits.h"
#include "engine/step_memo.h"
#include "forms/host.h"
#include "state/mod_qeb.h"

namespace engine {

// Whether a number of the state can go on into the step: an overflow stops the run.
inline bool Finite(double v) { return std::isfinite(v); }

// Working values one step hands from phase to phase; fresh (all 0) at every step.
struct StepLocals {
  double GravSpeed = 0;             // km/s
  std::array<double, 10> AccelX{};  // km per iteration, this step's velocity change
  std::array<double, 10> AccelY{};
  std::array<double, 10> OldSpeed{};  // fraction of the speed of light before the update
};

class Engine {
 public:
  // An elapsed time in days and in years.
  struct DaysYears {
    double days = 0;
    double years = 0;
  };

  Engine(state::ModQeb& state, designs::KvoraForm& kvora, forms::Host& host);

  // Start-up and the clock reset.
  void Form_Load();
  void LaTime_Click();

  // Scales and step rate.
  void OpDist_Click(int16_t index);
  void Optime_Click(int16_t index);
  void Optim_Click(int16_t index);
  void TXt_LostFocus();
  // Sets the step timer to a rate read from the PC rate box (pc_rate.cpp).
  void SetStepRate(std::optional<double> ms);

  // Run start, the step, track repair.
  void Command2_Click();  // "Go"
  void Ti_Timer();
  void CDrepair_Click();  // "o": redraws the tracks

  // Phases of the step that live in files of their own.
  void LimitSpeeds(StepLocals& step);  // the speed limit and its verification

  // Procedures of the step.
  static double ArcSin(double x);
  void DrawSurfaceRing(int body);
  void AdvanceClock();
  void ShowHorizonRadii();
  void ShowDelayDetails();
  void RecordOrbitDrift();
  void BlankMinKmZeros();
  void BlankMaxKmZeros();
  void BlankMinDriftZeros();
  void BlankMaxDriftZeros();
  // Where the drift log's bytes go; tests put a sink here that stops part-way.
  void WriteDriftLogThrough(ByteSink& sink) { driftLogSink_ = &sink; }

 private:
  // The simulation step's phases and helpers (step.cpp, step_settings.cpp,
  // pair_stats.cpp, gravity.cpp, contact.cpp, drawing.cpp, velocity_update.cpp).
  // The components of one pair's pull on body i, and the dy whose sign orients them.
  struct PairPull {
    double ax = 0;
    double ay = 0;
    double dy = 0;
  };
  // What a pair gives the running sums: its pull, nothing, or an overflow (the run is
  // then stopped and the step ends).
  enum class Pull { Adds, Nothing, Overflow };
  // A point's offsets from a body, and its distance.
  struct Separation {
    double dx = 0;
    double dy = 0;
    double r = 0;
  };
  int16_t HighestSlot() const;
  void DecideQuadrant();
  DaysYears TimeSinceLoad() const;
  void CompleteOrbit();
  void ShowCounts();
  void ShowQuarterOrbit();
  bool PauseAfterOrbit();
  void ReadStepSettings(StepLocals& step);
  void RecordDelayHistory();
  bool MoveBodies();
  bool ShowBodyReadouts(int16_t b);
  double ShedMassToCentre(int16_t i, double totalSpeed);
  bool ApplyForces(StepLocals& step);
  bool SeparationFrom(int16_t i, double x, double y, Separation& s);
  Pull PullOfPair(int16_t i, int16_t j, const StepLocals& step, PairPull& pull);
  double BodyRadius(int16_t slot);
  void PairStatistics(double r);
  void NewtonianPull(double dx, double r, double mass, PairPull& pull) const;
  Pull DelayedPull(int16_t i, int16_t j, double dx, double r, const StepLocals& step, PairPull& pull);
  Pull ContactPull(int16_t i, int16_t j, double dx, double r, double contact, PairPull& pull);
  void DrawBody(int16_t i);
  bool UpdateVelocities(StepLocals& step);
  void KeepOnScreen(int16_t k);
  bool BodiesAreFinite() const;
  void StopForOverflow();
  StepMemos memo_;  // spares re-reading and re-formatting what has not changed

  state::ModQeb& m_;
  designs::KvoraForm& f_;
  forms::Host& host_;

  // The PC rate's notices in the status line (pc_rate.cpp).
  void TellRateWaiting();
  void TellRate(const std::string& notice, bool alarm);
  bool RateNoticeShown() const;
  std::string rateNotice_;  // the latest notice about the PC rate shown

  // Drift log (drift_log.cpp, clock.cpp).
  void TellDriftLogOutcome(LogWrite outcome);
  void MarkDriftLogFile();
  std::string WithDriftLogGaps(const std::string& endMessage) const;
  bool RunHasEnded() const;
  ByteSink* driftLogSink_ = &DiskSink();
  DriftLogFile driftLogFile_;
  // This run's header while it is not in the file yet: the next record that can be
  // written starts the file afresh with it.
  std::string driftLogHeader_;
  // The first orbit whose record could not be written, while the log has a gap the
  // user has not yet been told the end of.
  std::optional<double> driftLogLostFrom_;
  LogWrite driftLogFault_ = LogWrite::Written;  // what became of the latest record
  std::string driftLogFaultNews_;               // the failure last told, while the gap lasts
  // Every orbit of this run whose record the log lacks; the "File" box is marked while
  // there are any, until a new run's log is written.
  MissingOrbits driftLogGaps_;
  bool fileMarked_ = false;
  forms::Color fileRestFore_ = 0;  // the "File" box's own colours while it is marked
  forms::Color fileRestBack_ = 0;
};

}  // namespace engine
