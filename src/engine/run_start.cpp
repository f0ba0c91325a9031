// Run start: the "Go" button.
#include "engine/engine.h"

namespace engine {

void Engine::Command2_Click() {}

}  // namespace engine
