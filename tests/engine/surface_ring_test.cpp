// The surface ring: caps of the point and layer counts, the Auto size test, the
// erase of the previous ring, the spin advance and where the points land.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

// The fixture gives body 2 this ring colour, so CountPixels(kRingColor) counts only ring points
// and nothing else on the cleared surface.
constexpr forms::Color kRingColor = 0x40C0FF;

// Every test starts from the same ring: body 2 centred at (7000, 5000) twips, no spin, 12 points,
// one layer, Auto off and an empty surface.
class SurfaceRing : public ::testing::Test {
 protected:
  SurfaceRing() {
    // 10 km per twip; a 5000 km body has a ring of 500 twips around (7000, 5000).
    sim.state.KmPerTwip = 10;
    sim.state.ScreenX[2] = 7000;
    sim.state.ScreenY[2] = 5000;
    sim.state.SpinAngle[2] = 0;
    sim.state.SpinRate[2] = 0;
    // The radius is read in km from the text box, and the engine divides it by KmPerTwip: 5000 /
    // 10 gives 500 twips.
    sim.kvora.TXrad(2).SetText("5000");
    sim.kvora.TXvolight(2).SetForeColor(kRingColor);
    // Text3 holds the point count and Text6 the layer count, both read as text on each call.
    sim.kvora.Text3.SetText("12");
    sim.kvora.Text6.SetText("1");
    // Auto must be off here, or the size test could skip small rings in tests that do not ask for
    // it.
    if (sim.kvora.Chauto.Value() != 0) sim.kvora.Chauto.SetValue(0);
    sim.kvora.surface.Cls();
  }

  // Scans the surface in pixels and counts exact colour matches, so 12 points show as 12 only when
  // each lands on its own pixel.
  int CountPixels(forms::Color color) const {
    int n = 0;
    for (int y = 0; y < forms::Surface::kHeightPx; ++y)
      for (int x = 0; x < forms::Surface::kWidthPx; ++x) n += sim.kvora.surface.Pixel(x, y) == color;
    return n;
  }

  testing_support::FakeHost host;
  sim::Simulator sim{host};
};

// Point i of 12 sits at i/12 of a turn, with x = centre + r·sin and y = centre + r·cos. Point 12
// at 2π gives (7000, 5500), and point 3 at π/2 gives (7500, 5000).
TEST_F(SurfaceRing, TwelvePointsOnTheRingStartingBelowTheCentre) {
  sim.engine.DrawSurfaceRing(2);
  EXPECT_EQ(CountPixels(kRingColor), 12);
  // The last point lies a full turn round: straight below the centre; a quarter turn
  // lies to its right, as screen y grows downwards.
  EXPECT_NEAR(sim.state.SurfX[2][12][0], 7000, 1e-9);
  EXPECT_NEAR(sim.state.SurfY[2][12][0], 5500, 1e-9);
  EXPECT_NEAR(sim.state.SurfX[2][3][0], 7500, 1e-9);
  EXPECT_NEAR(sim.state.SurfY[2][3][0], 5000, 1e-9);
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7000, 5500)), Hex(kRingColor));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7500, 5000)), Hex(kRingColor));
  EXPECT_EQ(sim.state.SurfX[2][13][0], 0);  // beyond the point count: untouched
  EXPECT_DOUBLE_EQ(sim.state.ScreenRadius, 500);
  EXPECT_DOUBLE_EQ(sim.state.SurfPoints, 12);
}

// The second call erases the stored pixels before it draws. It adds SpinRate to SpinAngle before
// placing the points, so the new point 12 lies at 2π + 0.25.
TEST_F(SurfaceRing, NextCallErasesTheOldRingAndTurnsIt) {
  sim.engine.DrawSurfaceRing(2);
  sim.state.ScreenX[2] = 9000;  // the body moved
  sim.state.SpinRate[2] = 0.25;
  sim.engine.DrawSurfaceRing(2);
  // Still 12 and not 24, because the ring at x 7000 was erased.
  EXPECT_EQ(CountPixels(kRingColor), 12);
  EXPECT_NE(Hex(sim.kvora.surface.Point(7000, 5500)), Hex(kRingColor));
  EXPECT_DOUBLE_EQ(sim.state.SpinAngle[2], 0.25);
  const double angle = sim.state.TwoPi + 0.25;  // point 12: a full turn plus the spin
  EXPECT_NEAR(sim.state.SurfX[2][12][0], 500 * std::sin(angle) + 9000, 1e-9);
  EXPECT_NEAR(sim.state.SurfY[2][12][0], 500 * std::cos(angle) + 5000, 1e-9);
}

