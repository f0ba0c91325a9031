/*
 * Runs one of three measuring modes on a started Program and prints its figures to standard
 * output. StartMeasuring picks the mode in this order: startup, then a positive duration, then a
 * positive step count. Each mode ends by calling Program::End and leaving the event loop with 0.
 * Startup time comes from the kernel's record in /proc. Processor time and peak memory come from
 * getrusage for the whole process. The run and step modes load their scenario from a zero-delay
 * timer, so the load happens once the event loop is running.
 */
#include "qt/measure.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "qt/program.h"
#include "qt/scripted_run.h"

namespace qtview {

namespace {

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // For example, a ru_maxrss of 204800 gives 200.0 MB.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Milliseconds since this process started, by the kernel's record of its start
// (field 22 of /proc/self/stat, in clock ticks since boot); negative if unknown.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // The command name (field 2) may hold blanks; the fields after it follow its ')'.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return -1;
  // close + 2 skips the ')' and the blank after it, so the stream starts at field 3.
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  // n counts fields from 3, and only field 22 is read. A line with fewer fields ends the loop and
  // gives -1.
  for (int n = 3; n <= 22 && fields >> field; ++n) {
    if (n != 22) continue;
    char* end = nullptr;
    const double ticks = std::strtod(field.c_str(), &end);
    if (end == field.c_str()) return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    // With 100 ticks per second, a start at 5000 ticks is 50000 ms, so a boot-time clock of 50250
    // ms gives 250.
    return nowMs - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return -1;
}

// Watches the widgets of the main window for the first paint of any of them. The
// window owns the watcher, which goes with it.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> painted)
      : QObject(&window), window_(window), painted_(std::move(painted)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees every object's events, so the window check keeps other windows' paints out.
    // seen_ lets only the first paint through.
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      seen_ = true;
      // The paint runs once this filter returns; the frame is done when the loop
      // comes round again.
      QTimer::singleShot(0, painted_);
    }
    // The event is never swallowed, so the paint itself still happens.
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  std::function<void()> painted_;
  bool seen_ = false;
};

void MeasureStartup(Program& program, const QElapsedTimer& sinceMain) {
  // sinceMain is copied into the lambda, and the copy still reads the time since main began.
  auto* watcher = new FirstPaint(program.KvoraView(), [&program, sinceMain] {
    std::printf("first frame painted: %.0f ms after process start (%.0f ms after main)\n",
                MillisecondsSinceProcessStart(), static_cast<double>(sinceMain.nsecsElapsed()) * 1e-6);
    std::fflush(stdout);
    program.End();
    QCoreApplication::exit(0);
  });
  QCoreApplication::instance()->installEventFilter(watcher);
}

void MeasureRun(Program& program, const ProgramOptions& options) {
  struct Start {
    QElapsedTimer clock;
    int64_t steps = 0, frames = 0;
    double processor = 0;
  };
  auto start = std::make_shared<Start>();
  QTimer::singleShot(0, [&program, options, start] {
    LoadScenario(program, options.scenario, options.pcRate);
    // The baselines are taken after loading, so steps and frames done during the load are not
    // counted.
    start->steps = program.Timers().Runs(program.sim.kvora.Ti);
    start->frames = program.Frames();
    start->processor = ProcessorSeconds();
    start->clock.start();
    // The seconds become whole milliseconds: 2.5 gives 2500.
    QTimer::singleShot(static_cast<int>(options.measureSeconds * 1000), Qt::PreciseTimer, [&program, start] {
      const double seconds = static_cast<double>(start->clock.nsecsElapsed()) * 1e-9;
      const double processor = ProcessorSeconds() - start->processor;
      // Steps are runs of the Ti timer. For example, 500 runs in 2.0 s print 250.0 steps per
      // second.
      const int64_t steps = program.Timers().Runs(program.sim.kvora.Ti) - start->steps;
      const int64_t frames = program.Frames() - start->frames;
      std::printf("step timer interval: %d ms\n", program.sim.kvora.Ti.Interval());
      std::printf("steps per second: %.1f (%lld steps, %lld frames in %.2f s)\n", steps / seconds,
                  static_cast<long long>(steps), static_cast<long long>(frames), seconds);
      // Processor time covers all of the process's threads, so 3.0 s in 2.0 s prints 150.0%.
      std::printf("processor: %.2f s in %.2f s, %.1f%% of one core\n", processor, seconds, 100 * processor / seconds);
      std::printf("peak resident memory: %.1f MB\n", PeakResidentMegabytes());
      std::fflush(stdout);
      program.End();
      QCoreApplication::exit(0);
    });
  });
}

// Runs the step timer's events back to back as a scripted run does, and reports the
// memory the program holds at the end.
void MeasureSteps(Program& program, const ProgramOptions& options) {
  QTimer::singleShot(0, [&program, options] {
    LoadScenario(program, options.scenario, options.pcRate);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    const double processorAtStart = ProcessorSeconds();
    // ran is the number of steps RunSteps actually ran. Fewer than measureSteps adds the note that
    // the run ended.
    RunSteps(program, options.measureSteps, [&program, options, clock, processorAtStart](int64_t ran) {
      const double seconds = static_cast<double>(clock->nsecsElapsed()) * 1e-9;
      std::printf("steps run: %lld of %lld%s in %.2f s (%.2f s of processor)\n", static_cast<long long>(ran),
                  static_cast<long long>(options.measureSteps), ran < options.measureSteps ? " (the run ended)" : "",
                  seconds, ProcessorSeconds() - processorAtStart);
      std::printf("peak resident memory: %.1f MB\n", PeakResidentMegabytes());
      std::fflush(stdout);
      program.End();
      QCoreApplication::exit(0);
    });
  });
}

}  // namespace

// Only one mode starts. With none set, nothing is scheduled here.
void StartMeasuring(Program& program, const ProgramOptions& options, const QElapsedTimer& sinceMain) {
  if (options.measureStartup) {
    MeasureStartup(program, sinceMain);
  } else if (options.measureSeconds > 0) {
    MeasureRun(program, options);
  } else if (options.measureSteps > 0) {
    MeasureSteps(program, options);
  }
}

}  // namespace qtview
