// Pause and resume: the editor strip opens and closes with the step timer, and the
// marker blinks in its body's colour.
#include <string>

#include "panel_fixture.h"
#include "state/run_fields.h"
#include "sim/printers.h"

namespace panel_testing {
namespace {

using testing_support::Hex;

// Each test starts from StandUpRun, so the step timer is running and the first Pause opens the
// editor.
class PauseResume : public PanelTest {
 protected:
  void SetUp() override { StandUpRun(); }

  // The editor boxes, their labels and the strip controls share one visibility. The blink timer
  // TiF runs exactly when the editor is open, and the step timer Ti runs exactly when it is
  // closed.
  void ExpectEditorOpen(bool open) {
    for (int i = 0; i <= 4; ++i) {
      EXPECT_EQ(f.TXTp(i).Visible(), open) << "TXTp(" << i << ")";
      EXPECT_EQ(f.Label6(i).Visible(), open) << "Label6(" << i << ")";
    }
    for (forms::Control* c : {&f.TXTOden, &f.La(0), &f.Qui, &f.Frame2, &f.Chon, &f.Shark}) {
      EXPECT_EQ(c->Visible(), open) << c->Name();
    }
    EXPECT_EQ(f.TiF.Enabled(), open);
    EXPECT_EQ(f.Ti.Enabled(), !open);
  }
};

TEST_F(PauseResume, TheFirstPauseOpensTheEditorOnBodyOne) {
  ASSERT_EQ(f.TXTOden.Text(), "0");
  // A non-empty status is set so that the test can see the pause reset it to "".
  m.TickStatus = "ok";
  Pause();

  ExpectEditorOpen(true);
  EXPECT_EQ(f.TXTOden.Text(), "1") << "the central body is never opened for editing";
  EXPECT_EQ(f.Qui.Value(), 1);
  // The scroll bar's top equals the number of placed bodies, two here, so body 0 can never be
  // picked.
  EXPECT_EQ(f.Qui.Max(), 2);
  // These are body 1's values as SetBody left them: screen position, then velocity, then mass.
  EXPECT_EQ(f.TXTp(0).Text(), "6000.25");
  EXPECT_EQ(f.TXTp(1).Text(), "4500.5");
  EXPECT_EQ(f.TXTp(2).Text(), "1.5");
  EXPECT_EQ(f.TXTp(3).Text(), "-2.25");
  EXPECT_EQ(f.TXTp(4).Text(), "3");
  EXPECT_EQ(f.TxTyp.Text(), "1");
  // The marker is centred on body 1.
  EXPECT_EQ(f.Shark.Left(), 6000.25 - 225 / 2.0);
  EXPECT_EQ(f.Shark.Top(), 4500.5 - 225 / 2.0);
  // "num" mode, with the hint until a mode is picked.
  EXPECT_EQ(f.Opadd(0).Value(), 1);
  EXPECT_TRUE(f.LabTab.Visible());
  EXPECT_FALSE(f.Hsp(0).Visible());
  EXPECT_FALSE(f.TXTp(0).Locked());
  // After the refresh the bars span the window.
  EXPECT_EQ(f.Hsp(0).Max(), 15360);
  EXPECT_EQ(f.Hsp(1).Max(), 11520);
  // The bars take the screen position as whole numbers: 6000.25 gives 6000 and 4500.5 gives 4500.
  EXPECT_EQ(f.Hsp(0).Value(), 6000);
  EXPECT_EQ(f.Hsp(1).Value(), 4500);
  EXPECT_EQ(f.Chon.Caption(), "Object ON");
  EXPECT_EQ(m.TickStatus, "");
  // Slot 0 keeps everything.
  EXPECT_EQ(m.BodyOff[0], 1);
}

TEST_F(PauseResume, PauseThenPauseAgainContinuesWithoutAJump) {
  // Every run field is written with its mid-run value, so that a pause pair that reset any of them
  // would show up in the loop below.
  for (const testing_support::RunField& field : testing_support::kRunFields) field.write(m, field.midRun);
  f.Ti.SetInterval(15);
  // Copies of the arrays taken before the pauses. Editing must not move, speed up or switch off
  // any body.
  const auto posX = m.PosX, posY = m.PosY, velX = m.VelX, velY = m.VelY, mass = m.Mass;
  const auto screenX = m.ScreenX, screenY = m.ScreenY;
  const auto bodyOff = m.BodyOff;

  Pause();
  Pause();

  ExpectEditorOpen(false);
  EXPECT_EQ(f.Ti.Interval(), 15);
  EXPECT_EQ(m.PosX, posX);
  EXPECT_EQ(m.PosY, posY);
  EXPECT_EQ(m.VelX, velX);
  EXPECT_EQ(m.VelY, velY);
  EXPECT_EQ(m.Mass, mass);
  EXPECT_EQ(m.ScreenX, screenX);
  EXPECT_EQ(m.ScreenY, screenY);
  EXPECT_EQ(m.BodyOff, bodyOff);
  for (const testing_support::RunField& field : testing_support::kRunFields) {
    EXPECT_EQ(field.read(m), field.midRun) << field.name;
  }
  EXPECT_EQ(m.TickStatus, "");
  // Resuming clears both mode options, so neither mode survives into the run.
  EXPECT_EQ(f.Opadd(0).Value(), 0);
  EXPECT_EQ(f.Opadd(1).Value(), 0);
}

TEST_F(PauseResume, EveryPauseOpensNumModeOnBodyOne) {
  Pause();
  // Body 2 is selected in the other mode before resuming, to check that the next pause ignores
  // both choices.
  sim.Scroll(f.Qui, 2);
  sim.Click(f.Opadd(1));
  ASSERT_EQ(f.TXTOden.Text(), "2");
  Pause();  // resume
  Pause();

  EXPECT_EQ(f.Qui.Value(), 1);
  EXPECT_EQ(f.TXTOden.Text(), "1");
  EXPECT_EQ(f.Opadd(0).Value(), 1);
  EXPECT_EQ(f.Opadd(1).Value(), 0);
  EXPECT_FALSE(f.Hsp(0).Visible());
  EXPECT_TRUE(f.LabTab.Visible());
  // The refresh ran with no mode selected, so it only showed body 1.
  EXPECT_EQ(f.TXTp(0).Text(), "6000.25");
  // No mode was selected during the refresh, so the screen position is only shown, never written
  // back.
  EXPECT_EQ(m.ScreenX[1], 6000.25);
}

TEST_F(PauseResume, PressedWhileStoppedItStartsTheStepTimer) {
  // After an end event the clock has stopped the timer: "Pause" resumes.
  f.Ti.SetEnabled(false);
  m.EventCode = 77;
  m.TickStatus = "ok";
  Pause();
  ExpectEditorOpen(false);
  EXPECT_EQ(m.EventCode, 77) << "only a scenario load clears the event";
  EXPECT_EQ(m.TickStatus, "");
}

TEST_F(PauseResume, ResumeStopsTheBlinkAndHidesTheMarker) {
  // One blink tick is run so that resuming has a running blink to stop.
  Pause();
  sim.Tick(f.TiF);
  Pause();
  EXPECT_FALSE(f.Shark.Visible());
  EXPECT_FALSE(sim.Tick(f.TiF)) << "no blink while running";
}

TEST_F(PauseResume, LoadingAScenarioClosesTheEditorAndRuns) {
  Pause();
  sim.Click(f.Opadd(1));
  sim.Tick(f.TiF);
  // CDp(1) loads a scenario. That load closes the editor, clears both modes and starts the step
  // timer, even with a mode and a blink active.
  sim.Click(f.CDp(1));

  ExpectEditorOpen(false);
  EXPECT_FALSE(f.LabTab.Visible());
  EXPECT_FALSE(f.Hsp(0).Visible());
  EXPECT_FALSE(f.Hsp(1).Visible());
  EXPECT_EQ(f.Opadd(0).Value(), 0);
  EXPECT_EQ(f.Opadd(1).Value(), 0);
  EXPECT_FALSE(sim.Tick(f.TiF)) << "the blink has stopped";
  EXPECT_TRUE(sim.Tick(f.Ti)) << "the new run steps";
}

// A TxTyp value, the marker colour expected for it in the bright phase, and the La(16) caption
// that type shows.
struct BlinkCase {
  const char* type;
  forms::Color bright;
  const char* caption;
};

// A failing case names the type and its colour in hex.
void PrintTo(const BlinkCase& c, std::ostream* out) { *out << "type " << c.type << ", " << Hex(c.bright); }

class MarkerBlink : public PauseResume, public ::testing::WithParamInterface<BlinkCase> {};

// The blink has two phases and each TiF tick switches between them. The dark phase uses TXTOden's
// back colour with a grey fill. The bright phase uses the type's colour with a black fill and also
// sets TxTyp's text colour and the caption.
TEST_P(MarkerBlink, AlternatesDarkAndTheTypeColour) {
  Pause();
  f.TxTyp.SetText(GetParam().type);
  const forms::Color dark = f.TXTOden.BackColor();
  ASSERT_EQ(Hex(dark), Hex(0x201800u));

  ASSERT_TRUE(sim.Tick(f.TiF));  // from the design border to the dark phase
  EXPECT_EQ(Hex(f.Shark.BorderColor()), Hex(dark));
  EXPECT_EQ(Hex(f.Shark.FillColor()), Hex(0x808080u));

  ASSERT_TRUE(sim.Tick(f.TiF));
  EXPECT_EQ(Hex(f.Shark.BorderColor()), Hex(GetParam().bright));
  EXPECT_EQ(Hex(f.Shark.FillColor()), Hex(0u));
  EXPECT_EQ(Hex(f.TxTyp.ForeColor()), Hex(GetParam().bright));
  EXPECT_EQ(f.La(16).Caption(), GetParam().caption);

  ASSERT_TRUE(sim.Tick(f.TiF));
  // For type 7 the bright colour is the dark one, so only the fill tells the phases apart. The
  // check therefore looks at the fill alone.
  if (GetParam().bright != dark) {
    EXPECT_EQ(Hex(f.Shark.BorderColor()), Hex(dark));
    EXPECT_EQ(Hex(f.Shark.FillColor()), Hex(0x808080u));
  } else {
    EXPECT_EQ(Hex(f.Shark.FillColor()), Hex(0u)) << "a type without colour stays in the dark phase";
  }
}

// Types 0 to 2 are captioned as stars and 3 and 4 as planets. Type 7 has no colour of its own, so
// its border keeps the dark colour.
INSTANTIATE_TEST_SUITE_P(Types, MarkerBlink,
                         ::testing::Values(BlinkCase{"0", 0xFFFF80, "Star Type"}, BlinkCase{"1", 0xFFBF00, "Star Type"},
                                           BlinkCase{"2", 0x60BFFF, "Star Type"},
                                           BlinkCase{"3", 0x80FF80, "Planet Type"},
                                           BlinkCase{"4", 0xC0C0C0, "Planet Type"},
                                           // no colour of its own: the border stays dark
                                           BlinkCase{"7", 0x201800, "Planet Type"}),
                         [](const ::testing::TestParamInfo<BlinkCase>& info) {
                           return "Type" + std::string(info.param.type);
                         });

// Two ticks reach the bright phase. Body 1 has type 1 and body 2 has type 2, so the borders match
// those rows of the blink table.
TEST_F(PauseResume, BodiesBlinkInTheirOwnColours) {
  Pause();
  sim.Tick(f.TiF, 2);
  EXPECT_EQ(Hex(f.Shark.BorderColor()), Hex(0xFFBF00u));
  sim.Scroll(f.Qui, 2);
  EXPECT_EQ(f.TxTyp.Text(), "2");
  sim.Tick(f.TiF, 2);
  EXPECT_EQ(Hex(f.Shark.BorderColor()), Hex(0x60BFFFu));
}

}  // namespace
}  // namespace panel_testing
