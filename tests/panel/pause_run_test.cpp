// Pause and resume around real steps: a pause pair leaves the run as if it had never
// paused, and "Pause" after an end event runs exactly one more step.
#include <initializer_list>
#include <string>

#include "engine/step_fixture.h"
#include "panel_fixture.h"

namespace panel_testing {
namespace {

// A pair placed in code on the 1 px = 1500 km scale at time option 0, the step timer
// on, as a scenario load and run start leave it, with "Pause" on the screen.
struct StepRun : step_testing::StepRig {
  StepRun() {
    m.BodyType = {0, 1, 2, 3, 3, 3, 3, 3, 3, 3};
    f.Command5.SetVisible(true);
  }

  void PlaceOrbitingPair() {
    Place(1, -50000, 0, 0, -5, 1);
    Place(2, 50000, 0, 0, 10, 0.5);
  }

  void Pause() { sim.Click(f.Command5); }
};

class RunWithSteps : public ::testing::Test, public StepRun {};

TEST_F(RunWithSteps, PauseAndPauseAgainContinuesWithoutAJump) {
  // The same pair run straight through, in a second simulator.
  StepRun straight;
  straight.PlaceOrbitingPair();
  straight.Steps(40);

  PlaceOrbitingPair();
  Steps(25);
  Pause();
  EXPECT_FALSE(sim.Tick(f.Ti)) << "no step while paused";
  Pause();
  Steps(15);

  EXPECT_EQ(m.Iterations, straight.m.Iterations);
  EXPECT_EQ(m.ElapsedSecs, straight.m.ElapsedSecs);
  EXPECT_EQ(m.ElapsedFrac, straight.m.ElapsedFrac);
  EXPECT_EQ(m.HistIndex, straight.m.HistIndex);
  for (int b = 1; b <= 2; ++b) {
    EXPECT_EQ(m.PosX[b], straight.m.PosX[b]) << b;
    EXPECT_EQ(m.PosY[b], straight.m.PosY[b]) << b;
    EXPECT_EQ(m.VelX[b], straight.m.VelX[b]) << b;
    EXPECT_EQ(m.VelY[b], straight.m.VelY[b]) << b;
    EXPECT_EQ(m.ScreenX[b], straight.m.ScreenX[b]) << b;
    EXPECT_EQ(m.ScreenY[b], straight.m.ScreenY[b]) << b;
  }
  EXPECT_EQ(f.TXiterations.Text(), straight.f.TXiterations.Text());
  EXPECT_EQ(f.TXapart.Text(), straight.f.TXapart.Text());
}

TEST_F(RunWithSteps, EachCompletedOrbitOpensTheEditor) {
  // Massless bodies walked through the quadrants by hand: 1 right and above body 1,
  // 2 left and above, 3 left and below, 4 right and below.
  auto walk = [&](std::initializer_list<int> quadrants) {
    for (int q : quadrants) {
      const double dx = (q == 1 || q == 4) ? 1000 : -1000;
      const double dy = (q == 1 || q == 2) ? -1000 : 1000;
      Place(2, dx, dy, 0, 0, 0);
      ASSERT_TRUE(sim.Tick(f.Ti));
    }
  };
  Place(1, 0, 0, 0, 0, 0);
  f.ChOrbit.SetValue(1);

  walk({1, 2, 3, 4, 1});  // the orbit completes in the last step, which presses "Pause"
  EXPECT_EQ(m.OrbitCount, 1);
  EXPECT_FALSE(f.Ti.Enabled());
  EXPECT_TRUE(f.TXTOden.Visible());
  EXPECT_EQ(f.TXTOden.Text(), "1");
  EXPECT_EQ(f.Opadd(0).Value(), 1);
  EXPECT_EQ(m.TickStatus, "") << "the step ended at once";
  EXPECT_EQ(m.PauseAtOrbit, 2);

  Pause();
  walk({2, 3, 4, 1});
  EXPECT_EQ(m.OrbitCount, 2);
  EXPECT_FALSE(f.Ti.Enabled()) << "the next orbit pauses again";
  EXPECT_TRUE(f.TXTOden.Visible());
}

TEST_F(RunWithSteps, PauseAfterAnEndEventRunsExactlyOneMoreStep) {
  // The Earth and the Moon touching, with "End if objects collide" ticked: the first
  // step ends the run on impact.
  f.TXrad(1).SetText("6378");
  f.TXrad(2).SetText("2440");
  Place(1, 0, 0, 0, 0, 3.003344E-06);
  Place(2, 4409, 0, 0, 0, 3.67511E-08);
  f.ChHit.SetValue(1);

  ASSERT_TRUE(sim.Tick(f.Ti));
  ASSERT_EQ(m.EventCode, 77);
  ASSERT_FALSE(f.Ti.Enabled()) << "the clock ended the run";
  const std::string message = f.LaChirp(1).Caption();
  const double iterations = m.Iterations;

  f.LaChirp(1).SetCaption("Scenario information may appear here.");
  Pause();
  EXPECT_TRUE(f.Ti.Enabled());
  EXPECT_FALSE(f.TXTOden.Visible()) << "resuming, not opening the editor";
  EXPECT_EQ(m.TickStatus, "");

  EXPECT_EQ(sim.Tick(f.Ti, 5), 1);
  EXPECT_EQ(m.Iterations, iterations + 1);
  EXPECT_FALSE(f.Ti.Enabled());
  EXPECT_EQ(m.EventCode, 77);
  EXPECT_EQ(f.LaChirp(1).Caption(), message);
}

}  // namespace
}  // namespace panel_testing
