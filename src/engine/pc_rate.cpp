#include "engine/pc_rate.h"

#include <algorithm>
#include <cmath>

#include "designs/palette.h"
#include "engine/engine.h"
#include "forms/numbers.h"

namespace engine {

namespace {
constexpr int kFastestMs = 1;
constexpr int kSlowestMs = 65535;

std::string Ms(double ms) { return forms::NumText(ms) + " ms"; }
}  // namespace

TimerRate TimerIntervalFromRate(std::optional<double> ms, int previous) {
  if (!ms || !std::isfinite(*ms)) return {previous, TimerRate::Kind::NoNumber};
  // Held just outside the range first, so that the rounding always has an answer.
  const int whole = forms::ToInt32(std::clamp(*ms, kFastestMs - 1.0, kSlowestMs + 1.0)).value_or(previous);
  if (whole < kFastestMs) return {kFastestMs, TimerRate::Kind::BelowRange};
  if (whole > kSlowestMs) return {kSlowestMs, TimerRate::Kind::PastRange};
  return {whole, whole == *ms ? TimerRate::Kind::AsAsked : TimerRate::Kind::Rounded};
}

std::string PcRateNotice(std::optional<double> ms, const TimerRate& rate) {
  const std::string inForce = Ms(rate.interval);
  switch (rate.kind) {
    case TimerRate::Kind::AsAsked: return "";
    case TimerRate::Kind::Rounded:
      return "PC rate " + Ms(*ms) + " runs as " + inForce + ": the step timer counts whole milliseconds.";
    case TimerRate::Kind::NoNumber:
      return "The PC rate held no number of milliseconds: the steps stay " + inForce + " apart.";
    case TimerRate::Kind::BelowRange:
      return "PC rate " + Ms(*ms) + " is under the step timer's fastest: the steps run " + inForce + " apart.";
    case TimerRate::Kind::PastRange:
      return "PC rate " + Ms(*ms) + " is over the step timer's slowest: the steps run " + inForce + " apart.";
  }
  return "";
}

// A rate the timer cannot take as it is never runs silently at another one: the box
// shows the interval in force in place of a text that is no rate for the timer, and the
// status line says what was done. A fraction keeps its text (the status line tells the
// whole milliseconds it runs as). An ended run's status line keeps its end message.
void Engine::SetStepRate(std::optional<double> ms) {
  const TimerRate rate = TimerIntervalFromRate(ms, f_.Ti.Interval());
  f_.Ti.SetInterval(rate.interval);
  if (rate.kind == TimerRate::Kind::AsAsked) return;
  if (rate.kind != TimerRate::Kind::Rounded) f_.TXt.SetText(forms::NumText(rate.interval));
  if (RunHasEnded()) return;
  forms::Control& chirp = f_.LaChirp(1);
  chirp.SetCaption(PcRateNotice(ms, rate));
  if (rate.kind == TimerRate::Kind::Rounded) {
    designs::ColourQuiet(f_, chirp);
  } else {
    designs::ColourAlarm(f_, chirp);
  }
}

}  // namespace engine
