#pragma once
// The whole program without a screen: state, both windows, the three subsystems and
// the binding of every control event to its handler. The Qt program shows it; tests
// and benchmarks drive it directly (click, type, focus, fire timers).
#include <string>

#include "designs/kvora_form.h"
#include "designs/tuvo_form.h"
#include "engine/engine.h"
#include "forms/dispatcher.h"
#include "forms/host.h"
#include "forms/random.h"
#include "panel/panel.h"
#include "scenarios/scenario_library.h"
#include "state/mod_qeb.h"

namespace sim {

class Simulator {
 public:
  // Builds both windows from their designs, binds the handlers and runs the main
  // window's Load event.
  explicit Simulator(forms::Host& host);

  forms::Dispatcher events;
  state::ModQeb state;
  designs::KvoraForm kvora{events};
  designs::TuvoForm tuvo{events};
  forms::Random random;
  engine::Engine engine;
  panel::Panel panel;
  scenarios::ScenarioLibrary scenarios;

  // Headless driving, through the same dispatcher the real window uses.
  void Click(forms::Control& control) { events.Click(control); }
  void DblClick(forms::Control& control) { events.DblClick(control); }
  void Type(forms::Control& box, const std::string& text) { events.Type(box, text); }
  void Focus(forms::Control& control) { events.Focus(control); }
  void Scroll(forms::Control& bar, int value) { events.Scroll(bar, value); }
  bool Tick(forms::Control& timer) { return events.Tick(timer); }
  // Fires the timer n times; returns how many events ran.
  int Tick(forms::Control& timer, int times);

 private:
  void WireEngine();
  void WirePanel();
  void WireScenarios();
  void WireWeb();
};

}  // namespace sim
