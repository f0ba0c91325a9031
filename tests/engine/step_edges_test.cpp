// The velocity update: the movement error and its end event, the velocity update and the edges
// of the drawing area.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "step_fixture.h"
#include "sim/printers.h"

namespace step_testing {
namespace {

using testing_support::Hex;

// Two bodies 1000 km apart that pull each other hard enough to show an error.
void HeavyPair(StepRig& run) {
  run.Place(1, 0, 0, 0, 0, 1e-3);
  run.Place(2, 1000, 0, 0, 0, 1e-4);
}

std::string Exact(double v) {
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, result.ptr);
}

class StepEdges : public StepTest {};

TEST_F(StepEdges, MovementErrorIsThePullAgainstTheSeparation) {
  HeavyPair(*this);
  Step();
  // The velocities were 0: they are the step's accelerations now.
  const double mag = std::sqrt(m.VelY[2] * m.VelY[2] + m.VelX[2] * m.VelX[2]);
  EXPECT_EQ(m.AccelMag[2], mag);
  EXPECT_EQ(m.MoveErr[2], mag * 125.68 / 1000);
  EXPECT_EQ(m.MoveErrMax[2], m.MoveErr[2]);
  EXPECT_EQ(f.TXtimErr(2).Text().size(), std::string("000.000000000").size());
  EXPECT_EQ(f.TxMerr(2).Text(), f.TXtimErr(2).Text());
}

TEST_F(StepEdges, TheLargestErrorIsNotLowered) {
  HeavyPair(*this);
  m.MoveErrMax[1] = 1000;
  Step();
  EXPECT_EQ(m.MoveErrMax[1], 1000);
  EXPECT_EQ(f.TxMerr(1).Text(), "1000.000000000");
  EXPECT_EQ(f.TxMerr(1).ToolTipText(), "1000.00000000000000");
}

TEST_F(StepEdges, OnlyAnErrorAboveTheLimitEndsTheRun) {
  double err;
  {
    StepRig probe;
    HeavyPair(probe);
    probe.f.Chender.SetValue(0);
    ASSERT_TRUE(probe.Step());
    err = std::max(probe.m.MoveErr[1], probe.m.MoveErr[2]);
    ASSERT_GT(err, 0);
  }
  struct Case {
    int chender;
    std::string limit;
    float code;
  };
  const Case cases[] = {
      {1, Exact(err), 0},                        // equal: goes on
      {1, Exact(std::nextafter(err, 0.0)), 99},  // just below it: ends
      {0, "0", 0},                               // unticked: never
      {1, "no number", 99},                      // reads as 0
  };
  for (const Case& c : cases) {
    StepRig run;
    HeavyPair(run);
    run.f.Chender.SetValue(c.chender);
    run.f.TXender.SetText(c.limit);
    ASSERT_TRUE(run.Step());
    EXPECT_EQ(run.m.EventCode, c.code) << c.limit << " ticked " << c.chender;
  }
}

// Body 2 placed past the right edge at the scale of option k.
void PastTheRightEdge(StepRig& run, int k) {
  run.UseScale(k);
  run.Place(1, (7000 - run.m.OriginX) * run.m.KmPerTwip, (4000 - run.m.OriginY) * run.m.KmPerTwip);
  run.Place(2, (13000 - run.m.OriginX) * run.m.KmPerTwip, 0);
}

TEST_F(StepEdges, AtTheEdgeTheScaleStepsToACoarserOption) {
  struct Case {
    int before;
    int after;
    const char* caption;
  };
  const Case cases[] = {{5, 6, "1 px = 15mkm"},   {12, 4, "1 px = 150kkm"}, {0, 1, "1 px = 150km"},
                        {7, 8, "1 px = 1500mkm"}, {9, 1, "1 px = 150km"},   {15, 7, "1 px = 150mkm"}};
  for (const Case& c : cases) {
    StepRig run;
    PastTheRightEdge(run, c.before);
    std::vector<int> clicks;
    float codeDuringClick = -1;
    auto handler = run.f.OpDist.onClick;
    run.f.OpDist.onClick = [&, handler](int16_t i) {
      clicks.push_back(i);
      codeDuringClick = run.m.EventCode;
      if (handler) handler(i);
    };
    run.f.surface.PSet(15000, 11000, 0x123456);
    ASSERT_TRUE(run.Step());
    EXPECT_EQ(run.m.ScaleIndex, c.after) << c.before;
    EXPECT_EQ(run.f.OpDist(c.after).Value(), 1) << c.before;
    EXPECT_EQ(clicks, std::vector<int>{c.after}) << c.before;
    EXPECT_EQ(codeDuringClick, 55) << "the handler runs inside the pass, before the code is set";
    EXPECT_EQ(run.m.EventCode, 11) << c.before;
    EXPECT_EQ(run.f.LaChirp(1).Caption(), std::string("Distance scale has changed to \r") + c.caption) << c.before;
    EXPECT_EQ(Hex(run.f.LaChirp(1).ForeColor()), Hex(run.f.TXerr.ForeColor()));
    EXPECT_EQ(Hex(run.f.LaChirp(1).BackColor()), Hex(run.f.TXerr.BackColor()));
    EXPECT_EQ(Hex(run.f.surface.Point(15000, 11000)), Hex(0)) << "the surface is cleared";
    EXPECT_EQ(run.m.BodyOff[2], 0);
  }
}

TEST_F(StepEdges, TheNextBodyIsTestedAtTheNewScale) {
  // At option 5 body 1 is past the right edge and body 2 past the bottom edge; the
  // scale change in body 1's pass brings body 2 inside before its own pass.
  UseScale(5);
  f.OpDist(5).SetValue(1);
  Place(1, 5.5e8, 0);
  Place(2, 0, 5e8);
  ASSERT_GT(m.ScreenY[2], 9000);
  Step();
  EXPECT_EQ(m.ScaleIndex, 6);
  EXPECT_EQ(m.EventCode, 11);
  EXPECT_EQ(m.ScreenY[2], 5e8 / 1e6 + 11520 / 2.465);  // re-projected, not put back
}

TEST_F(StepEdges, AtTheCoarsestScaleTheRunLeavesTheSimulatorRange) {
  PastTheRightEdge(*this, 8);
  int clicks = 0;
  f.OpDist.onClick = [&](int16_t) { ++clicks; };
  Step();
  EXPECT_EQ(m.EventCode, 67);
  EXPECT_EQ(m.ScaleIndex, 8);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(m.ScreenX[2], 12570);
  EXPECT_EQ(m.BodyOff[2], 0);
}

TEST_F(StepEdges, AtOption16OrWithEndIfExitsTheBodyIsSwitchedOff) {
  for (int chend : {0, 1}) {
    for (int scale : {16, 3}) {
      if (chend == 0 && scale != 16) continue;
      StepRig run;
      run.f.Chend.SetValue(chend);
      PastTheRightEdge(run, scale);
      ASSERT_TRUE(run.Step());
      EXPECT_EQ(run.m.BodyOff[2], 1) << chend << " " << scale;
      EXPECT_EQ(run.m.EventCode, 66) << chend << " " << scale;
      EXPECT_EQ(run.m.ScreenX[2], 12570) << chend << " " << scale;
      EXPECT_EQ(run.m.ScaleIndex, scale);
    }
  }
}

TEST_F(StepEdges, EachEdgeHasItsTestAndItsReturnValue) {
  struct Case {
    double sx, sy;        // screen position the body reaches
    double wantX, wantY;  // where it is put back
    bool off;
  };
  const Case cases[] = {
      {2640, 0, 2640, 0, false},          // exactly on the left and top edge: inside
      {12600, 9000, 12600, 9000, false},  // exactly on the right and bottom edge: inside
      {2639.5, 4000, 2650, 4000, true},  {12600.5, 4000, 12570, 4000, true}, {5000, -0.5, 5000, 530, true},
      {5000, 9000.5, 5000, 8970, true},  {2000, -100, 2650, 530, true},  // past two edges at once: both put back
  };
  for (const Case& c : cases) {
    StepRig run;
    run.UseScale(0);  // 1 km per twip from the top left corner
    run.f.Chend.SetValue(1);
    run.Place(1, 7000, 4000);
    run.Place(2, c.sx, c.sy);
    ASSERT_TRUE(run.Step());
    EXPECT_EQ(run.m.ScreenX[2], c.wantX) << c.sx << "," << c.sy;
    EXPECT_EQ(run.m.ScreenY[2], c.wantY) << c.sx << "," << c.sy;
    EXPECT_EQ(run.m.BodyOff[2], c.off ? 1 : 0) << c.sx << "," << c.sy;
  }
}

TEST_F(StepEdges, ALaterEdgeReplacesAnEarlierErrorEvent) {
  HeavyPair(*this);
  f.Chend.SetValue(1);
  f.TXender.SetText("0");  // body 1's error ends the run ...
  UseScale(0);
  Place(1, 7000, 4000, 0, 0, 1e-3);
  Place(2, 12700, 4000, 0, 0, 1e-4);  // ... and body 2, handled after it, is at the edge
  Step();
  EXPECT_EQ(m.EventCode, 66);
}

TEST_F(StepEdges, ASwitchedOffBodyShowsNoErrorAndKeepsItsVelocity) {
  HeavyPair(*this);
  m.BodyOff[2] = 1;
  m.VelX[2] = 0.25;
  Step();
  EXPECT_EQ(m.MoveErr[2], 0);
  EXPECT_EQ(f.TXtimErr(2).Text(), "000.000000000");
  EXPECT_EQ(m.VelX[2], 0.25);
}

}  // namespace
}  // namespace step_testing
