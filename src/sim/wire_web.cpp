#include "sim/simulator.h"

namespace sim {

// Binds the web links and the exit window's handlers.
void Simulator::WireWeb() {
}

}  // namespace sim
