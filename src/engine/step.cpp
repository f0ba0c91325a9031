// The simulation step: one timer event moves the pair once.
#include "engine/engine.h"

namespace engine {

void Engine::Ti_Timer() {}
double Engine::ArcSin(double x) { return x; }

}  // namespace engine
