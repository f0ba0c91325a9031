#include "sim/simulator.h"

namespace sim {

// Binds the panel handlers to their control events.
void Simulator::WirePanel() {
}

}  // namespace sim