// Text3 is set to 40 before the wrapper is installed, so only the engine's write of the cap is
// counted. The wrapper still calls the panel's own handler.
TEST_F(SurfaceRing, MoreThan32PointsAreCappedThroughTheTextBox) {
  int changes = 0;
  auto panelHandler = sim.kvora.Text3.onChange;
  sim.kvora.Text3.SetText("40");
  sim.kvora.Text3.onChange = [&] {
    ++changes;
    if (panelHandler) panelHandler();
  };
  sim.kvora.TXrad(2).SetText("30000");  // 3000 twips: 32 separate pixels
  sim.engine.DrawSurfaceRing(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sim.kvora.Text3.Text(), "32");
  EXPECT_DOUBLE_EQ(sim.state.SurfPoints, 32);
  EXPECT_EQ(CountPixels(kRingColor), 32);
  // The 32nd point is written, so the cap is 32 inclusive.
  EXPECT_NE(sim.state.SurfY[2][32][0], 0);
}

// Layer L has radius r·(1 − L/10), so 500, 450, … down to 250 twips. Each layer adds 12 separate
// pixels, which gives 72 in all.
TEST_F(SurfaceRing, NineLayersAreCappedAtSixShrinkingByATenth) {
  sim.kvora.Text6.SetText("9");
  sim.engine.DrawSurfaceRing(2);
  EXPECT_EQ(sim.kvora.Text6.Text(), "6");
  const double factors[] = {1, 0.9, 0.8, 0.7, 0.6, 0.5};
  for (int layer = 0; layer < 6; ++layer) {
    SCOPED_TRACE(layer);
    EXPECT_NEAR(sim.state.SurfY[2][12][layer] - 5000, 500 * factors[layer], 1e-9);
  }
  EXPECT_EQ(sim.state.SurfY[2][12][6], 0);
  EXPECT_EQ(CountPixels(kRingColor), 6 * 12);
}

// Both "0" and "none" give no layers, yet the spin still advances: 1 + 0.5 = 1.5.
TEST_F(SurfaceRing, NoLayersDrawNothingButTheAngleAdvances) {
  for (const char* text : {"0", "none"}) {
    SCOPED_TRACE(text);
    sim.kvora.Text6.SetText(text);
    sim.state.SpinAngle[2] = 1;
    sim.state.SpinRate[2] = 0.5;
    sim.engine.DrawSurfaceRing(2);
    EXPECT_EQ(CountPixels(kRingColor), 0);
    EXPECT_DOUBLE_EQ(sim.state.SpinAngle[2], 1.5);
  }
}

// A radius of 50 twips is under the Auto limit. The call then returns before the spin advance, so
// the angle stays at 0.
TEST_F(SurfaceRing, AutoSkipsRingsSmallerThanFourPixels) {
  sim.kvora.TXrad(2).SetText("500");  // 50 twips at 10 km per twip
  sim.state.SpinRate[2] = 0.5;
  sim.kvora.Chauto.SetValue(1);
  sim.engine.DrawSurfaceRing(2);
  EXPECT_EQ(CountPixels(kRingColor), 0);
  EXPECT_EQ(sim.state.SpinAngle[2], 0);

  sim.kvora.Chauto.SetValue(0);
  sim.engine.DrawSurfaceRing(2);
  EXPECT_GT(CountPixels(kRingColor), 0);
  EXPECT_DOUBLE_EQ(sim.state.SpinAngle[2], 0.5);
}

TEST_F(SurfaceRing, AutoDrawsARingOfExactlyFourPixels) {
  sim.kvora.Chauto.SetValue(1);
  const struct {
    const char* radiusKm;  // at 10 km per twip
    bool drawn;
  } cases[] = {{"599", false}, {"600", true}, {"601", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radiusKm);
    sim.kvora.surface.Cls();
    sim.state.SpinAngle[2] = 0;
    sim.state.SpinRate[2] = 0.5;
    sim.kvora.TXrad(2).SetText(c.radiusKm);
    sim.engine.DrawSurfaceRing(2);
    EXPECT_EQ(CountPixels(kRingColor) > 0, c.drawn);
    EXPECT_EQ(sim.state.SpinAngle[2], c.drawn ? 0.5 : 0);
  }
}

