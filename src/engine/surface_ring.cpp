// The ring of surface points drawn around each body.
#include "engine/engine.h"

namespace engine {

void Engine::RotaP(int) {}

}  // namespace engine
