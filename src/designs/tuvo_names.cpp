#include "designs/tuvo_names.h"

namespace designs {

namespace {

// Either ends the program.
constexpr NameSource kTuvoNames[] = {
    {.control = "Command2", .index = 0, .words = "End program"},
    {.control = "Command2", .index = 1, .words = "End program"},
};

}  // namespace

std::span<const NameSource> TuvoNameSources() { return kTuvoNames; }

}  // namespace designs
