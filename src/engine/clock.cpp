// Simulated time, its reset by a click on the clock, and the end of a run.
#include <string>

#include "designs/palette.h"
#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "engine/scales.h"
#include "engine/units.h"
#include "forms/numbers.h"

namespace engine {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsPerYear = 31558118.4;  // 365.256 days
constexpr double kMillionYearsFrom = 10000000;

// An elapsed time kept as the clock keeps it, whole seconds plus 1/100000 s, in days
// and years.
Engine::DaysYears InDaysAndYears(double secs, double frac) {
  const double t = secs + frac / kUnitsPerSecond;
  return {t / kSecondsPerDay, t / kSecondsPerYear};
}

// Adds one clock reading to another as the clock counts: the two fractions, each
// below a second, carry at most one whole second.
void AddReading(double& secs, double& frac, double addSecs, double addFrac) {
  secs = secs + addSecs;
  frac = frac + addFrac;
  if (frac > 99999) {
    frac = frac - kUnitsPerSecond;
    secs = secs + 1;
  }
}

struct EndMessage {
  float code;
  const char* text;
};

// The events that end a run, as the step leaves them in EventCode.
const EndMessage kEndMessages[] = {
    {66, "Bodies have departed the screen. Scenario Ends."},
    {67, "Bodies have departed the simulator range. Scenario Ends."},
    {77, "Bodies have impacted.\rScenario Ends."},
    {99, "Bodies have generated an error margin higher than limit.\rScenario Ends."},
};

}  // namespace

// (design name: TikTok) The simulated time a step stands for, the clock read-outs
// and the end of a run that an event code asks for.
void Engine::AdvanceClock() {
  if (m_.TimeStep < kUnitsPerSecond) {
    // Below a second per step one carry is all that can be due.
    m_.ElapsedFrac = m_.ElapsedFrac + m_.TimeStep;
    if (m_.ElapsedFrac > 99999) {
      m_.ElapsedFrac = m_.ElapsedFrac - kUnitsPerSecond;
      m_.ElapsedSecs = m_.ElapsedSecs + 1;
    }
  } else {
    m_.ElapsedSecs = m_.ElapsedSecs + m_.TimeStep / kUnitsPerSecond;
  }

  const DaysYears elapsed = InDaysAndYears(m_.ElapsedSecs, m_.ElapsedFrac);
  m_.ElapsedDays = elapsed.days;
  m_.ElapsedYears = elapsed.years;

  m_.DaysText = readouts::DaysOrYears(m_.ElapsedDays);
  m_.YearsText = readouts::DaysOrYears(m_.ElapsedYears);
  f_.Laday.SetCaption(m_.DaysText);
  f_.LaYears.SetCaption(m_.YearsText);

  if (m_.TimeScaleIndex > kLastTimeOptionInDaysAndYears) {
    if (m_.ElapsedYears < kMillionYearsFrom) {
      f_.Lamil.SetCaption(forms::NumText(forms::IntPart(m_.ElapsedYears / 1000)));
      f_.Lamil.SetToolTipText("Thousand Years");
      f_.LaYonks.SetCaption("Thousand Years:");
      f_.LaYonks.SetForeColor(f_.Chuser.ForeColor());
    } else {
      f_.Lamil.SetCaption(forms::NumText(forms::IntPart(m_.ElapsedYears / 1000000)));
      f_.Lamil.SetToolTipText("Million Years");
      f_.LaYonks.SetCaption("Million Years:");
      f_.LaYonks.SetForeColor(f_.Label7.ForeColor());
    }
  }

  f_.LaTime.SetCaption(readouts::SecondFraction(m_.ElapsedFrac));
  f_.LaTT.SetCaption(forms::NumTextBlankLed(m_.ElapsedSecs) + ".");

  for (const EndMessage& end : kEndMessages) {
    if (m_.EventCode != end.code) continue;
    forms::Control& chirp = f_.LaChirp(1);
    chirp.SetCaption(WithDriftLogGaps(end.text));
    ColourAlarm(f_, chirp);
    f_.Ti.SetEnabled(false);
    // The limit that was exceeded is where the user can raise it.
    if (end.code == 99) f_.TXender.SetFocus();
  }

  ShowHorizonRadii();
}

// The labels keep showing the old time until the next step's clock update.
void Engine::LaTime_Click() {
  // What the reset takes off is kept, so that the orbital periods still measure the
  // time since the load.
  AddReading(m_.ZeroedSecs, m_.ZeroedFrac, m_.ElapsedSecs, m_.ElapsedFrac);
  m_.ElapsedFrac = 0;
  m_.ElapsedSecs = 0;
  m_.ElapsedDays = 0;
  m_.ElapsedYears = 0;
}

// The days and years since the load, as the clock would show them had it never been
// reset. The seconds and fractions that the clock counts are sums of whole steps, so
// the time taken off plus the time counted since is the very reading the untouched
// clock would hold, and an orbit measured across a reset gets the same period.
Engine::DaysYears Engine::TimeSinceLoad() const {
  if (m_.ZeroedSecs == 0 && m_.ZeroedFrac == 0) return {m_.ElapsedDays, m_.ElapsedYears};
  double secs = m_.ZeroedSecs;
  double frac = m_.ZeroedFrac;
  AddReading(secs, frac, m_.ElapsedSecs, m_.ElapsedFrac);
  return InDaysAndYears(secs, frac);
}

bool Engine::RunHasEnded() const {
  for (const EndMessage& end : kEndMessages) {
    if (m_.EventCode == end.code) return true;
  }
  return false;
}

// (design name: Horizon)
void Engine::ShowHorizonRadii() {
  // Above 2.6 solar masses a body is taken to be a black hole: its radius is that of
  // its event horizon, in proportion to its mass.
  for (int body = 1; body <= 2; ++body) {
    if (m_.Mass[body] > 2.6) {
      const double radius = memo_.schwarzschild.Read(f_.TXschwarz) * m_.Mass[body];
      f_.TXrad(body).SetTextFigure(radius, readouts::HorizonRadius);
    }
  }
}

}  // namespace engine
