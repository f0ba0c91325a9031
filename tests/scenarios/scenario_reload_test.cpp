// Loads that follow other loads or user choices: the time option is always applied
// again, a selected distance option gives the same scale, a user-fixed time scale is
// kept, and a load clears what the previous run or scenario left.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "scenarios/scenario_table.h"
#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "state/run_fields.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

class Reload : public ::testing::Test {
 protected:
  testing_support::FakeHost host;
  sim::Simulator sim{host};

  void Load(int k) { sim.Click(sim.kvora.CDp(k)); }
};

// What a load leaves that a second program, loading the same scenario fresh, must match.
struct StartState {
  double posX1, posX2, velY1, velY2, kmPerTwip, originX, originY, screenX1, screenX2, timeScale;
  double startDist, histIndex, gravConst;
  std::string description, timeRateLog;
  bool operator==(const StartState&) const = default;
};

// The values a load sets that tell two starts apart at a glance; the description and
// the rest stay out so that a message keeps short.
void PrintTo(const StartState& s, std::ostream* out) {
  using testing_support::Figure;
  *out << "x " << Figure(s.posX1) << ", " << Figure(s.posX2) << "; vy " << Figure(s.velY1) << ", " << Figure(s.velY2)
       << "; km per twip " << Figure(s.kmPerTwip) << "; time scale " << Figure(s.timeScale) << "; history "
       << Figure(s.histIndex);
}

StartState Capture(const sim::Simulator& s) {
  const auto& m = s.state;
  return {m.PosX[1],    m.PosX[2],    m.VelY[1],   m.VelY[2],   m.KmPerTwip, m.OriginX,   m.OriginY,
          m.ScreenX[1], m.ScreenX[2], m.TimeScale, m.StartDist, m.HistIndex, m.GravConst, s.kvora.LaChirp(0).Caption(),
          m.TimeRateLog};
}

StartState FreshLoad(int k) {
  testing_support::FakeHost h;
  sim::Simulator s(h);
  s.Click(s.kvora.CDp(k));
  return Capture(s);
}

TEST_F(Reload, SameScenarioTwiceAppliesItsTimeOptionAgain) {
  Load(1);
  const StartState first = Capture(sim);
  EXPECT_EQ(first.timeRateLog, "Time Rate: 1s = 0.1s { 1 };  ");
  sim.Tick(sim.kvora.Ti, 50);  // the run moves the bodies and their velocities
  Load(1);
  StartState second = Capture(sim);
  // General Relativity was ticked already, so no physics option changed and the history
  // index stays at the reset's 0; the first load's tick of the option had set it to 1.
  EXPECT_EQ(first.histIndex, 1);
  EXPECT_EQ(second.histIndex, 0);
  second.histIndex = first.histIndex;
  EXPECT_EQ(second, first);
  EXPECT_EQ(sim.state.VelY[1], 1.105 * 10);
  EXPECT_EQ(sim.state.Iterations, 0);
}

TEST_F(Reload, DistanceOptionAlreadySelectedGivesTheSameScale) {
  // 16 and 17 share their distance option; so do 18, 19 and 20.
  const std::pair<int, int> pairs[] = {{16, 17}, {17, 16}, {18, 19}, {20, 18}, {10, 10}};
  for (const auto& [before, after] : pairs) {
    SCOPED_TRACE(std::to_string(before) + " then " + std::to_string(after));
    Load(before);
    sim.Tick(sim.kvora.Ti, 20);
    Load(after);
    EXPECT_EQ(Capture(sim), FreshLoad(after));
  }
}

