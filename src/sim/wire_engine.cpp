#include "sim/simulator.h"

namespace sim {

// Binds the engine's handlers to their control events.
void Simulator::WireEngine() {
  kvora.LaTime.onClick = [this] { engine.LaTime_Click(); };
  kvora.Ti.onTimer = [this] { engine.Ti_Timer(); };
}

}  // namespace sim
