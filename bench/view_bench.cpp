// Cost of one screen frame of the main window, offscreen: the view brings the widgets
// and the canvas up to the model after the steps of one frame, and Qt paints what
// changed. At 15 ms a step a frame follows one step; at 1 ms about sixteen. And the
// cost of a key typed into a long text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleFactory>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_pairs.h"
#include "qt/program.h"

namespace {

void BM_Frame(benchmark::State& state, int scenario) {
  const int stepsPerFrame = static_cast<int>(state.range(0));
  bench_pairs::QuietHost host;
  auto program = std::make_unique<qtview::Program>(host);
  sim::Simulator& sim = program->sim;
  // The steps are run here, between the frames; no Qt timer adds any.
  program->Timers().StopAll();
  program->Frame();
  bench_pairs::Start(sim, scenario);
  program->Frame();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < stepsPerFrame; ++i) {
      if (!sim.Tick(sim.kvora.Ti)) state.SkipWithError("the run stopped");
    }
    state.ResumeTiming();
    program->Frame();
    QApplication::processEvents();  // the paint of what changed
  }
}

// One key typed into the PC rate box that holds a text of the given length, from the
// key press to the paint of the box: it must answer within a frame however long the
// text (a line edit takes at most 32767 characters).
void BM_TypeIntoRateBox(benchmark::State& state) {
  bench_pairs::QuietHost host;
  auto program = std::make_unique<qtview::Program>(host);
  program->Timers().StopAll();
  program->Start();
  auto* box = qobject_cast<QLineEdit*>(program->KvoraView().WidgetOf(program->sim.kvora.TXt));
  box->setFocus();
  box->insert(QString(static_cast<qsizetype>(state.range(0)), '1'));  // as a paste does
  QApplication::processEvents();
  for (auto _ : state) {
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Backspace}) {  // the length stays
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_1 ? "1" : "");
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_1 ? "1" : "");
      QApplication::sendEvent(box, &press);
      QApplication::sendEvent(box, &release);
      QApplication::processEvents();
    }
  }
  state.SetItemsProcessed(2 * state.iterations());  // keys
}
BENCHMARK(BM_TypeIntoRateBox)->ArgName("length")->Arg(100)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);

// With --frames=N each runs exactly N frames from the scenario's start, so that counts
// of instructions (valgrind --tool=callgrind) compare the same frames of two builds.
void RegisterFrames(int frames) {
  for (int scenario : {1, 6, 13, 25}) {
    auto* bench = benchmark::RegisterBenchmark(("BM_Frame/scenario" + std::to_string(scenario)).c_str(),
                                               [scenario](benchmark::State& state) { BM_Frame(state, scenario); });
    bench->ArgName("steps")->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
    if (frames > 0) bench->Iterations(frames);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setQuitOnLastWindowClosed(false);
  int frames = 0;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--frames=")) {
      frames = std::max(0, std::atoi(argv[i] + 9));
    } else {
      args.push_back(argv[i]);
    }
  }
  argc = static_cast<int>(args.size());
  argv = args.data();
  RegisterFrames(frames);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
