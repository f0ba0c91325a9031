// Qeb on the desktop: the simulator shown in its two windows.
//
//   qeb                                  the program
//   qeb --measure-seconds N [--scenario K]
//                                        loads scenario K (default 1), runs it for N
//                                        seconds (offscreen unless a platform is chosen)
//                                        and prints the steps per second on one line
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "qt/program.h"
#include "qt/qt_host.h"

namespace {

struct Options {
  double measureSeconds = 0;  // 0: run normally
  int scenario = 1;
};

// Reads the options before QApplication exists, since measuring picks the platform.
Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    const QString value = QString::fromLocal8Bit(argv[i + 1]);
    bool ok = false;
    if (name == "--measure-seconds") {
      const double seconds = value.toDouble(&ok);
      if (ok && seconds > 0 && seconds < 1e6) options.measureSeconds = seconds;
    } else if (name == "--scenario") {
      const int scenario = value.toInt(&ok);
      if (ok) options.scenario = scenario;
    }
  }
  return options;
}

// Loads a scenario as a click on its button would, and prints the step rate at the end.
void Measure(qtview::Program& program, const Options& options) {
  auto* clock = new QElapsedTimer;
  auto stepsAtStart = std::make_shared<int64_t>(0);
  auto framesAtStart = std::make_shared<int64_t>(0);
  QTimer::singleShot(0, [&program, options, clock, stepsAtStart, framesAtStart] {
    program.sim.Click(program.sim.kvora.CDp(options.scenario));
    program.AfterInput();
    *stepsAtStart = program.Timers().Runs(program.sim.kvora.Ti);
    *framesAtStart = program.Frames();
    clock->start();
  });
  QTimer::singleShot(static_cast<int>(options.measureSeconds * 1000), [&program, clock, stepsAtStart, framesAtStart] {
    const double seconds = clock->isValid() ? clock->elapsed() / 1000.0 : 0;
    const int64_t steps = program.Timers().Runs(program.sim.kvora.Ti) - *stepsAtStart;
    const int64_t frames = program.Frames() - *framesAtStart;
    std::printf("steps per second: %.1f (%lld steps, %lld frames in %.2f s)\n", seconds > 0 ? steps / seconds : 0.0,
                static_cast<long long>(steps), static_cast<long long>(frames), seconds);
    std::fflush(stdout);
    delete clock;
    program.End();
    QCoreApplication::exit(0);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  if (options.measureSeconds > 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Whole scale factors only, so on a high-density screen each dot of the drawing
  // surface stays a crisp square.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Qeb");
  // One look on every desktop, and one that honours the design's colours.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The main window hides when the exit window opens; the program ends only when told.
  QApplication::setQuitOnLastWindowClosed(false);

  qtview::QtHost host;
  qtview::Program program(host);
  host.SetOnEnd([&program] { program.End(); });
  program.Start();
  if (options.measureSeconds > 0) Measure(program, options);
  return app.exec();
}
