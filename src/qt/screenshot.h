#pragma once
// Starting the program at a point of a run, for the README's picture and for looking
// at the window after a change (qeb --scenario K [--steps N] [--screenshot FILE]).
#include <QString>

#include "qt/command_line.h"

namespace qtview {

class Program;

// Writes the main window as it shows now to a PNG file; false if it could not.
bool WriteScreenshot(Program& program, const QString& file);

// Once the event loop runs: loads the scenario on the started program and runs its
// steps; then, with a picture asked for, writes it and ends the program (exit code 1
// when the file could not be written). Does nothing without a scenario.
void StartScenario(Program& program, const ProgramOptions& options);

}  // namespace qtview