// Which option handlers a load runs depends on what the previous load left selected:
// a write that changes nothing runs no handler, and the hidden time option 18 makes the
// block's own time option a change every time.
TEST_F(Reload, OptionHandlersRunOnlyForOptionsThatChange) {
  struct Case {
    int before, after;
    std::vector<int> distance, time, physics;  // handler indices, in the order they ran
  };
  const Case cases[] = {
      {12, 12, {}, {18, 7}, {}},     {16, 17, {}, {18, 8}, {1}},  {17, 16, {}, {18, 8}, {1}},
      {18, 19, {}, {18, 6}, {1, 3}}, {18, 20, {}, {18, 6}, {3}},  {20, 19, {}, {18, 6}, {1}},
      {19, 18, {}, {18, 6}, {1, 3}}, {13, 12, {5}, {18, 7}, {3}}, {20, 3, {14}, {18, 8}, {3}},
      {31, 32, {2}, {18, 17}, {}},   {6, 7, {}, {18, 7}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " then " + std::to_string(c.after));
    testing_support::FakeHost h;
    sim::Simulator s(h);
    s.Click(s.kvora.CDp(c.before));

    std::vector<int> distance, time, physics;
    auto trace = [](auto& array, std::vector<int>& ran) {
      array.onClick = [handler = array.onClick, &ran](int16_t i) {
        ran.push_back(i);
        handler(i);
      };
    };
    trace(s.kvora.OpDist, distance);
    trace(s.kvora.Optime, time);
    trace(s.kvora.Cosmos, physics);
    s.Click(s.kvora.CDp(c.after));
    EXPECT_EQ(distance, c.distance);
    EXPECT_EQ(time, c.time);
    EXPECT_EQ(physics, c.physics);
  }
}

TEST_F(Reload, DistanceOptionSelectedByTheUserGivesTheSameScale) {
  sim.Click(sim.kvora.OpDist(5));
  Load(10);
  EXPECT_EQ(Capture(sim), FreshLoad(10));
}

TEST_F(Reload, UserTimeScaleIsKeptAndGoScalesByIt) {
  sim.Click(sim.kvora.Optime(3));
  sim.Click(sim.kvora.Chuser);
  ASSERT_EQ(sim.kvora.Chuser.Value(), 1);

  Load(1);
  EXPECT_EQ(sim.kvora.Optime(3).Value(), 1);
  EXPECT_EQ(sim.kvora.Optime(1).Value(), 0);
  EXPECT_EQ(sim.kvora.Optime(18).Value(), 0);
  EXPECT_EQ(sim.state.TimeScale, 1000);
  EXPECT_EQ(sim.state.VelY[1], 1.105 * 1000);
  EXPECT_EQ(sim.state.VelY[2], -1.105 * 1000);
  EXPECT_EQ(sim.state.TimeRateLog, "");

  // Everything but the time option is written as usual.
  Load(6);
  EXPECT_EQ(sim.state.GravConst, 2986.03452);
  EXPECT_EQ(sim.state.VelY[2], -0.0001433549 * 1000);
  Load(5);
  EXPECT_EQ(sim.kvora.ChMinMax.Value(), 0);
  Load(22);
  EXPECT_EQ(sim.kvora.LaChirp(0).Caption(), "Venus orbits the Sun according to Newton. \rTime-scale 1: 100 000");
  EXPECT_EQ(sim.kvora.Optime(3).Value(), 1);
}

TEST_F(Reload, ScenarioSettingsDoNotOutliveTheirRun) {
  Load(5);  // minimum column of the drift table
  Load(3);
  EXPECT_EQ(sim.kvora.ChMinMax.Value(), 1);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(sim.kvora.LaDrift(n).Caption(), "~");

  Load(7);  // seven surface points, "Horizon" on
  Load(6);
  EXPECT_EQ(sim.kvora.Text3.Text(), "12");
  EXPECT_EQ(sim.kvora.Chauto.Value(), 1);
  EXPECT_EQ(sim.kvora.Chboo.Value(), 0);

  Load(21);  // its own gravitational constant
  Load(22);
  EXPECT_EQ(sim.state.GravConst, 2986.1419014);

  Load(13);  // General Relativity on
  Load(3);   // a load without it switches it off through the option's handler
  EXPECT_EQ(sim.kvora.Cosmos(3).Value(), 0);
  EXPECT_EQ(sim.kvora.TXGspeed.Text(), "0");
  EXPECT_EQ(sim.kvora.HSgrav.Value(), 0);
  // Unticking Special Relativity came first, while General Relativity was still on,
  // and that click restarts the history at row 1.
  EXPECT_EQ(sim.state.HistIndex, 1);
}

