// Time scale and the PC step rate.
#include "engine/engine.h"

namespace engine {

void Engine::Optime_Click(int16_t) {}
void Engine::Optim_Click(int16_t) {}
void Engine::TXt_LostFocus() {}

}  // namespace engine
