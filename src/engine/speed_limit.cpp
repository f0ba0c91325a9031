// The special-relativity speed limit and its verification.
#include "engine/engine.h"

namespace engine {

void Engine::LimitSpeeds(StepLocals&) {}

}  // namespace engine
