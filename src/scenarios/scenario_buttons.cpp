// The scenario buttons' resting colours and tooltips, and the idle timer that sweeps a
// highlight over them and counts the random seed until the first scenario is loaded.
#include "forms/numbers.h"
#include "scenarios/scenario_library.h"

namespace scenarios {

namespace {
constexpr int16_t kCounterTop = 32000;
constexpr int16_t kCounterRestart = -32000;
constexpr int16_t kGreyNewtonAt = 2000;
constexpr int kSweepLength = 500;  // events per sweep
constexpr int kSweepThresholds[] = {500, 1000, 1500, 2000};
constexpr int kEventsPerButton = 10;
}  // namespace

ScenarioKind ScenarioLibrary::KindOf(int index) {
  const ScenarioButton* button = FindButton(index);
  return button != nullptr ? button->kind : ScenarioKind::Orbit;
}

forms::Color ScenarioLibrary::RestingColour(ScenarioKind kind) const {
  // Borrowed from the "Pause" button and the gravity-speed box.
  return kind == ScenarioKind::DensityTest ? f_.TXGspeed.BackColor() : f_.Command5.BackColor();
}

void ScenarioLibrary::ShowScenarioButtons() {
  for (const auto& [index, button] : f_.CDp.Elements()) button->SetVisible(FindScenario(index) != nullptr);
}

// (design name: KlikBut)
void ScenarioLibrary::RestScenarioButtons() {
  for (int i = 0; i <= m_.LastScenario; ++i) {
    const ScenarioKind kind = KindOf(i);
    forms::Control& button = f_.CDp(i);
    button.SetBackColor(RestingColour(kind));
    button.SetToolTipText(RestingToolTip(kind));
  }
}

void ScenarioLibrary::Tr_Timer() {
  // The count runs 1 .. 32000, then -32000 upwards, far inside 16 bits.
  int count = m_.SeedCounter + 1;
  if (count > kCounterTop) count = kCounterRestart;
  m_.SeedCounter = static_cast<int16_t>(count);
  f_.TXran.SetText(forms::NumText(m_.SeedCounter));

  // "Newton's Gravity" greys once when nothing at all is switched on.
  if (m_.SeedCounter == kGreyNewtonAt && (f_.Cosmos(0).Value() == 0 || f_.Cosmos(0).Value() == 2) &&
      f_.Cosmos(1).Value() == 0 && f_.Cosmos(2).Value() == 0 && f_.Cosmos(3).Value() == 0 &&
      f_.Cosmos(4).Value() == 0) {
    f_.Cosmos(0).SetValue(2);  // runs Cosmos_Click
  }

  // Counts 1 .. 2500 make five sweeps of 500 events; the last threshold passed wins.
  int phase = m_.SeedCounter;
  for (int threshold : kSweepThresholds) {
    if (m_.SeedCounter > threshold) phase = m_.SeedCounter - threshold;
  }
  if (phase < kEventsPerButton || phase > kSweepLength || phase % kEventsPerButton != 0) return;
  const int step = phase / kEventsPerButton;
  if (step < m_.LastScenario + 1) {
    RestScenarioButtons();
    f_.CDp(step).SetBackColor(f_.Label7.ForeColor());
  } else if (step == m_.LastScenario + 1) {
    f_.CDp(step - 1).SetBackColor(RestingColour(KindOf(step - 1)));  // the last button back to rest
  }
}

}  // namespace scenarios
