#pragma once
// The names assistive tools give the exit window's controls that their caption does not
// name well (see kvora_names.h): its two "x" buttons, by what they do.
#include <span>

#include "designs/kvora_names.h"

namespace designs {

std::span<const NameSource> TuvoNameSources();

}  // namespace designs
