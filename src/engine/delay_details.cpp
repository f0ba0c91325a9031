// Gravity-delay read-outs.
#include "engine/engine.h"

namespace engine {

void Engine::DisCalc() {}

}  // namespace engine
