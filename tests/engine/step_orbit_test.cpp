// The step driver: quadrant decision, orbit counting, periods, count read-outs and
// the pause after each orbit.
#include <string>
#include <vector>

#include "engine/readout_formats.h"
#include "forms/numbers.h"
#include "step_fixture.h"
#include "sim/printers.h"

namespace step_testing {
namespace {

using testing_support::Hex;

class StepOrbit : public StepTest {
 protected:
  StepOrbit() { Place(1, 0, 0); }
};

TEST_F(StepOrbit, QuadrantSaysWhereBody2LiesFromBody1) {
  for (int q : {1, 2, 3, 4, 2, 4, 1, 3}) {
    PutBody2In(q);
    Step();
    EXPECT_EQ(m.Quadrant, q);
    EXPECT_EQ(m.PrevQuadrant, q);
  }
}

TEST_F(StepOrbit, ATieOnEitherAxisKeepsTheQuadrant) {
  Place(2, 1000, 0);  // one horizontal line: no decision before the first
  Step();
  EXPECT_EQ(m.Quadrant, 0);
  PutBody2In(2);
  Step();
  Place(2, 0, 1000);  // one vertical line
  Step();
  EXPECT_EQ(m.Quadrant, 2);
  Place(2, -1000, 0);
  Step();
  EXPECT_EQ(m.Quadrant, 2);
}

TEST_F(StepOrbit, OnlyTheStepFromQuadrant4To1CompletesAnOrbit) {
  struct Case {
    const char* name;
    std::vector<int> quadrants;
    double orbits;
  };
  const Case cases[] = {
      {"anticlockwise, two turns", {1, 2, 3, 4, 1, 2, 3, 4, 1}, 2},
      {"anticlockwise, stopping in quadrant 4", {1, 2, 3, 4}, 0},
      {"clockwise never counts", {1, 4, 3, 2, 1, 4, 3, 2, 1}, 0},
      {"a jump from 4 over 1 to 2", {1, 2, 3, 4, 2}, 0},
      {"a jump from 3 to 1", {1, 2, 3, 1}, 0},
      {"staying in 4 for several steps", {2, 3, 4, 4, 4, 1}, 1},
  };
  for (const Case& c : cases) {
    StepRig run;  // a clean run per case
    run.Place(1, 0, 0);
    for (int q : c.quadrants) {
      run.PutBody2In(q);
      ASSERT_TRUE(run.Step()) << c.name;
    }
    EXPECT_EQ(run.m.OrbitCount, c.orbits) << c.name;
    EXPECT_EQ(run.f.TXlaps.Text(), forms::NumText(c.orbits)) << c.name;
  }
}

TEST_F(StepOrbit, CountsTheStepsAndShowsThem) {
  Place(2, 1000, 0);
  Steps(3);
  EXPECT_EQ(m.Iterations, 3);
  EXPECT_EQ(f.TXiterations.Text(), "3");
  EXPECT_EQ(f.TXlaps.Text(), "0");
}

TEST_F(StepOrbit, QuarterIndicatorFollowsTheQuadrant) {
  for (int q : {1, 2, 3, 4}) {
    PutBody2In(q);
    Step();
    const forms::Color c = static_cast<forms::Color>(45 * q + 70);
    EXPECT_EQ(f.LaQuart.Height(), 50 * q) << q;
    EXPECT_EQ(Hex(f.LaQuart.BackColor()), Hex((c << 16) | (c << 8))) << q;
  }
  EXPECT_EQ(Hex(f.LaQuart.BackColor()), Hex(0xFAFA00u));  // quadrant 4: red and green 250
}

TEST_F(StepOrbit, StepsPerOrbitAreCountedInQuarters) {
  PutBody2In(1);
  Step();  // first decision: 0 -> 1 gives no quarter yet
  EXPECT_EQ(f.TXcalorb.Text(), "n/a");
  Steps(4);  // still quadrant 1: the read-out is not rewritten
  f.TXcalorb.SetText("kept");
  Steps(1);
  EXPECT_EQ(f.TXcalorb.Text(), "kept");

  PutBody2In(2);
  Step();  // step 7 in quadrant 2: a quarter done, Int(7 / 0.25)
  EXPECT_EQ(f.TXcalorb.Text(), "28");
  PutBody2In(3);
  Steps(2);  // step 8: Int(8 / 0.5)
  EXPECT_EQ(f.TXcalorb.Text(), "16");
  PutBody2In(4);
  Step();  // step 10: Int(10 / 0.75)
  EXPECT_EQ(f.TXcalorb.Text(), "13");
  PutBody2In(1);
  Step();  // step 11 completes orbit 1: the average steps per orbit
  EXPECT_EQ(f.TXcalorb.Text(), "11");
}

TEST_F(StepOrbit, PeriodsOfCompletedOrbits) {
  f.OpAnnual(0).SetValue(1);  // show the last period
  Walk({1, 2, 3, 4});
  m.ElapsedDays = 27.321661;
  m.ElapsedYears = 0.0748;
  Walk({1});
  EXPECT_EQ(m.PeriodDaysLast, "27.32166100");
  EXPECT_EQ(m.PeriodYearsLast, "0.07480000");
  EXPECT_EQ(f.TXdayFreq.Text(), "27.32166100");
  EXPECT_EQ(f.TXyearFreq.Text(), "0.07480000");
  EXPECT_EQ(m.OrbitStartDays, 27.321661);

  f.OpAnnual(1).SetValue(1);  // show the average
  Walk({2, 3, 4});
  m.ElapsedDays = 54.7;
  m.ElapsedYears = 0.15;
  Walk({1});
  EXPECT_EQ(m.PeriodDaysLast, engine::readouts::DaysOrYears(54.7 - 27.321661));
  EXPECT_EQ(m.PeriodDaysAvg, engine::readouts::DaysOrYears((27.321661 + (54.7 - 27.321661)) / 2));
  EXPECT_EQ(m.PeriodYearsAvg, "0.07500000");
  EXPECT_EQ(f.TXdayFreq.Text(), m.PeriodDaysAvg);
  EXPECT_EQ(f.TXyearFreq.Text(), "0.07500000");
}

TEST_F(StepOrbit, FirstHalfOrbitShowsTheElapsedTimeLastShown) {
  f.OpAnnual(2).SetValue(1);
  Walk({1, 2});
  // What the clock showed at the end of the previous step.
  f.Laday.SetCaption("13.66083050");
  f.LaYears.SetCaption("0.03740000");
  Walk({3});
  EXPECT_EQ(m.PeriodDaysHalf, "13.66083050");
  EXPECT_EQ(m.PeriodYearsHalf, "0.03740000");
  EXPECT_EQ(f.TXdayFreq.Text(), "13.66083050");
  EXPECT_EQ(f.TXyearFreq.Text(), "0.03740000");

  // Only during the first orbit.
  Walk({4, 1, 2});
  f.Laday.SetCaption("40.98249150");
  Walk({3});
  EXPECT_EQ(m.PeriodDaysHalf, "13.66083050");
}

class StepPause : public StepOrbit {
 protected:
  int presses = 0;
  StepPause() {
    f.Command5.onClick = [this] { ++presses; };
  }
};

TEST_F(StepPause, PausesAtTheOrbitAndEndsTheStepAtOnce) {
  f.ChOrbit.SetValue(1);
  Walk({1, 2, 3, 4});
  const double histIndex = m.HistIndex;
  PutBody2In(1);
  m.VelX[2] = 5;  // would move in a full step
  ASSERT_TRUE(Step());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(m.PauseAtOrbit, 2);
  EXPECT_EQ(m.Iterations, 5);         // counted itself
  EXPECT_EQ(f.TXlaps.Text(), "1");    // and its read-outs
  EXPECT_EQ(m.HistIndex, histIndex);  // but no history row,
  EXPECT_EQ(m.PosX[2], 1000);         // no move,
  EXPECT_EQ(m.TickStatus, "ok");      // and the status of the previous step
  EXPECT_EQ(m.PrevQuadrant, 1);

  Walk({2, 3, 4, 1});
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(m.PauseAtOrbit, 3);
}

TEST_F(StepPause, ThePausingStepLeavesTheClockAndTheStatus) {
  f.ChOrbit.SetValue(1);
  Walk({1, 2, 3, 4});
  m.TickStatus.clear();  // as a resumed pause leaves it
  const double frac = m.ElapsedFrac, secs = m.ElapsedSecs, days = m.ElapsedDays;
  ASSERT_GT(frac, 0);
  Walk({1});
  ASSERT_EQ(presses, 1);
  EXPECT_EQ(m.ElapsedFrac, frac);
  EXPECT_EQ(m.ElapsedSecs, secs);
  EXPECT_EQ(m.ElapsedDays, days);
  EXPECT_EQ(m.TickStatus, "");
  Walk({2});  // the next full step advances the clock and completes
  EXPECT_EQ(m.ElapsedFrac, frac + m.TimeStep);
  EXPECT_EQ(m.TickStatus, "ok");
}

TEST_F(StepPause, TickedWhileTheCountEqualsThePauseMarkPausesAtOnce) {
  Walk({1, 2, 3, 4, 1, 2});
  ASSERT_EQ(m.OrbitCount, 1);
  f.ChOrbit.SetValue(1);
  Walk({2});  // mid-orbit: the count 1 equals PauseAtOrbit 1
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(m.PauseAtOrbit, 2);
}

TEST_F(StepPause, TickedOnceTheCountIsAboveThePauseMarkNeverPauses) {
  Walk({1, 2, 3, 4, 1, 2, 3, 4, 1});
  ASSERT_EQ(m.OrbitCount, 2);
  f.ChOrbit.SetValue(1);
  Walk({2, 3, 4, 1, 2, 3, 4, 1});
  EXPECT_EQ(m.OrbitCount, 4);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(m.PauseAtOrbit, 1);
}

TEST_F(StepOrbit, AutoClearEmptiesTheSurfaceAtEachOrbitUnlessPausing) {
  const double x = 15000, y = 11000;  // far from the pair
  f.CHac.SetValue(1);
  Walk({1, 2, 3, 4});
  f.surface.PSet(x, y, 0x123456);
  Walk({1});
  EXPECT_EQ(Hex(f.surface.Point(x, y)), Hex(0));

  f.ChOrbit.SetValue(1);
  f.CHac.SetValue(1);  // ticking "Pause after each orbit" unticks it
  f.Command5.onClick = [] {};
  Walk({2, 3, 4});
  f.surface.PSet(x, y, 0x123456);
  Walk({1});
  EXPECT_EQ(Hex(f.surface.Point(x, y)), Hex(0x123456));
}

}  // namespace
}  // namespace step_testing
