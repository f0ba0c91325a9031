// Cost of one screen frame of the main window, offscreen: the view brings the widgets
// and the canvas up to the model after the steps of one frame, and Qt paints what
// changed. At 15 ms a step a frame follows one step; at 1 ms about sixteen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <memory>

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

}  // namespace

BENCHMARK_CAPTURE(BM_Frame, scenario1, 1)->ArgName("steps")->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, scenario6, 6)->ArgName("steps")->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, scenario13, 13)->ArgName("steps")->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, scenario25, 25)->ArgName("steps")->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
