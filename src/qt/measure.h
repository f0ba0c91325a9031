#pragma once
// The program's measuring modes, for checking its speed on a machine:
//
//   --measure-seconds S [--scenario K] [--pc-rate MS]
//       sets the PC rate box as the user would (when given), loads scenario K
//       (default 1), lets it run S seconds and prints the steps per second of wall
//       time, the processor time the whole process took meanwhile (as a share of one
//       core), the frames shown and the peak resident memory.
//   --measure-steps N [--scenario K] [--pc-rate MS]
//       loads scenario K and runs N steps back to back (the event loop turning
//       between short stretches, the window's texts held until the end, so that the
//       figure is the steps'), then prints the peak resident memory.
//   --measure-startup
//       prints the milliseconds from the start of the process to the first frame
//       the main window painted, and ends.
#include <QElapsedTimer>

#include "qt/command_line.h"

namespace qtview {

class Program;

// Starts the requested measurement on the program (shown, its event loop not yet
// running); it ends the program when done. Does nothing without a measuring option.
// sinceMain was started on entry to main().
void StartMeasuring(Program& program, const ProgramOptions& options, const QElapsedTimer& sinceMain);

}  // namespace qtview