TEST_F(Reload, ResetPutsTheRunStateBack) {
  Load(13);
  sim.Tick(sim.kvora.Ti, 3000);
  sim.Click(sim.kvora.LaTime);  // the time it takes off the clock ends with the run
  sim.Tick(sim.kvora.Ti, 10);
  // Whatever the run has not moved yet, as another run could leave it.
  for (const testing_support::RunField& field : testing_support::kRunFields) {
    if (field.read(sim.state) == testing_support::Blank(field.midRun)) field.write(sim.state, field.midRun);
  }
  Load(2);
  const auto& m = sim.state;
  for (const testing_support::RunField& field : testing_support::kRunFields) {
    if (field.afterLoad) {
      EXPECT_EQ(field.read(m), *field.afterLoad) << field.name;
    }
  }
  for (int row : {0, 1, 2999, 30000}) {
    EXPECT_EQ(m.HistX(row, 1), 0) << row;
    EXPECT_EQ(m.HistY(row, 2), 0) << row;
  }
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(m.OrbitMinMax[1][n], 0);
  EXPECT_EQ(sim.kvora.TXdayFreq.Text(), "~");
  EXPECT_EQ(sim.kvora.TXyearFreq.Text(), "~");
  EXPECT_EQ(sim.kvora.TXender.Text(), "5");
  EXPECT_EQ(sim.kvora.TXschwarz.Text(), "2.94");
  EXPECT_EQ(sim.kvora.TXdelay.Text(), "0.0");
  EXPECT_EQ(sim.kvora.Text6.Text(), "1");
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Scenario information may appear here.");
  EXPECT_EQ(Hex(sim.kvora.LaChirp(1).ForeColor()), Hex(sim.kvora.TXerr.ForeColor()));
  EXPECT_EQ(Hex(sim.kvora.LaChirp(1).BackColor()), Hex(sim.kvora.TXerr.BackColor()));
  for (int slot = 3; slot <= 9; ++slot) {
    EXPECT_EQ(m.BodyType[slot], 3);
    EXPECT_EQ(m.BodyOff[slot], 1);
  }
  EXPECT_EQ(m.BodyType[0], 0);
  EXPECT_EQ(m.BodyOff[1], 0);
  EXPECT_EQ(m.BodyOff[2], 0);
}

TEST_F(Reload, ResetShowsAndHidesTheLoadersControls) {
  Load(12);
  auto& f = sim.kvora;
  for (int k = 0; k <= 5; ++k) f.LaCosmo(k).SetVisible(true);
  f.CHac.SetVisible(false);
  f.Chboo.SetVisible(false);
  sim.Click(f.LaChirp(0));  // a click hides the description
  ASSERT_FALSE(f.LaChirp(0).Visible());
  f.FrameGD.SetVisible(true);

  Load(12);  // no physics option changes, so no option handler shows an explanation
  for (int k = 0; k <= 4; ++k) EXPECT_FALSE(f.LaCosmo(k).Visible()) << k;
  EXPECT_TRUE(f.LaCosmo(5).Visible()) << "the reset leaves the last explanation alone";
  EXPECT_TRUE(f.CHac.Visible());
  EXPECT_TRUE(f.Chboo.Visible());
  EXPECT_TRUE(f.LaChirp(0).Visible());
  EXPECT_FALSE(f.FrameGD.Visible()) << "the gravity-delay box is not ticked";
  EXPECT_EQ(f.La(3).ToolTipText(), "Orbit line only, no body");
}

