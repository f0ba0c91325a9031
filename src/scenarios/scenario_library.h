#pragma once
// The scenario library: the numbered scenario buttons, their idle animation, and the
// loader that resets the run, sets up one of the built-in scenarios and starts it.
#include <cstdint>

#include "engine/mod_qeb.h"
#include "forms/host.h"
#include "forms/random.h"
#include "panel/kvora_form.h"
#include "panel/panel.h"

namespace scenarios {

class ScenarioLibrary {
 public:
  ScenarioLibrary(engine::ModQeb& state, panel::KvoraForm& kvora, panel::Panel& panel, forms::Random& random);

  void CDp_Click(int16_t index);
  void Tr_Timer();
  void KlikBut();

 private:
  engine::ModQeb& m_;
  panel::KvoraForm& f_;
  panel::Panel& panel_;
  forms::Random& random_;
};

}  // namespace scenarios
