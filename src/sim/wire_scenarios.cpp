#include "sim/simulator.h"

namespace sim {

// Binds the scenarios handlers to their control events.
void Simulator::WireScenarios() {
  kvora.CDp.onClick = [this](int16_t i) { scenarios.CDp_Click(i); };
  kvora.Tr.onTimer = [this] { scenarios.Tr_Timer(); };
}

}  // namespace sim
