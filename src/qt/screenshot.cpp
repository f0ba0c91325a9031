#include "qt/screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "qt/program.h"

namespace qtview {

namespace {

constexpr int kStepsPerFrame = 16;  // as at a step per millisecond

}  // namespace

ScreenshotOptions ReadScreenshotOptions(int argc, char** argv) {
  ScreenshotOptions options;
  for (int i = 1; i + 1 < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    const QString value = QString::fromLocal8Bit(argv[i + 1]);
    bool ok = false;
    if (name == "--scenario") {
      const int scenario = value.toInt(&ok);
      if (ok && scenario >= 1 && scenario <= 33) options.scenario = scenario;
    } else if (name == "--steps") {
      const qlonglong steps = value.toLongLong(&ok);
      if (ok && steps > 0) options.steps = steps;
    } else if (name == "--screenshot") {
      options.file = value;
    } else {
      continue;
    }
    ++i;
  }
  return options;
}

int64_t RunScenario(Program& program, int scenario, int64_t steps) {
  sim::Simulator& sim = program.sim;
  sim.Click(sim.kvora.CDp(scenario));
  program.AfterInput();
  int64_t ran = 0;
  while (ran < steps && sim.Tick(sim.kvora.Ti)) {
    if (++ran % kStepsPerFrame == 0) program.Frame();
  }
  // Every text as the last step left it, also those a running frame holds back.
  program.AfterInput();
  return ran;
}

bool WriteScreenshot(Program& program, const QString& file) { return program.KvoraView().grab().save(file, "PNG"); }

void StartScenario(Program& program, const ScreenshotOptions& options) {
  if (options.scenario == 0) return;
  QTimer::singleShot(0, [&program, options] {
    // The steps run here at once; the step timer takes over afterwards.
    RunScenario(program, options.scenario, options.steps);
    if (options.file.isEmpty()) return;
    const bool written = WriteScreenshot(program, options.file);
    std::fprintf(written ? stdout : stderr, "%s %s\n", written ? "wrote" : "could not write",
                 options.file.toLocal8Bit().constData());
    std::fflush(written ? stdout : stderr);
    program.End();
    QCoreApplication::exit(written ? 0 : 1);
  });
}

}  // namespace qtview
