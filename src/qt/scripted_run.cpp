#include "qt/scripted_run.h"

#include <QString>
#include <QTimer>
#include <memory>

#include "qt/program.h"

namespace qtview {

namespace {

// Between two turns of the event loop: a few milliseconds of steps.
constexpr int64_t kStepsPerTurn = 256;

struct StepsToRun {
  Program& program;
  int64_t wanted;
  std::function<void(int64_t)> done;
  int64_t ran = 0;
};

void RunStretch(const std::shared_ptr<StepsToRun>& run) {
  Program& program = run->program;
  if (program.Ended()) return;
  sim::Simulator& sim = program.sim;
  for (int64_t n = 0; n < kStepsPerTurn; ++n) {
    if (run->ran >= run->wanted || !sim.Tick(sim.kvora.Ti)) {
      program.HoldControls(false);  // every text as the last step left it
      program.Timers().Hold(false);
      run->done(run->ran);
      return;
    }
    ++run->ran;
  }
  program.Frame();  // the dots so far
  // Queued on the window, so that a program taken down meanwhile drops it.
  QTimer::singleShot(0, &program.KvoraView(), [run] { RunStretch(run); });
}

}  // namespace

void LoadScenario(Program& program, int scenario, std::optional<int> pcRateMs) {
  sim::Simulator& sim = program.sim;
  if (pcRateMs) {
    sim.Type(sim.kvora.TXt, QString::number(*pcRateMs).toStdString());
    sim.Focus(sim.kvora.Command1);
  }
  sim.Click(sim.kvora.CDp(scenario));
  program.AfterInput();
}

void RunSteps(Program& program, int64_t steps, std::function<void(int64_t ran)> done) {
  program.Timers().Hold(true);
  program.HoldControls(true);
  RunStretch(std::make_shared<StepsToRun>(StepsToRun{program, steps, std::move(done)}));
}

}  // namespace qtview
