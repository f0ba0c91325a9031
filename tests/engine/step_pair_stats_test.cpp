// The pair statistics: separation, the extremes of the orbit and the run, and the
// distance read-outs in exact or simplified form.
#include <string>

#include "step_fixture.h"

namespace step_testing {
namespace {

// Fixture for the pair statistics with scale option 8. Apart puts body 1 at the origin, so
// PairDist is exactly r.
class StepPairStats : public StepTest {
 protected:
  StepPairStats() { UseScale(8); }

  // Bodies r km apart on one horizontal line, massless and at rest.
  void Apart(double r) {
    Place(1, 0, 0);
    Place(2, r, 0);
  }
};

// Each case checks the separation read-out. With ChNum 0 the text is the whole-km part,
// zero-padded to four digits (500 gives "0500"). With ChNum 1, values from 100000 up become kkm or
// mkm (384400.7 gives " 384 kkm"), while 99999.9 stays "99999". The tooltip always keeps the full
// value.
TEST_F(StepPairStats, SeparationReadouts) {
  struct Case {
    double r;
    int chNum;
    const char* text;
    const char* tip;
  };
  const Case cases[] = {
      {384400.7, 0, "384400", " 384400.7 km"},
      {384400.7, 1, " 384 kkm", " 384400.7 km"},
      {152098232.25, 1, " 152 mkm", " 152098232.25 km"},
      {152098232.25, 0, "152098232", " 152098232.25 km"},
      {99999.9, 1, "99999", " 99999.9 km"},
      {99999.9, 0, "99999", " 99999.9 km"},
      {500, 0, "0500", " 500 km"},
      {100000, 1, " 100 kkm", " 100000 km"},
      {10000000, 1, " 10 mkm", " 10000000 km"},
  };
  for (const Case& c : cases) {
    // A fresh rig per case keeps extremes from earlier cases out of this one. The rig does not run
    // the fixture constructor, so it sets scale 8 itself.
    StepRig run;
    run.UseScale(8);
    run.f.ChNum.SetValue(c.chNum);
    run.Place(1, 0, 0);
    run.Place(2, c.r, 0);
    run.StartStatistics();
    ASSERT_TRUE(run.Step());
    EXPECT_EQ(run.m.PairDist, c.r) << c.r;
    EXPECT_EQ(run.f.TXapart.Text(), c.text) << c.r << " ChNum " << c.chNum;
    EXPECT_EQ(run.f.TXapart.ToolTipText(), c.tip) << c.r;
  }
}

TEST_F(StepPairStats, RunExtremesAndTheirPercentage) {
  Apart(150000000);
  // The orbit extremes equal the separation, so only the run extremes change the read-outs here.
  m.OrbitMin = m.OrbitMax = 150000000;
  m.TotalMin = 147098290.5;
  m.TotalMax = 152098232.25;
  Step();
  // 147098290.5 / 152098232.25 * 100000 is about 96712.7, truncated to 96712, giving 3.288
  // percent, shown as "03.288".
  EXPECT_EQ(m.TotalPerDif, 100 - 96712.0 / 1000);
  EXPECT_EQ(f.TXperdif.Text(), "03.288");
  EXPECT_EQ(f.TxTmin.Text(), "147098290");
  EXPECT_EQ(f.TxTmin.ToolTipText(), "147098290.5");
  EXPECT_EQ(f.TxTmax.Text(), "152098232");
  EXPECT_EQ(f.TxTmax.ToolTipText(), "152098232.25");
  EXPECT_EQ(f.TXdif.Text(), "4999941");
  EXPECT_EQ(f.TXdif.ToolTipText(), "4999941.75");
  EXPECT_EQ(m.TotalDif, 152098232.25 - 147098290.5);

  // With ChNum 1 the texts are simplified (4999941.75 gives " 4999 kkm").
  f.ChNum.SetValue(1);
  Step();
  EXPECT_EQ(f.TxTmin.Text(), " 147 mkm");
  EXPECT_EQ(f.TxTmax.Text(), " 152 mkm");
  EXPECT_EQ(f.TXdif.Text(), " 4999 kkm");
  EXPECT_EQ(f.TxTmin.ToolTipText(), "147098290.5");  // the tooltip keeps the full value
}

// The difference is simplified even though the separation, at 5000, is still shown in whole km.
TEST_F(StepPairStats, TheDifferenceIsSimplifiedWhateverTheSeparation) {
  f.ChNum.SetValue(1);
  Apart(5000);
  m.OrbitMin = m.OrbitMax = 5000;
  m.TotalMin = 4000;
  m.TotalMax = 604000;
  Step();
  EXPECT_EQ(f.TXdif.Text(), " 600 kkm");
  EXPECT_EQ(f.TXapart.Text(), "5000");
  m.TotalMax = 25004000;
  Step();
  EXPECT_EQ(f.TXdif.Text(), " 25 mkm");
}

TEST_F(StepPairStats, OrbitExtremesFollowTheSeparation) {
  // A separation of 1000, below the stored 1200, lowers OrbitMin only.
  Apart(1000);
  m.OrbitMin = m.OrbitMax = m.TotalMin = m.TotalMax = 1200;
  Step();
  EXPECT_EQ(m.OrbitMin, 1000);
  EXPECT_EQ(m.OrbitMax, 1200);
  EXPECT_EQ(f.TXmin.Text(), "1000");
  EXPECT_EQ(f.TXmin.ToolTipText(), " 1000 km");
  EXPECT_EQ(f.TXmax.Text(), "1200");
  EXPECT_EQ(f.TXperOdif.Text(), "16.667");  // 100 - Int(83333.3) / 1000, truncated
  // 1300.5 raises the orbit and run maxima together.
  Apart(1300.5);
  Step();
  EXPECT_EQ(m.OrbitMax, 1300.5);
  EXPECT_EQ(m.TotalMax, 1300.5);
  EXPECT_EQ(f.TXmax.ToolTipText(), " 1300.5 km");
}

TEST_F(StepPairStats, AfterACompletedOrbitTheTrackersStartAgain) {
  // The drift log re-arms the orbit pair as an orbit completes: max into min, max 0.
  Apart(2000);
  m.OrbitMin = 2500;  // the previous orbit's maximum
  m.OrbitMax = 0;
  m.TotalMin = 1000;
  m.TotalMax = 2500;
  // Separation 2000 replaces both the re-armed maximum 0 and the minimum 2500, so the orbit spread
  // is 0.
  Step();
  EXPECT_EQ(f.TXmax.Text(), "2000");
  EXPECT_EQ(f.TXmin.Text(), "2000");
  EXPECT_EQ(f.TXperOdif.Text(), "00.000");
}

// Zero separation with OrbitMax 0 must give a percentage of 0, and the distance shows as "0000".
TEST_F(StepPairStats, BothBodiesAtOnePointShowZeroPercent) {
  Apart(0);
  m.OrbitMin = 2500;
  m.OrbitMax = 0;  // as re-armed in the step that completes an orbit
  m.TotalMin = 1000;
  m.TotalMax = 2500;
  Step();
  EXPECT_EQ(m.OrbitMax, 0);
  EXPECT_EQ(m.OrbitPerDif, 0);
  EXPECT_EQ(f.TXperOdif.Text(), "00.000");
  EXPECT_EQ(f.TXapart.Text(), "0000");
}

TEST_F(StepPairStats, NothingChangesWhileABodyIsOff) {
  Apart(384400.7);
  StartStatistics();
  Step();
  // While body 1 is off, moving body 2 leaves PairDist, OrbitMin and the read-out at the first
  // step's values.
  m.BodyOff[1] = 1;
  Apart(1000);
  Step();
  EXPECT_EQ(m.PairDist, 384400.7);
  EXPECT_EQ(m.OrbitMin, 384400.7);
  EXPECT_EQ(f.TXapart.Text(), "384400");
}

}  // namespace
}  // namespace step_testing
