// Display and statistics options: what the window shows (rings, details, spin rows,
// drift column, orbital period) and how a run ends.
#include "forms/numbers.h"
#include "panel/panel.h"

namespace panel {

using forms::NumText;

void Panel::Chauto_Click() {
  // Unticking "Auto" keeps whatever mode is in force.
  if (f_.Chauto.Value() == 1) m_.HorizonMode = 8;
}

void Panel::Chboo_Click() {
  if (f_.Chboo.Value() == 0) {
    m_.HorizonMode = 7;
    f_.La(3).SetToolTipText("Orbit line only, no body");
    f_.surface.Cls();  // the rings drawn so far would otherwise stay on the screen
  } else {
    m_.HorizonMode = 8;
    f_.La(3).SetToolTipText("Bodies with radius");
  }
  // A choice made by hand overrides the automatic one.
  f_.Chauto.SetValue(0);  // runs Chauto_Click
}

void Panel::Chdetails_Click() { f_.Frame4.SetVisible(f_.Chdetails.Value() == 1); }

void Panel::Chend_Click() {
  if (f_.Chend.Value() == 1) {
    f_.Chend.SetCaption("End if object exits");
    f_.Chend.SetToolTipText("If the object leaves the edge of the visible screen then the scenario will end.");
  } else {
    f_.Chend.SetCaption("Expand screen");
    f_.Chend.SetToolTipText("If the object leaves the edge of the visible screen then the screen scales outwards.");
  }
}

void Panel::ChHit_Click() {
  if (f_.ChHit.Value() == 1) {
    f_.ChHit.SetCaption("End if objects collide");
    f_.ChHit.SetToolTipText("If the objects impact, end scenario.");
  } else {
    f_.ChHit.SetCaption("Gaseous interaction");
    f_.ChHit.SetToolTipText("Objects may pass through each other or slightly resist each other.");
  }
}

void Panel::ChMinMax_Click() {
  // Column 0 of the drift table holds the smallest, column 1 the largest separation.
  const int value = f_.ChMinMax.Value();
  for (int n = 1; n <= 8; ++n) {
    if (value == 0) f_.LaDrift(n).SetCaption(NumText(m_.OrbitMinMax[0][n]));
    if (value == 1) f_.LaDrift(n).SetCaption(NumText(m_.OrbitMinMax[1][n]));
  }
  f_.ChMinMax.SetCaption(value == 0 ? "Min dist" : "Max dist");
}

void Panel::ChOrbit_Click() {
  // Pausing and clearing after each orbit do not go together.
  f_.CHac.SetValue(0);
}

void Panel::CHran_Click() { f_.Tr.SetEnabled(f_.CHran.Value() != 1); }

void Panel::ChReset_Click() {
  m_.MoveErrMax[1] = 0;
  m_.MoveErrMax[2] = 0;
  f_.TXender.SetFocus();
}

void Panel::ChspinD_Click() {
  forms::Control* const rows[] = {
      &f_.TXspin(1),  &f_.TXspin(2),  &f_.TXspinT(1), &f_.TXspinT(2), &f_.TXspinC(1),
      &f_.TXspinC(2), &f_.Label5(3),  &f_.Label5(4),  &f_.Label5(11), &f_.Label5(12),
      &f_.Label5(14), &f_.Label5(15), &f_.Label5(13), &f_.Label5(2),  &f_.Label5(6),
  };
  f_.LaChirp(1).SetCaption("Scenario information may appear here.");
  const bool shown = f_.ChspinD.Value() == 1;
  for (forms::Control* row : rows) row->SetVisible(shown);
  // The spin figures are meaningful only in the two rotation scenarios.
  if (shown && !(m_.ScenarioNum >= 16 && m_.ScenarioNum <= 17)) {
    f_.LaChirp(1).SetCaption("Rotation data is not relevant nor accurate in most scenarios for Qeb12.");
  }
}

void Panel::Chuser_Click() {
  f_.Chuser.SetCaption(f_.Chuser.Value() == 0 ? "Scenario Time (user)" : "User Overide (scenario)");
}

void Panel::OpAnnual_Click(int16_t index) {
  switch (index) {
    case 0:
      f_.LaQd.SetCaption("Orbit days (last)");
      f_.LaQy.SetCaption("Orbit years (last)");
      f_.TXdayFreq.SetText(m_.PeriodDaysLast);
      f_.TXyearFreq.SetText(m_.PeriodYearsLast);
      break;
    case 1:
      f_.LaQd.SetCaption("Orbit days (avg)");
      f_.LaQy.SetCaption("Orbit years (avg)");
      f_.TXdayFreq.SetText(m_.PeriodDaysAvg);
      f_.TXyearFreq.SetText(m_.PeriodYearsAvg);
      break;
    case 2:
      f_.LaQd.SetCaption("1st 1/2 orbit days");
      f_.LaQy.SetCaption("1st 1/2 orbit years");
      f_.TXdayFreq.SetText(m_.PeriodDaysHalf);
      f_.TXyearFreq.SetText(m_.PeriodYearsHalf);
      break;
    default: break;
  }
}

void Panel::LaChirp_Click(int16_t index) {
  if (index == 0) f_.LaChirp(0).SetVisible(false);
}

void Panel::Command4_Click() { f_.surface.Cls(); }

}  // namespace panel
