#pragma once
// The real main window while scenarios 1, 6, 13 and 25 run a few frames each: every
// shown widget of one type that holds its text, after every frame, for tests that
// check how such widgets look in use.
#include <QTest>
#include <functional>
#include <string>

#include "qt/program.h"
#include "sim/fake_host.h"

namespace testing_support {

// Calls look(widget, "name in scenario k") for each visible W holding its text, after
// each frame; returns how many times it did.
template <class W>
int ForEachHeldWidgetWhileRunning(const std::function<void(W&, const std::string&)>& look) {
  FakeHost host;
  qtview::Program program{host};
  program.Start();
  if (!QTest::qWaitForWindowExposed(&program.KvoraView())) return 0;
  program.Timers().StopAll();
  int held = 0;
  for (int scenario : {1, 6, 13, 25}) {
    program.sim.Click(program.sim.kvora.CDp(scenario));
    for (int frame = 0; frame < 3; ++frame) {
      for (int step = 0; step < 7; ++step) program.sim.Tick(program.sim.kvora.Ti);
      program.Frame();
      for (forms::Control& control : program.sim.kvora.Controls()) {
        auto* widget = dynamic_cast<W*>(program.KvoraView().WidgetOf(control));
        if (widget == nullptr || !widget->HoldsText() || !widget->isVisible()) continue;
        ++held;
        look(*widget, control.Name() + " in scenario " + std::to_string(scenario));
      }
    }
  }
  return held;
}

}  // namespace testing_support
