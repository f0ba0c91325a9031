#include "sim/simulator.h"

namespace sim {

// Binds the scenarios handlers to their control events.
void Simulator::WireScenarios() {
}

}  // namespace sim
