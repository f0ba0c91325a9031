// A whole run: the Earth and the Moon under Newton's gravity, set up as the
// finer-time-scale Earth-Moon scenario does, complete their orbits and draw them.
#include <cmath>
#include <vector>

#include "forms/numbers.h"
#include "step_fixture.h"

namespace step_testing {
namespace {

class StepEarthMoon : public StepTest {
 protected:
  StepEarthMoon() {
    UseScale(2);  // 1 px = 1500 km
    UseTime(6);   // 150 s per step
    m.GravConst = 2986.03452;
    f.TXrad(1).SetText("6378");
    f.TXrad(2).SetText("2440");
    f.Chalt.SetValue(1);
    // Velocities in km per base iteration, scaled to the time option by run start.
    Place(1, 0, 0, 0, 1.75422E-06 * m.TimeScale, 3.003344E-06);
    Place(2, 406700, 0, 0, -0.0001433549 * m.TimeScale, 3.67511E-08);
    Place(0, 406700 / 2.0, 0);
    StartStatistics();
  }

  int CountPixels(forms::Color colour) const {
    int n = 0;
    for (int y = 0; y < forms::Surface::kHeightPx; ++y)
      for (int x = 0; x < forms::Surface::kWidthPx; ++x) n += f.surface.Pixel(x, y) == colour;
    return n;
  }
};

TEST_F(StepEarthMoon, CompletesTwoOrbitsAroundTheEarth) {
  // The period of the Kepler ellipse through the start state, in steps (vis-viva).
  const double mu = m.GravConst * (3.003344E-06 + 3.67511E-08);  // km^3 per base iteration^2
  const double v = (1.75422E-06 + 0.0001433549);                 // km per base iteration
  const double a = 1 / (2 / 406700.0 - v * v / mu);
  const double periodSteps = 2 * M_PI * std::sqrt(a * a * a / mu) / m.TimeScale;
  ASSERT_NEAR(periodSteps, 15750, 50);  // about 27.3 days

  int steps = 0;
  int firstOrbitDots = 0;
  while (m.OrbitCount < 2 && steps < 40000) {
    ASSERT_TRUE(Step()) << steps;
    ++steps;
    if (m.OrbitCount == 1 && firstOrbitDots == 0) firstOrbitDots = CountPixels(f.LaLim(2).ForeColor());
  }
  ASSERT_EQ(m.OrbitCount, 2);
  EXPECT_NEAR(steps / 2.0, periodSteps, periodSteps * 0.002);
  EXPECT_EQ(f.TXlaps.Text(), "2");
  EXPECT_NEAR(forms::Val(f.TXcalorb.Text()), steps / 2.0, 1);

  // The Moon swings between perigee and the start distance, its apogee.
  EXPECT_NEAR(m.TotalMin, 2 * a - 406700, 500);
  EXPECT_NEAR(m.TotalMax, 406700, 100);
  EXPECT_LT(m.MoveErrMax[2], 0.001);
  EXPECT_EQ(m.EventCode, 0);
  EXPECT_TRUE(f.Ti.Enabled());
  EXPECT_EQ(m.TickStatus, "ok");

  // Tracks in the body colours; with "Alternate color each orbit" the Moon's first
  // orbit is drawn in its colour and the second, over it, in its dark colour.
  EXPECT_GT(firstOrbitDots, 500);
  EXPECT_GT(CountPixels(f.LaDark(2).ForeColor()), 500);
  EXPECT_GT(CountPixels(f.LaLim(1).ForeColor()) + CountPixels(f.LaDark(1).ForeColor()), 0);
}

TEST_F(StepEarthMoon, TheMoonTurnsAnticlockwiseThroughTheQuadrants) {
  std::vector<float> order;
  for (int i = 0; i < 16000; ++i) {
    ASSERT_TRUE(Step());
    if (order.empty() || order.back() != m.Quadrant) order.push_back(m.Quadrant);
  }
  // Undecided on the start line, then 1, 2, 3, 4 and back to 1.
  ASSERT_GE(order.size(), 6u);
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 1);
  EXPECT_EQ(order[2], 2);
  EXPECT_EQ(order[3], 3);
  EXPECT_EQ(order[4], 4);
  EXPECT_EQ(order[5], 1);
}

}  // namespace
}  // namespace step_testing
