// The simulation step: one timer event moves the pair once. This file holds the
// order of the phases, the quadrant and orbit bookkeeping, the count read-outs, the
// pause after an orbit and the guard that ends a run whose numbers overflowed.
#include <algorithm>
#include <cmath>

#include "designs/palette.h"
#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "forms/numbers.h"

namespace engine {

namespace {

// Shown when the arithmetic of a run has left the range of the numbers (extreme time
// scales); the run cannot go on from there.
constexpr const char* kOverflowMessage = "Numbers have overflowed at this time scale.\rScenario Ends.";

// The quarter-orbit indicator grows by kQuarterHeight twips and brightens by kQuarterShade
// levels of red and green (115 to 250) from quadrant to quadrant.
constexpr double kQuarterHeight = 50;
constexpr double kQuarterShade = 45, kQuarterShadeBase = 70;

}  // namespace

void Engine::Ti_Timer() {
  // A run whose numbers overflowed stays stopped, also when the user resumes it.
  if (!BodiesAreFinite()) {
    StopForOverflow();
    return;
  }

  DecideQuadrant();                                               // phase 1
  if (m_.PrevQuadrant == 4 && m_.Quadrant == 1) CompleteOrbit();  // phase 2
  ShowCounts();                                                   // phase 3
  if (m_.PrevQuadrant != m_.Quadrant) ShowQuarterOrbit();         // phase 4
  if (PauseAfterOrbit()) return;                                  // phase 5

  StepLocals step;
  ReadStepSettings(step);               // phase 6
  RecordDelayHistory();                 // phase 7
  if (!MoveBodies()) return;            // phase 8
  if (!ApplyForces(step)) return;       // phase 9
  if (!UpdateVelocities(step)) return;  // phase 10
  LimitSpeeds(step);                    // phase 11

  AdvanceClock();  // phase 12
  ShowDelayDetails();
  m_.TickStatus = "ok";
}

// The loops visit slots up to PlanetCount; the per-body screen and ring state exists
// for slots 0..2 only, so no loop goes beyond slot 2.
int16_t Engine::HighestSlot() const { return std::min<int16_t>(m_.PlanetCount, 2); }

// Phase 1: where body 2 lies as seen from body 1 on the screen (y grows downwards).
// A tie on either axis keeps the previous quadrant.
void Engine::DecideQuadrant() {
  const double x1 = m_.ScreenX[1], y1 = m_.ScreenY[1];
  const double x2 = m_.ScreenX[2], y2 = m_.ScreenY[2];
  if (x1 < x2 && y1 < y2) m_.Quadrant = 4;
  if (x1 < x2 && y1 > y2) m_.Quadrant = 1;
  if (x1 > x2 && y1 > y2) m_.Quadrant = 2;
  if (x1 > x2 && y1 < y2) m_.Quadrant = 3;
}

// Phase 2: the quadrant went from 4 to 1, so an anticlockwise orbit is complete.
void Engine::CompleteOrbit() {
  m_.OrbitCount = m_.OrbitCount + 1;
  if (f_.CHac.Value() == 1 && f_.ChOrbit.Value() == 0) f_.surface.Cls();
  RecordOrbitDrift();

  // Measured on the time since the load, which a reset of the clock leaves alone.
  const DaysYears now = TimeSinceLoad();
  const double py = now.years - m_.OrbitStartYears;
  const double pd = now.days - m_.OrbitStartDays;
  m_.PeriodDaysLast = readouts::DaysOrYears(pd);
  m_.PeriodYearsLast = readouts::DaysOrYears(py);
  if (f_.OpAnnual(0).Value() != 0) {
    f_.TXdayFreq.SetText(m_.PeriodDaysLast);
    f_.TXyearFreq.SetText(m_.PeriodYearsLast);
  }

  m_.PeriodSumYears = m_.PeriodSumYears + py;
  m_.OrbitStartYears = now.years;
  m_.OrbitStartDays = now.days;
  m_.PeriodSumDays = m_.PeriodSumDays + pd;

  m_.PeriodDaysAvg = readouts::DaysOrYears(m_.PeriodSumDays / m_.OrbitCount);
  m_.PeriodYearsAvg = readouts::DaysOrYears(m_.PeriodSumYears / m_.OrbitCount);
  if (f_.OpAnnual(1).Value() != 0) {
    f_.TXdayFreq.SetText(m_.PeriodDaysAvg);
    f_.TXyearFreq.SetText(m_.PeriodYearsAvg);
  }
}

// Phase 3: the orbit count and this step's number.
void Engine::ShowCounts() {
  f_.TXlaps.SetTextFigure(m_.OrbitCount, forms::NumText);
  m_.Iterations = m_.Iterations + 1;
  f_.TXiterations.SetTextFigure(m_.Iterations, forms::NumText);
}

// Phase 4: the quarter-orbit indicator, the steps per orbit and the half-orbit period.
void Engine::ShowQuarterOrbit() {
  const double quadrant = m_.Quadrant;
  const int c = std::clamp<int>(forms::ToInt16(kQuarterShade * quadrant + kQuarterShadeBase).value_or(0), 0, 255);
  f_.LaQuart.SetHeight(kQuarterHeight * quadrant);
  f_.LaQuart.SetBackColor(static_cast<forms::Color>((c << 16) | (c << 8)));

  const double t = (quadrant - 1) * 0.25 + m_.OrbitCount;
  if (t > 0) {
    f_.TXcalorb.SetTextFigure(forms::IntPart(m_.Iterations / t), forms::NumText);
  } else {
    f_.TXcalorb.SetText("n/a");
  }

  // The half-orbit period is the clock as it reads now (also readouts::DaysOrYears).
  if (m_.Quadrant == 3 && m_.OrbitCount == 0) {
    m_.PeriodDaysHalf = f_.Laday.Caption();
    m_.PeriodYearsHalf = f_.LaYears.Caption();
    if (f_.OpAnnual(2).Value() != 0) {
      f_.TXdayFreq.SetText(f_.Laday.Caption());
      f_.TXyearFreq.SetText(f_.LaYears.Caption());
    }
  }
}

// Phase 5: "Pause after each orbit". True when the step pressed "Pause" and ends here.
bool Engine::PauseAfterOrbit() {
  m_.PrevQuadrant = m_.Quadrant;
  if (f_.ChOrbit.Value() == 1 && m_.PauseAtOrbit == m_.OrbitCount) {
    f_.Command5.SetValue(1);  // presses "Pause": Command5_Click stops the step timer, opens the editor
    m_.PauseAtOrbit = m_.PauseAtOrbit + 1;
    return true;
  }
  return false;
}

// Positions and velocities of the slots the step visits are ordinary numbers.
bool Engine::BodiesAreFinite() const {
  for (int16_t b = 1; b <= HighestSlot(); ++b) {
    if (!Finite(m_.PosX[b]) || !Finite(m_.PosY[b]) || !Finite(m_.VelX[b]) || !Finite(m_.VelY[b])) {
      return false;
    }
  }
  return true;
}

// Ends the run like the other end events: the message in the status label in the end
// colours, and the step timer stopped.
void Engine::StopForOverflow() {
  forms::Control& chirp = f_.LaChirp(1);
  chirp.SetCaption(WithDriftLogGaps(kOverflowMessage));
  ColourAlarm(f_, chirp);
  f_.Ti.SetEnabled(false);
}

}  // namespace engine
