// A run the program drives itself, and the window's picture written at its end.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "qt/program.h"
#include "qt/screenshot.h"
#include "qt/scripted_run.h"
#include "sim/fake_host.h"

namespace {

class ScriptedRun : public testing::Test {
 protected:
  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;
  std::optional<int64_t> ran;  // what RunSteps reported, once it has

  void SetUp() override { program.Start(); }
  bool StepTimerWakes() { return program.Timers().TimerOf(kvora.Ti)->isActive(); }
  void Run(int64_t steps) {
    qtview::RunSteps(program, steps, [this](int64_t n) { ran = n; });
  }
};

TEST_F(ScriptedRun, RunsExactlyTheStepsAskedWhileTheEventLoopTurns) {
  qtview::LoadScenario(program, 1, 1);  // a 1 ms step timer, which would join in if it could
  ASSERT_EQ(kvora.Ti.Interval(), 1);
  ASSERT_TRUE(StepTimerWakes());
  Run(3000);
  // The first stretch has run; the rest follow in later turns of the event loop, the
  // step timer held meanwhile.
  EXPECT_FALSE(ran.has_value());
  EXPECT_FALSE(StepTimerWakes());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran.has_value(); }, 120000));
  EXPECT_EQ(*ran, 3000);
  EXPECT_EQ(kvora.TXiterations.Text(), "3000");
  EXPECT_EQ(program.Timers().Runs(kvora.Ti), 0);
  // Then the step timer takes over.
  EXPECT_TRUE(StepTimerWakes());
}

TEST_F(ScriptedRun, StopsWhenTheRunEndsOrTheProgramDoes) {
  qtview::LoadScenario(program, 1, std::nullopt);
  kvora.Ti.SetEnabled(false);  // as at the end of a run
  Run(500);
  ASSERT_TRUE(ran.has_value());
  EXPECT_EQ(*ran, 0);

  ran.reset();
  qtview::LoadScenario(program, 1, std::nullopt);
  Run(100000);
  program.End();
  QTest::qWait(50);
  EXPECT_FALSE(ran.has_value());
  EXPECT_EQ(kvora.TXiterations.Text(), "256");  // one stretch, then nothing more
}

TEST_F(ScriptedRun, TypesTheRateBeforeTheLoadAsTheUserDoes) {
  qtview::LoadScenario(program, 4, 500);
  EXPECT_EQ(kvora.TXt.Text(), "500");
  EXPECT_EQ(kvora.Optim(1).Value(), 1);
  EXPECT_EQ(kvora.Ti.Interval(), 500);
  EXPECT_TRUE(kvora.Ti.Enabled());
}

TEST_F(ScriptedRun, ThePictureIsTheWholeWindowAsItShows) {
  qtview::LoadScenario(program, 1, std::nullopt);
  Run(300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran.has_value(); }, 120000));
  QTemporaryDir dir;
  const QString file = dir.filePath("window.png");
  ASSERT_TRUE(qtview::WriteScreenshot(program, file));
  QImage picture(file);
  ASSERT_EQ(picture.size(), QSize(1024, 768));
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
            program.KvoraView().grab().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(qtview::WriteScreenshot(program, dir.filePath("no/such/folder/window.png")));
}

}  // namespace
