#pragma once
// The program's measuring modes, for checking its speed on a machine:
//
//   --measure-seconds N [--scenario K] [--pc-rate MS]
//       sets the PC rate box as the user would (when given), loads scenario K
//       (default 1), lets it run N seconds and prints the steps per second of wall
//       time, the processor time the whole process took meanwhile (as a share of one
//       core), the frames shown and the peak resident memory.
//   --measure-steps N [--scenario K] [--pc-rate MS]
//       loads scenario K and runs N steps back to back (a frame after every 16, as
//       at a step per millisecond), then prints the peak resident memory.
//   --measure-startup
//       prints the milliseconds from the start of the process to the first frame
//       the main window painted, and ends.
#include <QElapsedTimer>
#include <cstdint>
#include <optional>

namespace qtview {

class Program;

struct MeasureOptions {
  double seconds = 0;  // 0: no run measurement
  int scenario = 1;
  std::optional<double> pcRate;  // milliseconds between steps, typed into the box
  int64_t steps = 0;             // 0: no step-count run
  bool startup = false;
};

// Reads the options; needs no QApplication (measuring picks the platform before it).
MeasureOptions ReadMeasureOptions(int argc, char** argv);

// Starts the requested measurement on the program (shown, its event loop not yet
// running); it ends the program when done. Does nothing without a measuring option.
// sinceMain was started on entry to main().
void StartMeasuring(Program& program, const MeasureOptions& options, const QElapsedTimer& sinceMain);

}  // namespace qtview
