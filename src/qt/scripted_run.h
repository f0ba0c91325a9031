#pragma once
// A run the program drives itself, for the command line's scenario and measuring
// modes: the scenario loaded as the user loads it, then steps delivered back to back.
#include <cstdint>
#include <functional>
#include <optional>

namespace qtview {

class Program;

// Types the PC rate into its box and leaves the box (when a rate is given), then clicks
// the scenario's button, as the user does.
void LoadScenario(Program& program, int scenario, std::optional<int> pcRateMs);

// Delivers up to `steps` events of the step timer back to back (fewer when the run ends
// first). The event loop turns between short stretches of them, so the windows stay
// alive and can be closed; the timers are held meanwhile, so no other step joins in.
// While the steps run the window shows the dots as they are drawn, and its controls
// wait: laying out texts that the next steps rewrite would cost more than the steps.
// Then every control catches up, and `done` gets the steps that ran; it is not called
// when the program ends first.
void RunSteps(Program& program, int64_t steps, std::function<void(int64_t ran)> done);

}  // namespace qtview
