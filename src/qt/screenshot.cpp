#include "qt/screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "qt/program.h"
#include "qt/scripted_run.h"

namespace qtview {

bool WriteScreenshot(Program& program, const QString& file) { return program.KvoraView().grab().save(file, "PNG"); }

void StartScenario(Program& program, const ProgramOptions& options) {
  if (options.scenario == 0) return;
  QTimer::singleShot(0, [&program, options] {
    LoadScenario(program, options.scenario, options.pcRate);
    RunSteps(program, options.steps, [&program, file = options.screenshot](int64_t) {
      if (file.isEmpty()) return;  // the step timer takes over
      const bool written = WriteScreenshot(program, file);
      std::fprintf(written ? stdout : stderr, "%s %s\n", written ? "wrote" : "could not write",
                   file.toLocal8Bit().constData());
      std::fflush(written ? stdout : stderr);
      program.End();
      QCoreApplication::exit(written ? 0 : 1);
    });
  });
}

}  // namespace qtview
