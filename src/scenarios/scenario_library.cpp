/*
 * Constructs the library over the shared state and window, showing only buttons that load
 * scenarios.
 */
#include "scenarios/scenario_library.h"

namespace scenarios {

ScenarioLibrary::ScenarioLibrary(state::ModQeb& state, designs::KvoraForm& kvora, panel::Panel& panel,
                                 forms::Random& random)
    : m_(state), f_(kvora), panel_(panel), random_(random) {
  ShowScenarioButtons();
}

}  // namespace scenarios
