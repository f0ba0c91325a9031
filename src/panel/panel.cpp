/*
 * Binds the handlers to the shared state, both windows, the host and the random generator.
 */
#include "panel/panel.h"

namespace panel {

Panel::Panel(state::ModQeb& state, designs::KvoraForm& kvora, designs::TuvoForm& tuvo, forms::Host& host,
             forms::Random& random)
    : m_(state), f_(kvora), tuvo_(tuvo), host_(host), random_(random) {}

}  // namespace panel
