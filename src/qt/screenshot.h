#pragma once
// Showing the program at a given point of a run, for the README's picture and for
// looking at the window after a change:
//
//   --scenario K [--steps N]   loads scenario K as a click on its button would and runs
//                              up to N steps at once (fewer when the run ends first);
//                              the program then goes on as usual
//   --screenshot FILE          then writes the main window as a PNG picture to FILE
//                              and ends (offscreen unless a platform is chosen)
#include <QString>
#include <cstdint>

namespace qtview {

class Program;

struct ScreenshotOptions {
  int scenario = 0;  // 0: start as usual
  int64_t steps = 0;
  QString file;  // empty: no picture, the program goes on
};

// Reads the options; needs no QApplication (a picture picks the platform before it).
ScreenshotOptions ReadScreenshotOptions(int argc, char** argv);

// Loads the scenario as a click on its button would, runs up to `steps` steps back to
// back and brings the windows up to date; returns the steps that ran.
int64_t RunScenario(Program& program, int scenario, int64_t steps);

// Writes the main window as it shows now to a PNG file; false if it could not.
bool WriteScreenshot(Program& program, const QString& file);

// Once the event loop runs: the scenario on the started program, then the picture and
// the end of the program if asked for. Does nothing without a scenario.
void StartScenario(Program& program, const ScreenshotOptions& options);

}  // namespace qtview
