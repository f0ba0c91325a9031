// Simulated time and the end of a run.
#include "engine/engine.h"

namespace engine {

void Engine::TikTok() {}
void Engine::Horizon() {}

}  // namespace engine
