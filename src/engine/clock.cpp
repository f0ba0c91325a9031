// Simulated time and the end of a run.
#include <string>

#include "engine/engine.h"
#include "engine/readout_masks.h"
#include "forms/numbers.h"

namespace engine {

namespace {

constexpr double kUnitsPerSecond = 100000;  // TimeStep and ElapsedFrac count 1/100000 s
constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsPerYear = 31558118.4;  // 365.256 days
constexpr double kMillionYearsFrom = 10000000;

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

void Engine::TikTok() {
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

  const double t = m_.ElapsedSecs + m_.ElapsedFrac / kUnitsPerSecond;
  m_.ElapsedDays = t / kSecondsPerDay;
  m_.ElapsedYears = t / kSecondsPerYear;

  m_.DaysText = forms::Masked(m_.ElapsedDays, masks::kElapsed);
  m_.YearsText = forms::Masked(m_.ElapsedYears, masks::kElapsed);
  f_.Laday.SetCaption(m_.DaysText);
  f_.LaYears.SetCaption(m_.YearsText);

  if (m_.TimeScaleIndex > 10) {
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

  f_.LaTime.SetCaption(forms::Masked(m_.ElapsedFrac, masks::kSecondFraction));
  f_.LaTT.SetCaption(forms::NumTextBlankLed(m_.ElapsedSecs) + ".");

  for (const EndMessage& end : kEndMessages) {
    if (m_.EventCode != end.code) continue;
    forms::Control& chirp = f_.LaChirp(1);
    chirp.SetCaption(end.text);
    chirp.SetForeColor(f_.TXGspeed.ForeColor());
    chirp.SetBackColor(f_.FraSpin.BackColor());
    f_.Ti.SetEnabled(false);
    // The limit that was exceeded is where the user can raise it.
    if (end.code == 99) f_.TXender.SetFocus();
  }

  Horizon();
}

void Engine::Horizon() {
  // Above 2.6 solar masses a body is taken to be a black hole: its radius is that of
  // its event horizon, in proportion to its mass.
  for (int body = 1; body <= 2; ++body) {
    if (m_.Mass[body] > 2.6) {
      const double radius = memo_.schwarzschild.Read(f_.TXschwarz) * m_.Mass[body];
      f_.TXrad(body).SetText(memo_.horizonRadius[body].Of(radius, [](double v) { return forms::Masked(v, masks::kHorizonRadius); }));
    }
  }
}

}  // namespace engine
