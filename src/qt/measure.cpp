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
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "qt/program.h"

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
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  for (int n = 3; n <= 22 && fields >> field; ++n) {
    if (n != 22) continue;
    const double ticks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    return nowMs - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return -1;
}

// Watches the widgets of the main window for the first paint of any of them.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> painted) : window_(window), painted_(std::move(painted)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      seen_ = true;
      // The paint runs once this filter returns; the frame is done when the loop
      // comes round again.
      QTimer::singleShot(0, painted_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  std::function<void()> painted_;
  bool seen_ = false;
};

void MeasureStartup(Program& program, const QElapsedTimer& sinceMain) {
  auto* watcher = new FirstPaint(program.KvoraView(), [&program, sinceMain] {
    std::printf("first frame painted: %.0f ms after process start (%.0f ms after main)\n",
                MillisecondsSinceProcessStart(), static_cast<double>(sinceMain.nsecsElapsed()) * 1e-6);
    std::fflush(stdout);
    program.End();
    QCoreApplication::exit(0);
  });
  QCoreApplication::instance()->installEventFilter(watcher);
}

// Types the PC rate into its box and leaves the box, as the user does.
void TypePcRate(Program& program, double ms) {
  sim::Simulator& sim = program.sim;
  sim.Type(sim.kvora.TXt, QString::number(ms, 'g', 15).toStdString());
  sim.Focus(sim.kvora.Command1);
}

void MeasureRun(Program& program, const MeasureOptions& options) {
  struct Start {
    QElapsedTimer clock;
    int64_t steps = 0, frames = 0;
    double processor = 0;
  };
  auto start = std::make_shared<Start>();
  QTimer::singleShot(0, [&program, options, start] {
    if (options.pcRate) TypePcRate(program, *options.pcRate);
    program.sim.Click(program.sim.kvora.CDp(options.scenario));
    program.AfterInput();
    start->steps = program.Timers().Runs(program.sim.kvora.Ti);
    start->frames = program.Frames();
    start->processor = ProcessorSeconds();
    start->clock.start();
    QTimer::singleShot(static_cast<int>(options.seconds * 1000), Qt::PreciseTimer, [&program, start] {
      const double seconds = static_cast<double>(start->clock.nsecsElapsed()) * 1e-9;
      const double processor = ProcessorSeconds() - start->processor;
      const int64_t steps = program.Timers().Runs(program.sim.kvora.Ti) - start->steps;
      const int64_t frames = program.Frames() - start->frames;
      std::printf("step timer interval: %d ms\n", program.sim.kvora.Ti.Interval());
      std::printf("steps per second: %.1f (%lld steps, %lld frames in %.2f s)\n", steps / seconds,
                  static_cast<long long>(steps), static_cast<long long>(frames), seconds);
      std::printf("processor: %.2f s in %.2f s, %.1f%% of one core\n", processor, seconds, 100 * processor / seconds);
      std::printf("peak resident memory: %.1f MB\n", PeakResidentMegabytes());
      std::fflush(stdout);
      program.End();
      QCoreApplication::exit(0);
    });
  });
}

// Runs the step timer's events back to back, with a frame after every 16 of them as
// at 1 ms a step, and reports the memory the program holds at the end.
void MeasureSteps(Program& program, const MeasureOptions& options) {
  QTimer::singleShot(0, [&program, options] {
    sim::Simulator& sim = program.sim;
    if (options.pcRate) TypePcRate(program, *options.pcRate);
    sim.Click(sim.kvora.CDp(options.scenario));
    program.AfterInput();
    // The Qt timer stays out of it: the events are delivered here.
    program.Timers().StopAll();
    QElapsedTimer clock;
    clock.start();
    const double processorAtStart = ProcessorSeconds();
    int64_t ran = 0;
    for (int64_t n = 0; n < options.steps; ++n) {
      if (!sim.Tick(sim.kvora.Ti)) break;
      ++ran;
      if (ran % 16 == 0) program.Frame();
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    std::printf("steps run: %lld of %lld%s in %.2f s (%.2f s of processor)\n", static_cast<long long>(ran),
                static_cast<long long>(options.steps), ran < options.steps ? " (the run ended)" : "", seconds,
                ProcessorSeconds() - processorAtStart);
    std::printf("peak resident memory: %.1f MB\n", PeakResidentMegabytes());
    std::fflush(stdout);
    program.End();
    QCoreApplication::exit(0);
  });
}

}  // namespace

MeasureOptions ReadMeasureOptions(int argc, char** argv) {
  MeasureOptions options;
  for (int i = 1; i < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    if (name == "--measure-startup") {
      options.startup = true;
      continue;
    }
    if (i + 1 >= argc) break;
    const QString value = QString::fromLocal8Bit(argv[i + 1]);
    bool ok = false;
    if (name == "--measure-seconds") {
      const double seconds = value.toDouble(&ok);
      if (ok && seconds > 0 && seconds < 1e6) options.seconds = seconds;
      ++i;
    } else if (name == "--measure-steps") {
      const qlonglong steps = value.toLongLong(&ok);
      if (ok && steps > 0) options.steps = steps;
      ++i;
    } else if (name == "--scenario") {
      const int scenario = value.toInt(&ok);
      if (ok) options.scenario = scenario;
      ++i;
    } else if (name == "--pc-rate") {
      const double ms = value.toDouble(&ok);
      if (ok) options.pcRate = ms;
      ++i;
    }
  }
  return options;
}

void StartMeasuring(Program& program, const MeasureOptions& options, const QElapsedTimer& sinceMain) {
  if (options.startup) {
    MeasureStartup(program, sinceMain);
  } else if (options.seconds > 0) {
    MeasureRun(program, options);
  } else if (options.steps > 0) {
    MeasureSteps(program, options);
  }
}

}  // namespace qtview
