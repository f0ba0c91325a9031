// The drift log: one record per completed orbit.
#include "engine/engine.h"

namespace engine {

void Engine::Drifter() {}
void Engine::ZeroZapMikm() {}
void Engine::ZeroZapMakm() {}
void Engine::ZeroZapMiDi() {}
void Engine::ZeroZapMaDi() {}

}  // namespace engine
