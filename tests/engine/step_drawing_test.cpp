// Drawing the bodies: screen position, the dot in the track colour, the white body
// dot and the gravity-origin track under "General Relativity".
#include <cmath>

#include "step_fixture.h"
#include "sim/printers.h"

namespace step_testing {
namespace {

using testing_support::Hex;

class StepDrawing : public StepTest {
 protected:
  StepDrawing() {
    Place(1, -100000, 20000);
    Place(2, 150000, -30000);
  }
  int64_t Dot(int b) const { return f.surface.Point(m.LastDotX[b], m.LastDotY[b]); }
};

TEST_F(StepDrawing, EachBodyLeavesADotWhereItIsNow) {
  m.VelX[2] = 1000;
  Step();
  EXPECT_EQ(m.ScreenX[2], 151000 / m.KmPerTwip + m.OriginX);
  EXPECT_EQ(m.LastDotX[2], std::floor(m.ScreenX[2]));
  EXPECT_EQ(m.LastDotY[2], std::floor(m.ScreenY[2]));
  EXPECT_EQ(Hex(Dot(1)), Hex(f.LaLim(1).ForeColor()));
  EXPECT_EQ(Hex(Dot(2)), Hex(f.LaLim(2).ForeColor()));
}

TEST_F(StepDrawing, TrackColourAlternatesWithTheOrbitWhenAsked) {
  ASSERT_NE(Hex(f.LaLim(1).ForeColor()), Hex(f.LaDark(1).ForeColor()));
  struct Case {
    int chalt;
    double orbits;
    bool dark;
  };
  for (const Case& c : {Case{0, 0, false}, Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, true}, Case{1, 2, false},
                        Case{1, 3, true}}) {
    StepRig run;
    run.Place(1, -100000, 20000);
    run.Place(2, 150000, -30000);
    run.f.Chalt.SetValue(c.chalt);
    run.m.OrbitCount = c.orbits;
    ASSERT_TRUE(run.Step());
    for (int b = 1; b <= 2; ++b) {
      const forms::Color want = c.dark ? run.f.LaDark(b).ForeColor() : run.f.LaLim(b).ForeColor();
      EXPECT_EQ(Hex(run.f.surface.Point(run.m.LastDotX[b], run.m.LastDotY[b])), Hex(want))
          << "Chalt " << c.chalt << " orbits " << c.orbits << " body " << b;
    }
  }
}

TEST_F(StepDrawing, UnderGeneralRelativityTheBodyIsWhiteAndItsOriginCarriesTheTrack) {
  f.OpGD(0).SetValue(1);
  f.Chswitch.SetValue(0);
  TickGeneralRelativity();
  m.GravScreenY[1] = 3000;
  m.GravScreenY[2] = 4500;
  m.GravScreenX[1] = 6000;
  m.GravScreenX[2] = 6000;
  Step();  // the first step after a load: no origin has been drawn yet
  EXPECT_EQ(Hex(Dot(1)), Hex(f.TXTOden.ForeColor()));
  EXPECT_EQ(Hex(Dot(2)), Hex(f.TXTOden.ForeColor()));
  EXPECT_EQ(m.GravScreenX[1], 0);
  EXPECT_EQ(Hex(f.surface.Point(0, 3000)), Hex(f.LaLim(1).ForeColor()));
  EXPECT_EQ(Hex(f.surface.Point(0, 4500)), Hex(f.LaLim(2).ForeColor()));
  EXPECT_NE(Hex(f.surface.Point(6000, 3000)), Hex(f.LaLim(1).ForeColor()));
}

TEST_F(StepDrawing, AfterACompletedStepTheOriginIsNotReset) {
  m.TickStatus = "ok";
  f.OpGD(0).SetValue(1);
  f.Chswitch.SetValue(0);
  TickGeneralRelativity();
  m.GravScreenX[1] = 6000;
  m.GravScreenY[1] = 3000;
  Step();
  EXPECT_EQ(Hex(f.surface.Point(6000, 3000)), Hex(f.LaLim(1).ForeColor()));
}

TEST_F(StepDrawing, BeyondA16BitCoordinateNoDotIsDrawn) {
  f.Chend.SetValue(1);  // the edge then switches the body off instead of rescaling
  m.LastDotX[2] = 111;
  m.LastDotY[2] = 222;
  Place(2, (40000 - m.OriginX) * m.KmPerTwip, 0);
  Step();
  EXPECT_EQ(m.LastDotX[2], 111);
  EXPECT_EQ(m.LastDotY[2], 222);
  EXPECT_EQ(m.ScreenX[2], 12570);  // updated, then put back inside by the edge
  EXPECT_EQ(m.BodyOff[2], 1);
}

TEST_F(StepDrawing, TheDotIsAtTheIntegerPartTowardsMinusInfinity) {
  UseScale(0);  // 1 km per twip, km 0 at the top left corner
  f.Chend.SetValue(1);
  Place(1, -0.5, 10.5);
  Place(2, 5000, 5000);
  Step();
  EXPECT_EQ(m.LastDotX[1], -1);
  EXPECT_EQ(m.LastDotY[1], 10);
}

}  // namespace
}  // namespace step_testing
