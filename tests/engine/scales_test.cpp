// The distance options: the km-to-screen mapping they set, the re-projection of the
// pair, the option colours and the cleared surface.
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_test.h"

namespace {

class DistanceScaleTest : public testing_support::SimTest {
 protected:
  // Selects option k as code does, first moving off it so that the selection is a change.
  void Select(int k) {
    f.OpDist(k == 0 ? 1 : 0).SetValue(1);
    f.OpDist(k).SetValue(1);
  }
};

struct ScaleRow {
  int k;
  const char* caption;
  double kmPerTwip;
  double a, b;          // divisors of the origin; 0 for option 0
  double nearX, nearY;  // where km 0 lies, to two decimals
};

// Each caption states 15 twips (one pixel) of the option's km per twip.
const ScaleRow kScaleTable[] = {
    {0, "1 px = 15km", 1, 0, 0, 0, 0},
    {1, "1 px = 150km", 10, 2.22, 2.75, 6918.92, 4189.09},
    {2, "1 px = 1500km", 100, 2.02, 2.5, 7603.96, 4608},
    {3, "1 px = 15kkm", 1000, 2.002, 2.47, 7672.33, 4663.97},
    {4, "1 px = 150kkm", 1e4, 2.0002, 2.467, 7679.23, 4669.64},
    {5, "1 px = 1500kkm", 1e5, 2.00002, 2.465, 7679.92, 4673.43},
    {6, "1 px = 15mkm", 1e6, 2.000002, 2.465, 7679.99, 4673.43},
    {7, "1 px = 150mkm", 1e7, 2.0000002, 2.465, 7680.00, 4673.43},
    {8, "1 px = 1500mkm", 1e8, 2.00000002, 2.465, 7680.00, 4673.43},
    {9, "1 px = 30km", 2, 4, 5, 3840, 2304},
    {10, "1 px = 300km", 20, 2.1, 2.6, 7314.29, 4430.77},
    {11, "1 px = 3kkm", 200, 2.01, 2.55, 7641.79, 4517.65},
    {12, "1 px = 30kkm", 2000, 2.001, 2.5, 7676.16, 4608},
    {13, "1 px = 300kkm", 20000, 2.00002, 2.465, 7679.92, 4673.43},
    {14, "1 px = 3mkm", 200000, 2.00003, 2.465, 7679.88, 4673.43},
    {15, "1 px = 30mkm", 2000000, 2.000003, 2.465, 7679.99, 4673.43},
    {16, "1 px = 300mkm", 20000000, 2.0000003, 2.465, 7680.00, 4673.43},
};

TEST_F(DistanceScaleTest, EveryOptionSetsItsScaleAndOrigin) {
  for (const ScaleRow& row : kScaleTable) {
    SCOPED_TRACE("option " + std::to_string(row.k));
    Select(row.k);
    EXPECT_EQ(f.OpDist(row.k).Caption(), row.caption);
    EXPECT_EQ(m.ScaleIndex, row.k);
    EXPECT_EQ(m.KmPerTwip, row.kmPerTwip);
    if (row.k == 0) {
      EXPECT_EQ(m.OriginX, 0);
      EXPECT_EQ(m.OriginY, 0);
    } else {
      // Exactly the 64-bit quotients, not the rounded figures.
      EXPECT_EQ(m.OriginX, 15360 / row.a);
      EXPECT_EQ(m.OriginY, 11520 / row.b);
    }
    EXPECT_NEAR(m.OriginX, row.nearX, 0.005);
    EXPECT_NEAR(m.OriginY, row.nearY, 0.005);
  }
}

TEST_F(DistanceScaleTest, ReprojectsOnlyThePair) {
  m.PosX = {111, 250000, -150000};
  m.PosY = {222, -40000, 60000};
  m.ScreenX[0] = 5;
  m.ScreenY[0] = 6;
  Select(3);
  EXPECT_EQ(m.ScreenX[1], 250000 / 1000.0 + 15360 / 2.002);
  EXPECT_EQ(m.ScreenY[1], -40000 / 1000.0 + 11520 / 2.47);
  EXPECT_EQ(m.ScreenX[2], -150000 / 1000.0 + 15360 / 2.002);
  EXPECT_EQ(m.ScreenY[2], 60000 / 1000.0 + 11520 / 2.47);
  EXPECT_EQ(m.ScreenX[0], 5);
  EXPECT_EQ(m.ScreenY[0], 6);
}

TEST_F(DistanceScaleTest, UserClickSelectsTheScaleAndClearsTheSurface) {
  f.surface.PSet(3000, 3000, forms::kWhite);
  sim.Click(f.OpDist(9));
  EXPECT_EQ(m.KmPerTwip, 2);
  EXPECT_EQ(m.OriginX, 3840);
  EXPECT_EQ(m.OriginY, 2304);
  EXPECT_EQ(f.surface.Point(3000, 3000), forms::kBlack);
}

TEST_F(DistanceScaleTest, SelectingTheSelectedOptionDoesNothing) {
  Select(4);
  m.PosX[1] = 1e6;
  const double screenX = m.ScreenX[1];
  f.surface.PSet(3000, 3000, forms::kWhite);
  sim.Click(f.OpDist(4));
  EXPECT_EQ(m.ScreenX[1], screenX);
  EXPECT_EQ(f.surface.Point(3000, 3000), forms::kWhite);
}

TEST_F(DistanceScaleTest, SelectedOptionTakesTheHighlightFromThePalette) {
  // The colours are read from their palette controls at every change.
  f.TXperdif.SetForeColor(0x123456);
  f.TXperdif.SetBackColor(0x010203);
  f.Label3.SetForeColor(0xABCDEF);
  f.FraSpin.SetBackColor(0x0A0B0C);
  Select(12);
  for (int k = 0; k <= 16; ++k) {
    SCOPED_TRACE("option " + std::to_string(k));
    EXPECT_EQ(f.OpDist(k).ForeColor(), k == 12 ? 0xABCDEFu : 0x123456u);
    EXPECT_EQ(f.OpDist(k).BackColor(), k == 12 ? 0x0A0B0Cu : 0x010203u);
  }
}

TEST_F(DistanceScaleTest, DesignPaletteHighlightsTheSelectedOption) {
  Select(5);
  EXPECT_EQ(f.OpDist(5).ForeColor(), f.Label3.ForeColor());
  EXPECT_EQ(f.OpDist(5).BackColor(), f.FraSpin.BackColor());
  EXPECT_EQ(f.OpDist(6).ForeColor(), f.TXperdif.ForeColor());
  EXPECT_EQ(f.OpDist(6).BackColor(), f.TXperdif.BackColor());
  EXPECT_NE(f.OpDist(5).BackColor(), f.OpDist(6).BackColor());
}

TEST_F(DistanceScaleTest, IndexOutsideTheArrayChangesNothing) {
  Select(2);
  sim.engine.OpDist_Click(17);
  sim.engine.OpDist_Click(-1);
  EXPECT_EQ(m.ScaleIndex, 2);
  EXPECT_EQ(m.KmPerTwip, 100);
}

}  // namespace
