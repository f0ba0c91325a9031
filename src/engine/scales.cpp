// Distance scale: the distance options and the km-to-screen mapping.
#include "engine/engine.h"

namespace engine {

void Engine::OpDist_Click(int16_t) {}

}  // namespace engine
