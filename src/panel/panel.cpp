#include "panel/panel.h"

namespace panel {

Panel::Panel(engine::ModQeb& state, KvoraForm& kvora, TuvoForm& tuvo, forms::Host& host)
    : m_(state), f_(kvora), tuvo_(tuvo), host_(host) {}

}  // namespace panel
