/*
 * Constructs the engine over the shared state, window design and host.
 */
#include "engine/engine.h"

namespace engine {

// Holds all three by reference, so each must outlive the engine.
Engine::Engine(state::ModQeb& state, designs::KvoraForm& kvora, forms::Host& host)
    : m_(state), f_(kvora), host_(host) {}

}  // namespace engine
