// The scenario loader: one click on a scenario button resets the run, performs the
// scenario's block, aligns its description, sets up the common start values and
// presses "Go". Most of the work goes through control writes, each of which runs the
// control's own handler at once (scales, physics and display options, surface points),
// so the order of the writes below is part of the behaviour.
#include <cmath>
#include <string>

#include "designs/palette.h"
#include "forms/numbers.h"
#include "scenarios/scenario_library.h"

namespace scenarios {

void ScenarioLibrary::CDp_Click(int16_t index) {
  ResetRun(index);
  if (const Scenario* scenario = FindScenario(index)) RunBlock(*scenario);
  AlignDescription(index);
  StartRun();
}

void ScenarioLibrary::ResetRun(int16_t index) {
  // A period option the user chose stays; the first load picks "last orbit".
  if (f_.OpAnnual(0).Value() == 0 && f_.OpAnnual(1).Value() == 0 && f_.OpAnnual(2).Value() == 0) {
    f_.OpAnnual(0).SetValue(1);  // runs OpAnnual_Click
  }
  f_.Ti.SetEnabled(false);
  f_.ChHit.SetValue(1);  // runs ChHit_Click
  f_.ChNum.SetValue(0);
  panel_.CloseEditorAndResume();  // closes the body editor and its blink timer if a pause was open
  f_.TXdayFreq.SetText("~");
  f_.TXyearFreq.SetText("~");
  f_.Chalt.SetValue(0);
  f_.ChOrbit.SetValue(0);  // runs ChOrbit_Click
  // The hidden option 18 clears the visible time options, so the block's own option is
  // always a change and its handler always runs. A user-fixed time scale stays.
  if (f_.Chuser.Value() == 0) f_.Optime(18).SetValue(1);  // runs Optime_Click
  f_.OpGD(0).SetValue(1);                                 // runs OpGD_Click
  f_.LaChirp(1).SetCaption("Scenario information may appear here.");
  ColourQuiet(f_, f_.LaChirp(1));
  f_.Chdetails.SetValue(0);  // runs Chdetails_Click
  f_.ChspinD.SetValue(0);    // runs ChspinD_Click
  f_.CHac.SetVisible(true);
  f_.CHac.SetValue(0);
  // Unticking and ticking again runs the drift table's handler at least once.
  f_.ChMinMax.SetValue(0);  // runs ChMinMax_Click
  f_.ChMinMax.SetValue(1);  // runs ChMinMax_Click
  f_.TXender.SetText(forms::NumText(5));
  for (int n = 1; n <= 8; ++n) f_.LaDrift(n).SetCaption("~");
  for (int k = 0; k <= 4; ++k) f_.LaCosmo(k).SetVisible(false);
  // Each write follows its opposite, so both handlers always run and the load always
  // ends with the surface rings on ("Auto" ticked, "Horizon" unticked).
  f_.Chboo.SetValue(1);   // runs Chboo_Click
  f_.Chboo.SetValue(0);   // runs Chboo_Click
  f_.Chauto.SetValue(0);  // runs Chauto_Click
  f_.Chauto.SetValue(1);  // runs Chauto_Click
  f_.Chboo.SetVisible(true);
  f_.surface.Cls();
  f_.ChDist.SetValue(0);
  f_.LaChirp(0).SetVisible(true);
  f_.TXschwarz.SetText(forms::NumText(2.94));
  f_.Text3.SetText(forms::NumText(12));  // runs Text3_Change
  // The idle animation ends with the first load; its count stays as the seed.
  f_.Tr.SetEnabled(false);
  random_.Seed(forms::Val(f_.TXran.Text()));
  // Presses "Pause" (Command5_Click) while the editor's type box shows; it never does.
  if (f_.TxTyp.Visible()) f_.Command5.SetValue(1);
  f_.TXdelay.SetText("0.0");
  f_.Text6.SetText(forms::NumText(1));
  if (f_.Cosmos(0).Value() == 0 && f_.Cosmos(1).Value() == 0 && f_.Cosmos(2).Value() == 0 &&
      f_.Cosmos(3).Value() == 0 && f_.Cosmos(4).Value() == 0) {
    f_.Cosmos(0).SetValue(1);  // runs Cosmos_Click
  }
  RestScenarioButtons();
  f_.CDp(index).SetBackColor(f_.Label7.ForeColor());
  // The state of the previous run, family by family. No handler the writes above run
  // reads what these resets clear, so they can all come last.
  m_.ResetForLoad(index);
}

void ScenarioLibrary::RunBlock(const Scenario& scenario) {
  for (const Statement& statement : scenario.statements) Perform(scenario, statement);
}

void ScenarioLibrary::Perform(const Scenario& scenario, const Statement& s) {
  const PairStart& pair = scenario.pair;
  switch (s.act) {
    case Act::Describe: f_.LaChirp(0).SetCaption(DescriptionText(scenario)); break;
    case Act::Distance:
      f_.OpDist(s.index).SetValue(1);  // runs OpDist_Click
      break;
    case Act::Time:
      if (f_.Chuser.Value() == 0) f_.Optime(s.index).SetValue(1);  // runs Optime_Click
      break;
    case Act::GravConst: m_.GravConst = s.number; break;
    case Act::Spin:
      m_.SpinRate[1] = pair.spinPeriod1 != 0 ? m_.TwoPi / pair.spinPeriod1 : 0;
      m_.SpinRate[2] = pair.spinPeriod2 != 0 ? m_.TwoPi / pair.spinPeriod2 : 0;
      break;
    case Act::Bodies: WriteBodies(pair); break;
    case Act::AddToVelY1: m_.VelY[1] = m_.VelY[1] + s.number; break;
    case Act::ScaleVelY:
      m_.VelY[1] = m_.VelY[1] * s.number;
      m_.VelY[2] = m_.VelY[2] * s.number;
      break;
    case Act::Masses: WriteMasses(pair); break;
    case Act::Radii: WriteRadii(pair); break;
    case Act::Physics:
      f_.Cosmos(s.index).SetValue(s.value);  // runs Cosmos_Click
      break;
    case Act::Tick:
      BoxControl(s.box).SetValue(s.value);  // runs the box's Click handler, where it has one
      break;
    case Act::Type:
      BoxControl(s.box).SetText(s.text);  // runs Text3_Change for Text3
      break;
  }
}

std::string ScenarioLibrary::DescriptionText(const Scenario& scenario) const {
  std::string text;
  for (const DescriptionPiece& piece : scenario.description) {
    switch (piece.kind) {
      case Piece::Text: text += piece.text; break;
      case Piece::DriftFile: text += m_.DriftFile; break;
      case Piece::Optime7ToolTip:
        // Read as it stands at this moment, whatever time scale is in force.
        text += f_.Optime(7).ToolTipText();
        break;
    }
  }
  return text;
}

double ScenarioLibrary::Evaluate(const Number& number) const {
  const double value = number.tenPower == 0 ? number.mantissa : number.mantissa * std::pow(10.0, number.tenPower);
  switch (number.derived) {
    case Derived::PlusHalfScreenWidth: return value + m_.ScreenWidth / 2;
    case Derived::TimesSolarMassInv: return value * m_.SolarMassInv;
    case Derived::None: break;
  }
  return value;
}

void ScenarioLibrary::WriteBodies(const PairStart& pair) {
  m_.PosY[1] = pair.posY1;
  m_.PosY[2] = pair.posY2;
  m_.PosX[1] = Evaluate(pair.posX1);
  m_.PosX[2] = Evaluate(pair.posX2);
  if (pair.velY2First) {
    m_.VelY[2] = pair.velY2;
    m_.VelY[1] = pair.velY1;
  } else {
    m_.VelY[1] = pair.velY1;
    m_.VelY[2] = pair.velY2MirrorsVelY1 ? -m_.VelY[1] : pair.velY2;
  }
  m_.VelX[1] = 0;
  m_.VelX[2] = 0;
}

void ScenarioLibrary::WriteMasses(const PairStart& pair) {
  // A mass passes through its text form (15 significant digits; a whole mass is its
  // integer's digits) and is read back from the hidden boxes.
  const std::string text1 = forms::NumText(Evaluate(pair.mass1));
  const std::string text2 = forms::NumText(Evaluate(pair.mass2));
  if (pair.body2TextsFirst) {
    f_.TXg(0).SetText(text2);
    f_.TXg(1).SetText(text1);
  } else {
    f_.TXg(1).SetText(text1);
    f_.TXg(0).SetText(text2);
  }
  // The boxes hold the texts just written, so the strict reading always succeeds; the
  // tolerant one stands behind it only so that no text could ever stop the load.
  const std::string& back1 = f_.TXg(1).Text();
  const std::string& back2 = f_.TXg(0).Text();
  m_.Mass[1] = forms::TextToDouble(back1).value_or(forms::Val(back1));
  m_.Mass[2] = forms::TextToDouble(back2).value_or(forms::Val(back2));
}

void ScenarioLibrary::WriteRadii(const PairStart& pair) {
  if (pair.body2TextsFirst) {
    f_.TXrad(2).SetText(pair.radius2);
    f_.TXrad(1).SetText(pair.radius1);
  } else {
    f_.TXrad(1).SetText(pair.radius1);
    f_.TXrad(2).SetText(pair.radius2);
  }
}

forms::Control& ScenarioLibrary::BoxControl(Box box) {
  switch (box) {
    case Box::ChDist: return f_.ChDist;
    case Box::ChHit: return f_.ChHit;
    case Box::Chalt: return f_.Chalt;
    case Box::ChMinMax: return f_.ChMinMax;
    case Box::Chboo: return f_.Chboo;
    case Box::CHac: return f_.CHac;
    case Box::Chdetails: return f_.Chdetails;
    case Box::ChNum: return f_.ChNum;
    case Box::Chender: return f_.Chender;
    case Box::Chauto: return f_.Chauto;
    case Box::TXGspeed: return f_.TXGspeed;
    case Box::Text3: return f_.Text3;
  }
  return f_.Placeholder();
}

void ScenarioLibrary::AlignDescription(int16_t index) {
  // The density tests' descriptions are tables of lines; the others read as one text.
  f_.LaChirp(0).SetAlignment(KindOf(index) == ScenarioKind::DensityTest ? forms::Align::Left : forms::Align::Center);
}

void ScenarioLibrary::StartRun() {
  // Body 0 marks the centre of the pair; it has no mass and takes no part in the run.
  m_.PosX[0] = (m_.PosX[2] + m_.PosX[1]) / 2;
  m_.PosY[0] = (m_.PosY[2] + m_.PosY[1]) / 2;
  m_.Mass[0] = 0;
  m_.BodyOff[0] = 1;

  m_.StartDX = m_.PosX[1] - m_.PosX[2];
  m_.StartDY = m_.PosY[1] - m_.PosY[2];
  m_.StartDist = std::pow(m_.StartDY * m_.StartDY + m_.StartDX * m_.StartDX, 0.5);
  m_.OrbitMin = m_.StartDist;
  m_.OrbitMax = m_.StartDist;
  m_.PrevOrbitMin = m_.StartDist;
  m_.PrevOrbitMax = m_.StartDist;
  m_.TotalMin = m_.StartDist;
  m_.TotalMax = m_.StartDist;
  m_.StartDistText = forms::NumTextBlankLed(m_.StartDist);

  m_.GravOriginX[1] = m_.PosX[1];
  m_.GravOriginX[2] = m_.PosX[2];
  m_.GravOriginY[1] = m_.PosY[1];
  m_.GravOriginY[2] = m_.PosY[2];

  m_.ScreenX[1] = m_.PosX[1] / m_.KmPerTwip + m_.OriginX;
  m_.ScreenY[1] = m_.PosY[1] / m_.KmPerTwip + m_.OriginY;
  m_.ScreenX[2] = m_.PosX[2] / m_.KmPerTwip + m_.OriginX;
  m_.ScreenY[2] = m_.PosY[2] / m_.KmPerTwip + m_.OriginY;

  if (f_.ChDist.Value() == 0) f_.FrameGD.SetVisible(false);

  // The gravity-speed bar mirrors a whole speed of gravity up to 10; a larger one hides it.
  const double g = forms::Val(f_.TXGspeed.Text());
  if (f_.Cosmos(3).Value() == 1 && forms::IntPart(g) == g) {
    if (g <= 10) {
      // Only a speed that no 16-bit bar position can hold fails here; the bar then
      // stays as it is rather than stopping the load.
      if (const auto position = forms::ToInt16(g)) f_.HSgrav.SetValue(*position);  // runs HSgrav_Change
    } else {
      f_.HSgrav.SetVisible(false);
    }
  }

  f_.Command2.SetValue(1);  // presses "Go" (Command2_Click): scales the velocities, starts the step timer
}

}  // namespace scenarios
