#pragma once
// Starting the program at a point of a run, for the README's picture and for looking
// at the window after a change (qeb --scenario K [--steps N] [--screenshot FILE]).
#include <QByteArray>

#include "qt/command_line.h"

namespace qtview {

class Program;

// Refuses a command line whose picture could not be written, before anything runs: the
// system itself is asked, by opening the file for writing (a missing one is made and
// removed again).
void RefuseUnwritablePicture(CommandLine& line);

// Writes the main window as it shows now to a PNG file named by the bytes given: 0, or
// the system's error number for why it could not.
int WriteScreenshot(Program& program, const QByteArray& file);

// Once the event loop runs: loads the scenario on the started program and runs its
// steps; then, with a picture asked for, writes it and ends the program (exit code 1
// when the file could not be written after all). Does nothing without a scenario.
void StartScenario(Program& program, const ProgramOptions& options);

}  // namespace qtview
