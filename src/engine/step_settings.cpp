// The start of each step's physics: the settings read from the panel, the row of the
// gravity-delay history, and the position update with the body read-outs.
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "forms/numbers.h"

namespace engine {

namespace {

constexpr const char* kProgramTitle = "Qeb";
constexpr const char* kBufferNotice = "Gravity Velocity Buffer";
// After a wrap of the history the notice stays up to this row.
constexpr double kBufferNoticeLastRow = 120;
constexpr forms::Color kWhite = 0xFFFFFF;

}  // namespace

// Phase 6: the speed of gravity, friction and exponent of this step, and the white
// body dots of the previous step under "General Relativity".
void Engine::ReadStepSettings(StepLocals& step) {
  if (memo_.gravitySpeed.Read(f_.TXGspeed) == 0 && f_.Cosmos(3).Value() == 1) {
    f_.Cosmos(3).SetValue(0);  // runs Cosmos_Click
    host_.MsgBox("Gravity Delay switched off", forms::MsgIcon::None, kProgramTitle);
  }
  step.GravSpeed = memo_.gravitySpeed.Read(f_.TXGspeed) * m_.LightSpeed;
  if (f_.Cosmos(4).Value() == 1) m_.DarkFriction = memo_.darkFriction.Read(f_.TXdark);
  m_.GravExp = memo_.gravityExponent.Read(f_.TXg(2));

  // Under "General Relativity" each body's current dot is white and its lasting track
  // is made of gravity origins; the previous white dot goes, so only one remains.
  if (f_.Cosmos(3).Value() == 1) {
    for (int b = 1; b <= 2; ++b) {
      const double x = static_cast<float>(m_.LastDotX[b]);
      const double y = static_cast<float>(m_.LastDotY[b]);
      if (f_.surface.Point(x, y) == kWhite) f_.surface.PSet(x, y, forms::kBlack);
    }
  }
}

// Phase 7: the next ring row holds bodies 1 and 2 as they stand before they move.
void Engine::RecordDelayHistory() {
  m_.HistIndex = m_.HistIndex + 1;
  if (m_.HistIndex == state::kHistWrapIndex) {
    m_.HistIndex = 0;
    m_.HistWraps = m_.HistWraps + 1;
    f_.TXbuf.SetText(kBufferNotice);
    f_.TXbuf.SetVisible(true);
  }
  if (m_.HistIndex > kBufferNoticeLastRow && f_.TXbuf.Text() == kBufferNotice) f_.TXbuf.SetVisible(false);

  // The index only counts up from 0 or 1 and wraps, so it is a whole row in range;
  // the ring ignores anything else.
  const int row = m_.HistIndex >= 0 && m_.HistIndex <= state::kHistLastRow ? static_cast<int>(m_.HistIndex) : -1;
  m_.SetHistX(row, 1, m_.PosX[1]);
  m_.SetHistY(row, 1, m_.PosY[1]);
  m_.SetHistMass(row, 1, m_.Mass[1]);
  m_.SetHistX(row, 2, m_.PosX[2]);
  m_.SetHistY(row, 2, m_.PosY[2]);
  m_.SetHistMass(row, 2, m_.Mass[2]);
  const float parity = forms::IntPart(m_.OrbitCount / 2) == m_.OrbitCount / 2 ? 2.0f : 3.0f;
  m_.SetHistParity(row, 1, parity);
  m_.SetHistParity(row, 2, parity);
}

// Phase 8, moving the bodies: every switched-on body moves by its velocity; bodies 1 and 2 show
// their speed, mass and spin. False when the numbers overflowed (the run is stopped).
bool Engine::MoveBodies() {
  for (int16_t b = HighestSlot(); b >= 0; --b) {
    if (m_.BodyOff[b] != 0) continue;
    if (b > 0) {
      if (f_.Cosmos(4).Value() == 1) {  // "Dark Cloud", hidden in the design
        m_.VelX[b] = (1 - m_.DarkFriction) * m_.VelX[b];
        m_.VelY[b] = (1 - m_.DarkFriction) * m_.VelY[b];
      }
      m_.PosX[b] = m_.VelX[b] + m_.PosX[b];
      m_.PosY[b] = m_.VelY[b] + m_.PosY[b];
      if (!Finite(m_.PosX[b]) || !Finite(m_.PosY[b]) || !Finite(m_.VelX[b]) || !Finite(m_.VelY[b])) {
        StopForOverflow();
        return false;
      }
    }
    if ((b == 1 || b == 2) && !ShowBodyReadouts(b)) return false;
  }
  return true;
}

// The speed, mass and spin read-outs of body 1 or 2. False (and the run stopped) when
// the speed is too large to be measured.
bool Engine::ShowBodyReadouts(int16_t b) {
  double speed = std::sqrt(m_.VelX[b] * m_.VelX[b] + m_.VelY[b] * m_.VelY[b]) * (m_.IterPerSec / m_.LightSpeed);
  forms::Control& radiusBox = f_.TXrad(b);
  double rad = memo_.radius[b].Read(radiusBox);
  double edge = std::abs(m_.TwoPi * m_.SpinRate[b] * rad * m_.IterPerSec / m_.LightSpeed) * m_.TimeScale;
  double total = speed + edge;
  if (!Finite(speed) || !Finite(total)) {
    StopForOverflow();
    return false;
  }

  forms::Control& volight = f_.TXvolight(b);
  volight.SetTextFigure(speed, readouts::BodyFigure);
  volight.SetToolTipFigure(speed, forms::NumText);
  forms::Control& mass = f_.TXmass(b);
  mass.SetTextFigure(m_.Mass[b], readouts::BodyFigure);
  mass.SetToolTipFigure(m_.Mass[b], readouts::MassKgTip);
  f_.TXspin(b).SetTextFigure(m_.SpinRate[b], readouts::BodyFigure);

  // "Vrask's Tolvan Theory", hidden in the design: speed beyond light turns into spin
  // and mass loss.
  if (memo_.radius[b].Read(radiusBox) > 0 && f_.Cosmos(2).Value() == 1 && total >= 1) {
    const double e = ShedMassToCentre(b, total);
    const double s = m_.SpinRate[b] < 0 ? -1 : 1;
    rad = memo_.radius[b].Read(radiusBox);
    m_.SpinRate[b] = m_.SpinRate[b] - (s * e * m_.LightSpeed) / (m_.TwoPi * rad * m_.IterPerSec);
    edge = std::abs(m_.TwoPi * m_.SpinRate[b] * rad * m_.IterPerSec / m_.LightSpeed);
    total = speed + edge;
  }

  f_.TXspinC(b).SetTextFigure(edge, readouts::SurfaceSpeed);
  f_.TXspinT(b).SetTextFigure(total, readouts::SurfaceSpeed);
  return true;
}

// (design name: DecayBod) While the author's theory is ticked, moves |total speed - 1| / 30
// of body i's mass to the central body (slot 0). Returns total speed - 1, the speed
// (as a fraction of light's) beyond light.
double Engine::ShedMassToCentre(int16_t i, double totalSpeed) {
  const double e = totalSpeed - 1;
  const double m = std::abs(e / 30) * m_.Mass[i];
  if (f_.Cosmos(2).Value() == 1 && m_.ImpactFlag == 0 && m_.Mass[i] > 0) {
    m_.Mass[i] = m_.Mass[i] - m;
    m_.DecayedMass = m_.DecayedMass + m;
    m_.Mass[0] = m + m_.Mass[0];
    if (m_.Mass[i] < 0) {
      m_.Mass[0] = m_.Mass[i] + m_.Mass[0];
      m_.DecayedMass = m_.DecayedMass + m_.Mass[i];
      m_.Mass[i] = 0;
    }
  }
  return e;
}

}  // namespace engine
