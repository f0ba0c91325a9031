// The distance options: the km-to-screen mapping they set, the re-projection of the
// pair, the option colours and the cleared surface.
#include <gtest/gtest.h>

#include <string>

#include "engine/scales.h"
#include "forms/surface.h"
#include "sim/sim_test.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

class DistanceScaleTest : public testing_support::SimTest {
 protected:
  // Selects option k as code does, first moving off it so that the selection is a change.
  void Select(int k) {
    f.OpDist(k == 0 ? 1 : 0).SetValue(1);
    f.OpDist(k).SetValue(1);
  }
};

// The km per pixel a caption states: "1 px = 15kkm" is 15000.
double KmPerPixelOf(const std::string& caption) {
  const std::string amount = caption.substr(caption.find("= ") + 2);
  std::size_t digits = 0;
  const double number = std::stod(amount, &digits);
  const std::string unit = amount.substr(digits);
  return number * (unit == "mkm" ? 1e6 : unit == "kkm" ? 1e3 : 1);
}

struct ScaleRow {
  int k;
  const char* caption;
  double nearX, nearY;  // where km 0 lies, to two decimals
};

const ScaleRow kScaleTable[] = {
    {0, "1 px = 15km", 0, 0},
    {1, "1 px = 150km", 6918.92, 4189.09},
    {2, "1 px = 1500km", 7603.96, 4608},
    {3, "1 px = 15kkm", 7672.33, 4663.97},
    {4, "1 px = 150kkm", 7679.23, 4669.64},
    {5, "1 px = 1500kkm", 7679.92, 4673.43},
    {6, "1 px = 15mkm", 7679.99, 4673.43},
    {7, "1 px = 150mkm", 7680.00, 4673.43},
    {8, "1 px = 1500mkm", 7680.00, 4673.43},
    {9, "1 px = 30km", 3840, 2304},
    {10, "1 px = 300km", 7314.29, 4430.77},
    {11, "1 px = 3kkm", 7641.79, 4517.65},
    {12, "1 px = 30kkm", 7676.16, 4608},
    {13, "1 px = 300kkm", 7679.92, 4673.43},
    {14, "1 px = 3mkm", 7679.88, 4673.43},
    {15, "1 px = 30mkm", 7679.99, 4673.43},
    {16, "1 px = 300mkm", 7680.00, 4673.43},
};

// The scale table is the engine's own (engine/scales.h); each option applies its row
// exactly, and the row agrees with the caption the user reads and with where km 0 lies.
TEST_F(DistanceScaleTest, EveryOptionSetsItsScaleAndOrigin) {
  for (const ScaleRow& row : kScaleTable) {
    SCOPED_TRACE("option " + std::to_string(row.k));
    const engine::DistanceScale& scale = engine::kDistanceScales[row.k];
    Select(row.k);
    EXPECT_EQ(f.OpDist(row.k).Caption(), row.caption);
    EXPECT_EQ(m.ScaleIndex, row.k);
    EXPECT_EQ(m.KmPerTwip, scale.kmPerTwip);
    EXPECT_EQ(m.KmPerTwip * forms::Surface::kTwipsPerPixel, KmPerPixelOf(row.caption));
    if (row.k == 0) {
      EXPECT_EQ(m.OriginX, 0);
      EXPECT_EQ(m.OriginY, 0);
    } else {
      // Exactly the 64-bit quotients, not the rounded figures.
      EXPECT_EQ(m.OriginX, 15360 / scale.a);
      EXPECT_EQ(m.OriginY, 11520 / scale.b);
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
  EXPECT_EQ(Hex(f.surface.Point(3000, 3000)), Hex(forms::kBlack));
}

TEST_F(DistanceScaleTest, SelectingTheSelectedOptionDoesNothing) {
  Select(4);
  m.PosX[1] = 1e6;
  const double screenX = m.ScreenX[1];
  f.surface.PSet(3000, 3000, forms::kWhite);
  sim.Click(f.OpDist(4));
  EXPECT_EQ(m.ScreenX[1], screenX);
  EXPECT_EQ(Hex(f.surface.Point(3000, 3000)), Hex(forms::kWhite));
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
    EXPECT_EQ(Hex(f.OpDist(k).ForeColor()), Hex(k == 12 ? 0xABCDEFu : 0x123456u));
    EXPECT_EQ(Hex(f.OpDist(k).BackColor()), Hex(k == 12 ? 0x0A0B0Cu : 0x010203u));
  }
}

TEST_F(DistanceScaleTest, DesignPaletteHighlightsTheSelectedOption) {
  Select(5);
  EXPECT_EQ(Hex(f.OpDist(5).ForeColor()), Hex(f.Label3.ForeColor()));
  EXPECT_EQ(Hex(f.OpDist(5).BackColor()), Hex(f.FraSpin.BackColor()));
  EXPECT_EQ(Hex(f.OpDist(6).ForeColor()), Hex(f.TXperdif.ForeColor()));
  EXPECT_EQ(Hex(f.OpDist(6).BackColor()), Hex(f.TXperdif.BackColor()));
  EXPECT_NE(Hex(f.OpDist(5).BackColor()), Hex(f.OpDist(6).BackColor()));
}

TEST_F(DistanceScaleTest, IndexOutsideTheArrayChangesNothing) {
  Select(2);
  sim.engine.OpDist_Click(17);
  sim.engine.OpDist_Click(-1);
  EXPECT_EQ(m.ScaleIndex, 2);
  EXPECT_EQ(m.KmPerTwip, 100);
}

}  // namespace
