// Redrawing the track from the delay history.
#include "engine/engine.h"

namespace engine {

void Engine::CDrepair_Click() {}

}  // namespace engine
