#pragma once
// The units the engine counts in, where more than one file uses them.

namespace engine {

// The step's time (TimeStep) and the clock's fraction (ElapsedFrac) count 1/100000 s.
inline constexpr double kUnitsPerSecond = 100000;

// A solar mass is 1.98855e30 kg; masses are kept in solar masses.
inline constexpr double kSolarMassIn1e30Kg = 1.98855;

}  // namespace engine
