#include "engine/pc_rate.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "designs/palette.h"
#include "engine/engine.h"
#include "forms/numbers.h"

namespace engine {

namespace {
constexpr int kFastestMs = 1;
constexpr int kSlowestMs = 65535;

std::string Ms(double ms) { return forms::NumText(ms) + " ms"; }
// What a notice of a rate the timer runs as asked gives way to.
std::string StepsApart(int interval) { return "The steps run " + Ms(interval) + " apart."; }

// Why a rate does not run as asked; empty when it does.
std::string Reason(std::optional<double> ms, const TimerRate& rate) {
  switch (rate.kind) {
    case TimerRate::Kind::AsAsked:
    case TimerRate::Kind::NoNumber: return "";
    case TimerRate::Kind::Rounded: return "PC rate " + Ms(*ms) + " is rounded to the step timer's whole milliseconds";
    case TimerRate::Kind::BelowRange: return "PC rate " + Ms(*ms) + " is under the step timer's fastest";
    case TimerRate::Kind::PastRange: return "PC rate " + Ms(*ms) + " is over the step timer's slowest";
  }
  return "";
}

std::string NoNumberNotice(int interval) {
  return "The PC rate held no number of milliseconds: the steps stay " + Ms(interval) + " apart.";
}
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
  if (rate.kind == TimerRate::Kind::AsAsked) return "";
  if (rate.kind == TimerRate::Kind::NoNumber) return NoNumberNotice(rate.interval);
  return Reason(ms, rate) + ": the steps run " + Ms(rate.interval) + " apart.";
}

std::string PcRateWaitingNotice(std::optional<double> ms, const TimerRate& next, int inForce) {
  if (next.kind == TimerRate::Kind::NoNumber) return NoNumberNotice(inForce);
  if (next.interval == inForce) return PcRateNotice(ms, next);
  const std::string until = "until then the steps run " + Ms(inForce) + " apart.";
  if (next.kind == TimerRate::Kind::AsAsked) return "PC rate " + Ms(*ms) + " applies from the next scenario on; " + until;
  return Reason(ms, next) + ": from the next scenario on the steps run " + Ms(next.interval) + " apart; " + until;
}

// The PC rate's options with a rate of their own, in the order leaving the box tests
// them, and the text each puts into the box; Optim(0) is the free rate the user types.
struct RatePreset {
  int16_t option;
  double ms;
  const char* text;
};
constexpr RatePreset kRatePresets[] = {{3, 15, "15"}, {2, 75, "75"}, {1, 500, "500"}};
constexpr int16_t kFreeRate = 0;

void Engine::Optim_Click(int16_t index) {
  if (index == kFreeRate) f_.TXt.SetFocus();  // the user types it
  for (const RatePreset& preset : kRatePresets) {
    if (preset.option == index) f_.TXt.SetText(preset.text);
  }
  // Read strictly: a box that does not hold a number alone is no rate.
  SetStepRate(forms::TextToDouble(f_.TXt.Text()));
}

void Engine::TXt_LostFocus() {
  // Selecting an option that is not yet selected runs Optim_Click, which applies the
  // rate; the text is read afresh before each test, as a preset rewrites it.
  bool applied = false;
  auto select = [&](int16_t option) {
    applied = f_.Optim(option).Value() == 0 || applied;
    f_.Optim(option).SetValue(1);  // runs Optim_Click when not yet selected
  };
  for (const RatePreset& preset : kRatePresets) {
    if (forms::Val(f_.TXt.Text()) == preset.ms) select(preset.option);
  }
  const double rate = forms::Val(f_.TXt.Text());
  if (std::none_of(std::begin(kRatePresets), std::end(kRatePresets),
                   [rate](const RatePreset& preset) { return preset.ms == rate; }))
    select(kFreeRate);
  if (!applied) TellRateWaiting();
}

// A rate the timer cannot take as it is never runs silently at another one: the box
// shows the interval in force in place of a text that is no rate for the timer, and the
// status line says what was done. A fraction keeps its text (the status line tells the
// whole milliseconds it runs as). A notice of an earlier rate still shown gives way to
// the rate now in force.
void Engine::SetStepRate(std::optional<double> ms) {
  const TimerRate rate = TimerIntervalFromRate(ms, f_.Ti.Interval());
  f_.Ti.SetInterval(rate.interval);
  if (rate.kind == TimerRate::Kind::AsAsked) {
    if (RateNoticeShown()) TellRate(StepsApart(rate.interval), false);
    return;
  }
  if (rate.kind != TimerRate::Kind::Rounded) f_.TXt.SetText(forms::NumText(rate.interval));
  TellRate(PcRateNotice(ms, rate), rate.kind != TimerRate::Kind::Rounded);
}

// The box was left with its option already selected, so nothing applied its text: the
// timer keeps its interval until the next run start reads the box (a preset would
// replace the text). The status line says what the text will do: always for a text
// that does not run as typed, and for one that does when it changes the interval or
// an earlier notice is still shown.
void Engine::TellRateWaiting() {
  const int inForce = f_.Ti.Interval();
  const std::optional<double> ms = forms::LeadingNumber(f_.TXt.Text());  // as run start reads it
  const TimerRate next = TimerIntervalFromRate(ms, inForce);
  if (next.kind == TimerRate::Kind::AsAsked && next.interval == inForce) {
    if (RateNoticeShown()) TellRate(StepsApart(inForce), false);
    return;
  }
  // In the alarm colours, as when applied, unless only rounded.
  const bool alarm = next.kind != TimerRate::Kind::AsAsked && next.kind != TimerRate::Kind::Rounded;
  TellRate(PcRateWaitingNotice(ms, next, inForce), alarm);
}

// Shows a notice about the PC rate in the status line; an ended run's status line keeps
// its end message.
void Engine::TellRate(const std::string& notice, bool alarm) {
  if (RunHasEnded()) return;
  forms::Control& chirp = f_.LaChirp(1);
  chirp.SetCaption(notice);
  if (alarm) {
    designs::ColourAlarm(f_, chirp);
  } else {
    designs::ColourQuiet(f_, chirp);
  }
  rateNotice_ = notice;
}

// Whether the status line still shows the latest notice about the PC rate.
bool Engine::RateNoticeShown() const { return !rateNotice_.empty() && f_.LaChirp(1).Caption() == rateNotice_; }

}  // namespace engine