// One control the load puts back, each in a program of its own: how the user or the
// previous run leaves it, the scenario then loaded (one whose block does not write the
// control), and what the load must leave.
struct PutBack {
  const char* control;
  void (*leave)(sim::Simulator&);
  int load;
  void (*expect)(const designs::KvoraForm&);
};
void PrintTo(const PutBack& p, std::ostream* out) { *out << p.control; }

class LoadPutsBack : public ::testing::TestWithParam<PutBack> {};

TEST_P(LoadPutsBack, TheControl) {
  const PutBack& p = GetParam();
  testing_support::FakeHost host;
  sim::Simulator sim(host);
  p.leave(sim);
  sim.Click(sim.kvora.CDp(p.load));
  p.expect(sim.kvora);
}

const PutBack kPutBack[] = {
    {"ChNum", [](sim::Simulator& s) { s.Click(s.kvora.ChNum); }, 3,
     [](const designs::KvoraForm& f) { EXPECT_EQ(f.ChNum.Value(), 0); }},
    {"Chalt", [](sim::Simulator& s) { s.Click(s.kvora.CDp(3)); }, 1,
     [](const designs::KvoraForm& f) { EXPECT_EQ(f.Chalt.Value(), 0); }},
    {"ChOrbit", [](sim::Simulator& s) { s.Click(s.kvora.ChOrbit); }, 1,
     [](const designs::KvoraForm& f) { EXPECT_EQ(f.ChOrbit.Value(), 0); }},
    {"OpGD",  // the step chooses "Spatial" itself when the delay's error grows
     [](sim::Simulator& s) { s.Click(s.kvora.OpGD(1)); }, 1,
     [](const designs::KvoraForm& f) {
       EXPECT_EQ(f.OpGD(0).Value(), 1);
       EXPECT_EQ(f.OpGD(1).Value(), 0);
     }},
    {"Chdetails", [](sim::Simulator& s) { s.Click(s.kvora.Chdetails); }, 1,
     [](const designs::KvoraForm& f) {
       EXPECT_EQ(f.Chdetails.Value(), 0);
       EXPECT_FALSE(f.Frame4.Visible());
     }},
    {"ChspinD", [](sim::Simulator& s) { s.Click(s.kvora.ChspinD); }, 1,
     [](const designs::KvoraForm& f) {
       EXPECT_EQ(f.ChspinD.Value(), 0);
       EXPECT_FALSE(f.TXspin(1).Visible());
     }},
    {"CHac", [](sim::Simulator& s) { s.Click(s.kvora.CDp(16)); }, 1,
     [](const designs::KvoraForm& f) { EXPECT_EQ(f.CHac.Value(), 0); }},
    {"TXender", [](sim::Simulator& s) { s.Type(s.kvora.TXender, "9"); }, 1,
     [](const designs::KvoraForm& f) { EXPECT_EQ(f.TXender.Text(), "5"); }},
    {"ChDist", [](sim::Simulator& s) { s.Click(s.kvora.CDp(1)); }, 3,
     [](const designs::KvoraForm& f) {
       EXPECT_EQ(f.ChDist.Value(), 0);
       EXPECT_FALSE(f.FrameGD.Visible());
     }},
    {"TXschwarz",  // never shown: only the load writes it
     [](sim::Simulator& s) { s.kvora.TXschwarz.SetText("3"); }, 1,
     [](const designs::KvoraForm& f) { EXPECT_EQ(f.TXschwarz.Text(), "2.94"); }},
    {"Text6",  // a double-click steps the depth layers
     [](sim::Simulator& s) { s.DblClick(s.kvora.Text6); }, 1,
     [](const designs::KvoraForm& f) { EXPECT_EQ(f.Text6.Text(), "1"); }},
    {"HSgrav",  // follows the speed of gravity the block writes
     [](sim::Simulator& s) { s.Scroll(s.kvora.HSgrav, 5); }, 1,
     [](const designs::KvoraForm& f) {
       EXPECT_EQ(f.TXGspeed.Text(), "1");
       EXPECT_EQ(f.HSgrav.Value(), 1);
     }},
    {"Command5",  // pressed when the body type box shows, which nothing else does
     [](sim::Simulator& s) { s.kvora.TxTyp.SetVisible(true); }, 1,
     [](const designs::KvoraForm& f) {
       EXPECT_TRUE(f.TXTOden.Visible()) << "the body editor opened";
       EXPECT_TRUE(f.TiF.Enabled());
     }},
};

