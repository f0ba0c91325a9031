// Track repair: the pair's tracks redrawn from the delay history in the current scale.
#include <gtest/gtest.h>

#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

constexpr forms::Color kTrack1 = 0xFF4000, kTrack2 = 0x40C0FF;
constexpr forms::Color kOddTrack1 = 0x802000, kOddTrack2 = 0x206080;

class TrackRepair : public ::testing::Test {
 protected:
  TrackRepair() {
    sim.kvora.LaLim(1).SetForeColor(kTrack1);
    sim.kvora.LaLim(2).SetForeColor(kTrack2);
    sim.kvora.LaDark(1).SetForeColor(kOddTrack1);
    sim.kvora.LaDark(2).SetForeColor(kOddTrack2);
    if (sim.kvora.Chalt.Value() != 0) sim.kvora.Chalt.SetValue(0);
    // Two recorded steps: body 1 at (1000, 2000) km then (3000, -4000) km, body 2 at
    // (-6000, 8000) km; rows 1 and 2 as a run writes them after a load.
    Record(1, 1, 1000, 2000, 2);
    Record(2, 1, 3000, -4000, 3);
    Record(1, 2, -6000, 8000, 2);
    sim.state.Iterations = 2;
    sim.kvora.surface.Cls();
  }

  void Record(int row, int body, double x, double y, float parity) {
    sim.state.SetHistX(row, body, x);
    sim.state.SetHistY(row, body, y);
    sim.state.SetHistParity(row, body, parity);
  }

  void Scale(double kmPerTwip) {
    sim.state.KmPerTwip = kmPerTwip;
    sim.state.OriginX = 7680;
    sim.state.OriginY = 5760;
  }

  int LitPixels() const {
    int n = 0;
    for (int y = 0; y < forms::Surface::kHeightPx; ++y)
      for (int x = 0; x < forms::Surface::kWidthPx; ++x) n += sim.kvora.surface.Pixel(x, y) != 0;
    return n;
  }

  void Press() { sim.Click(sim.kvora.CDrepair); }

  testing_support::FakeHost host;
  sim::Simulator sim{host};
};

TEST_F(TrackRepair, DoesNothingBeforeTheFirstLoad) {
  Press();
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(TrackRepair, RedrawsTheStoredTrackAtTheCurrentScale) {
  Scale(10);
  Press();
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7780, 5960)), Hex(kTrack1));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7980, 5360)), Hex(kTrack1));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7080, 6560)), Hex(kTrack2));
  EXPECT_EQ(LitPixels(), 3);

  // After a change of scale the same history lands on other pixels.
  sim.kvora.surface.Cls();
  Scale(20);
  Press();
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7730, 5860)), Hex(kTrack1));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7830, 5560)), Hex(kTrack1));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7380, 6160)), Hex(kTrack2));
  EXPECT_EQ(LitPixels(), 3);
}

TEST_F(TrackRepair, AlternateColoursFollowTheOrbitParity) {
  Scale(10);
  Record(2, 2, 500, 500, 0);  // no parity recorded: drawn only without alternation
  sim.kvora.Chalt.SetValue(1);
  Press();
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7780, 5960)), Hex(kTrack1));     // even orbit
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7980, 5360)), Hex(kOddTrack1));  // odd orbit
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7080, 6560)), Hex(kTrack2));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7730, 5810)), Hex(0));

  sim.kvora.Chalt.SetValue(0);
  Press();
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7980, 5360)), Hex(kTrack1));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7730, 5810)), Hex(kTrack2));
}

TEST_F(TrackRepair, RowsOnAnAxisAndRowsBeyondTheStepCountAreSkipped) {
  Scale(10);
  Record(2, 2, 0, 3000, 2);     // on the y axis: reads like an unwritten row
  Record(0, 2, -2000, 0, 2);    // on the x axis
  Record(3, 1, 4000, 4000, 2);  // beyond Iterations
  Press();
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7680, 6060)), Hex(0));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7480, 5760)), Hex(0));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(8080, 6160)), Hex(0));
  EXPECT_EQ(LitPixels(), 3);
}

TEST_F(TrackRepair, AfterTheRingWrappedEveryRowIsDrawn) {
  Scale(10);
  Record(0, 1, 100, 100, 2);
  Record(state::kHistLastRow, 2, 200, 200, 2);
  sim.state.Iterations = 5e6;
  Press();
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7690, 5770)), Hex(kTrack1));
  EXPECT_EQ(Hex(sim.kvora.surface.Point(7700, 5780)), Hex(kTrack2));
}

}  // namespace
