#pragma once
// The scenario library: the numbered scenario buttons, their idle animation, and the
// loader that resets the run, sets up one of the built-in scenarios and starts it.
#include <cstdint>
#include <string>

#include "designs/kvora_form.h"
#include "forms/random.h"
#include "panel/panel.h"
#include "scenarios/scenario_table.h"
#include "state/mod_qeb.h"

namespace scenarios {

class ScenarioLibrary {
 public:
  ScenarioLibrary(state::ModQeb& state, designs::KvoraForm& kvora, panel::Panel& panel, forms::Random& random);

  // A scenario button: reset, the scenario's block, description alignment, the common
  // tail, and "Go".
  void CDp_Click(int16_t index);
  // The idle timer: seed counter, "Newton's Gravity" greying and the button sweeps.
  void Tr_Timer();
  // Every scenario button back to its resting colour and tooltip.
  void RestScenarioButtons();
  // Shows exactly the buttons that load a scenario.
  void ShowScenarioButtons();

 private:
  // The kind of button `index` (an orbit for an index without a button), and the
  // colour its kind rests in.
  static ScenarioKind KindOf(int index);
  forms::Color RestingColour(ScenarioKind kind) const;

  // Loader stages (loader.cpp).
  void ResetRun(int16_t index);
  void RunBlock(const Scenario& scenario);
  void Perform(const Scenario& scenario, const Statement& statement);
  void AlignDescription(int16_t index);
  void StartRun();

  // Pieces of a block.
  std::string DescriptionText(const Scenario& scenario) const;
  double Evaluate(const Number& number) const;
  void WriteBodies(const PairStart& pair);
  void WriteMasses(const PairStart& pair);
  void WriteRadii(const PairStart& pair);
  forms::Control& BoxControl(Box box);

  state::ModQeb& m_;
  designs::KvoraForm& f_;
  panel::Panel& panel_;
  forms::Random& random_;
};

}  // namespace scenarios
