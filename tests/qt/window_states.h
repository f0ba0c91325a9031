#pragma once
// The real windows in each state a user can bring them to, one after another on one
// program: the main window at start, in runs with every panel open, with the body
// editor in "num" and in "visual" mode and after a run has ended, then the exit window.
// For tests that check whole windows in every state they can show.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "qt/program.h"
#include "sim/fake_host.h"

namespace testing_support {

// Calls look(program, "state") with the window brought up to each state in turn.
inline void ForEachWindowState(const std::function<void(qtview::Program&, const std::string&)>& look) {
  FakeHost host;
  qtview::Program program{host};
  program.Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.KvoraView()));
  program.Timers().StopAll();  // the steps below are the only ones
  designs::KvoraForm& kvora = program.sim.kvora;
  auto run = [&](int steps) {
    program.sim.Tick(kvora.Ti, steps);
    program.Frame();
  };
  auto click = [&](forms::Control& control) {
    program.sim.Click(control);
    program.Frame();
  };
  auto tick = [&](forms::Control& box) {
    if (box.Value() != 1) click(box);
  };

  look(program, "at start");
  click(kvora.CDp(13));
  run(50);
  look(program, "scenario 13 running");
  // Every panel a run can open: the spin rows, the details, the gravity delay and the
  // special-relativity indicator; and the user's time scale, which renames its check box.
  // (Scenario 31 runs at a coarse time scale, which shows the thousand-year clock.)
  for (forms::Control* box : {&kvora.ChspinD, &kvora.Chdetails, &kvora.ChDist, &kvora.Cosmos(1), &kvora.Chuser})
    tick(*box);
  run(50);
  look(program, "scenario 13 with every panel open");
  click(kvora.Chuser);  // each scenario at its own time scale again
  click(kvora.CDp(25));
  run(50);
  look(program, "scenario 25 running");
  click(kvora.Command5);
  look(program, "paused in the body editor, \"num\" mode");
  click(kvora.Opadd(1));
  look(program, "paused in the body editor, \"visual\" mode");
  click(kvora.Command5);
  click(kvora.CDp(31));
  for (int steps = 0; steps < 1000000 && kvora.Ti.Enabled(); steps += 1000) program.sim.Tick(kvora.Ti, 1000);
  program.Frame();
  EXPECT_FALSE(kvora.Ti.Enabled()) << "scenario 31 should end";
  look(program, "scenario 31 at its end");
  click(kvora.Command1);
  look(program, "the exit window");
}

}  // namespace testing_support
