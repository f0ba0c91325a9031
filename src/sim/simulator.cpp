#include "sim/simulator.h"

namespace sim {

Simulator::Simulator(forms::Host& host)
    : engine(state, kvora, host), panel(state, kvora, tuvo, host, random), scenarios(state, kvora, panel, random) {
  tuvo.Hide();  // the exit window is shown only by "X"
  WireEngine();
  WirePanel();
  WireScenarios();
  WireWeb();
  events.Run([&] { engine.Form_Load(); });
}

int Simulator::Tick(forms::Control& timer, int times) {
  int ran = 0;
  for (int i = 0; i < times; ++i) ran += Tick(timer) ? 1 : 0;
  return ran;
}

}  // namespace sim