INSTANTIATE_TEST_SUITE_P(Reset, LoadPutsBack, ::testing::ValuesIn(kPutBack),
                         [](const ::testing::TestParamInfo<PutBack>& info) { return std::string(info.param.control); });

TEST_F(Reload, PressedButtonIsMarkedAndTheOthersRest) {
  Load(31);
  Load(4);
  for (const auto& [i, button] : sim.kvora.CDp.Elements()) {
    const bool density = scenarios::FindButton(i)->kind == scenarios::ScenarioKind::DensityTest;
    const forms::Color rest = density ? 0x804020 : 0xB08040;
    EXPECT_EQ(Hex(button->BackColor()), Hex(i == 4 ? 0xFFFF00u : rest)) << i;
  }
  EXPECT_EQ(sim.kvora.CDp(0).ToolTipText(), "Solar System Evolution");
}

TEST_F(Reload, PeriodOptionChosenByTheUserStays) {
  Load(1);
  EXPECT_EQ(sim.kvora.OpAnnual(0).Value(), 1);
  sim.Click(sim.kvora.OpAnnual(2));
  Load(1);
  EXPECT_EQ(sim.kvora.OpAnnual(2).Value(), 1);
  EXPECT_EQ(sim.kvora.OpAnnual(0).Value(), 0);
}

TEST_F(Reload, VelocityArithmeticOfTheCloseAlphaCentauriAndPseudoJupiter) {
  struct Case {
    int k;
    double vy1, vy2;  // km per iteration after "Go"
  };
  const Case cases[] = {{25, 337384.6, -413050}, {26, 4768184.4, -5782700}, {27, 4159.2724, -4353144.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    Load(c.k);
    EXPECT_NEAR(sim.state.VelY[1], c.vy1, std::abs(c.vy1) * 1e-9);
    EXPECT_NEAR(sim.state.VelY[2], c.vy2, std::abs(c.vy2) * 1e-9);
  }
}

TEST_F(Reload, NewtonIsTickedAgainOnlyWhenNoPhysicsOptionIsOn) {
  auto quiet = [&](int i, int v) {
    auto handler = sim.kvora.Cosmos.onClick;
    sim.kvora.Cosmos.onClick = nullptr;
    sim.kvora.Cosmos(i).SetValue(v);
    sim.kvora.Cosmos.onClick = handler;
  };
  quiet(0, 0);
  quiet(5, 1);  // the unread option does not count
  Load(3);
  EXPECT_EQ(sim.kvora.Cosmos(0).Value(), 1);

  quiet(0, 0);
  quiet(1, 1);
  Load(3);  // the block unticks Special Relativity only after the reset looked
  EXPECT_EQ(sim.kvora.Cosmos(0).Value(), 0);
}

// The largest movement errors belong to the run they were made in: a load clears them
// whether or not "Reset Max" asks the time scale to.
TEST_F(Reload, ALoadClearsTheLargestErrorsWhateverResetMaxSays) {
  for (int resetMax : {0, 1}) {
    SCOPED_TRACE(resetMax == 1 ? "Reset Max ticked" : "Reset Max unticked");
    Load(1);
    sim.kvora.ChReset.SetValue(resetMax);
    sim.state.MoveErrMax[1] = 0.5;
    sim.state.MoveErrMax[2] = 0.75;
    Load(2);
    EXPECT_EQ(sim.state.MoveErrMax[1], 0);
    EXPECT_EQ(sim.state.MoveErrMax[2], 0);
  }
}

}  // namespace