// The count is rounded half to even: 6.5 goes to 6, 2.5 to 2 and 3.5 to 4. Only a rounded value
// above six is rewritten, so 6.6 becomes "6" and -3 keeps its text with no layers.
TEST_F(SurfaceRing, LayerCountIsRoundedBeforeItIsCapped) {
  const struct {
    const char* typed;
    int layers;
    const char* textAfter;  // rewritten only when the rounded count exceeds six
  } cases[] = {{"6.4", 6, "6.4"}, {"6.5", 6, "6.5"}, {"6.6", 6, "6"}, {"2.5", 2, "2.5"},
               {"3.5", 4, "3.5"}, {"1e9", 6, "6"},   {"-3", 0, "-3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clearing slot 2's history stops layers left by the previous case from passing as drawn.
    sim.state.SurfY[2] = {};
    sim.kvora.Text6.SetText(c.typed);
    sim.engine.DrawSurfaceRing(2);
    EXPECT_EQ(sim.kvora.Text6.Text(), c.textAfter);
    for (int layer = 0; layer <= 6; ++layer)
      EXPECT_EQ(sim.state.SurfY[2][12][layer] != 0, layer < c.layers) << "layer " << layer;
  }
}

// A count of 12.5 still draws 12 points, spaced 2π/12.5 apart, so point 12 lands at 0.96 of a
// turn.
TEST_F(SurfaceRing, FractionalPointCountSpacesTwelvePointsByTheFraction) {
  sim.kvora.Text3.SetText("12.5");
  sim.engine.DrawSurfaceRing(2);
  EXPECT_EQ(CountPixels(kRingColor), 12);
  const double angle = 12 / 12.5 * sim.state.TwoPi;
  EXPECT_NEAR(sim.state.SurfX[2][12][0], 500 * std::sin(angle) + 7000, 1e-9);
  EXPECT_EQ(sim.state.SurfX[2][13][0], 0);
}

TEST_F(SurfaceRing, TheAngleWrapsOncePerCall) {
  struct Case {
    double angle, rate, expected;
  };
  const double turn = 6.28318530717958;
  // One turn is added or taken off per call. 6.2 + 0.2 loses a turn and 0.1 − 0.3 gains one. 0 +
  // (2·turn + 1) loses only one turn and stays above a full turn.
  for (const Case& c : {Case{6.2, 0.2, 6.4 - turn}, Case{0.1, -0.3, -0.2 + turn}, Case{0, 2 * turn + 1, turn + 1}}) {
    sim.state.SpinAngle[2] = c.angle;
    sim.state.SpinRate[2] = c.rate;
    sim.engine.DrawSurfaceRing(2);
    EXPECT_NEAR(sim.state.SpinAngle[2], c.expected, 1e-12) << c.angle << " + " << c.rate;
  }
}

TEST_F(SurfaceRing, PointsOffTheDrawingAreaAreNeitherDrawnNorErased) {
  // With radius 500 the points left of the centre fall at negative x. Those points are off the
  // surface and are not drawn.
  sim.state.ScreenX[2] = 200;  // the left half of the ring lies at x <= 0
  sim.engine.DrawSurfaceRing(2);
  const int drawn = CountPixels(kRingColor);
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 12);
  EXPECT_LT(sim.state.SurfX[2][9][0], 0);  // three quarters round: left of the centre

  // A dot of another body under a never-drawn point (0, 0) survives the erase.
  sim.kvora.surface.PSet(0, 0, 0xFFFFFF);
  // Zeroed history puts every stored point of body 1 at (0, 0), as for a ring never drawn.
  sim.state.SurfX[1] = {};
  sim.state.SurfY[1] = {};
  sim.kvora.TXrad(1).SetText("5000");
  sim.state.ScreenX[1] = 3000;
  sim.state.ScreenY[1] = 3000;
  sim.engine.DrawSurfaceRing(1);
  EXPECT_EQ(Hex(sim.kvora.surface.Point(0, 0)), Hex(0xFFFFFF));
}

// Only slots 1 and 2 are drawn. Other indices do nothing.
TEST_F(SurfaceRing, SlotsOutsideThePairAreIgnored) {
  sim.engine.DrawSurfaceRing(3);
  sim.engine.DrawSurfaceRing(-1);
  EXPECT_EQ(CountPixels(kRingColor), 0);
}

}  // namespace
