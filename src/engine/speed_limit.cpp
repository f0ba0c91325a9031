// The special-relativity speed limit and its verification: after the velocity
// update, a body that speeds up under "Special Relativity" gets the relativistic sum
// of its old speed and the speed added instead of their plain sum.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "forms/numbers.h"

namespace engine {
namespace {

const std::string kCR = "\r";

constexpr forms::Color kSlowingDown = 0x800020;  // dark red
constexpr forms::Color kCloseToZero = 0xFF8000;  // orange
constexpr forms::Color kDifference = 0x008000;   // green

// Spins, radii and the sign read-outs exist for the pair only; the further slots
// are switched off by every scenario load.
constexpr int kLastPairSlot = 2;

// The note behind CDsr on how far Newton's speed of body 2 is from Einstein's.
void NoteRelativity(state::ModQeb& m, designs::KvoraForm& f, double s1, double dv) {
  // Written every step: the note is built in the buffer it already has.
  std::string& note = m.SpecRelNote;
  if (dv < 0) {
    note.assign("Special Relativity effectively zero. ");
    f.CDsr.SetBackColor(kSlowingDown);
    return;
  }
  const std::string exact = forms::NumTextBlankLed(s1 - m.LimitedSpeed);
  const std::string shown = readouts::SpeedReportFifteenDigits(s1 - m.LimitedSpeed);  // the text of exact
  static const std::string zero = readouts::SpeedReport(0);                           // made once, on first use
  if (shown == zero) {
    note.assign("Special Relativity close to zero. Newton vs Einstein velocity difference =").append(exact);
    f.CDsr.SetBackColor(kCloseToZero);
  } else {
    note.assign(shown).append(" difference between Newton and Einstein Velocity; or exactly:").append(exact);
    f.CDsr.SetBackColor(kDifference);
  }
}

}  // namespace

void Engine::LimitSpeeds(StepLocals& step) {
  const int highest = std::min<int>(m_.PlanetCount, kLastPairSlot);
  for (int k = highest; k >= 1; --k) {
    if (m_.BodyOff[k] != 0) continue;

    const double s0 = step.OldSpeed[k];
    const double s1 = std::sqrt(m_.VelY[k] * m_.VelY[k] + m_.VelX[k] * m_.VelX[k]) * (m_.IterPerSec / m_.LightSpeed);
    const double dv = s1 - s0;

    if (f_.LVLV.Value() == 1 && k == 2) {
      m_.VerifyText[0].clear();
      m_.VerifyText[4] = readouts::SpeedReport(s0);
      m_.VerifyText[2] = readouts::SpeedReport(dv);
      m_.VerifyText[1] = readouts::SpeedReport(s1);
      m_.VerifyText[0] = m_.VerifyText[4] + "=old VELOCITY before movement" + kCR + m_.VerifyText[2] +
                         "=amount of VELOCITY that has been added" + kCR + m_.VerifyText[1] +
                         "=new total VELOCITY added as Newton" + kCR;
    }

    // Equals 1 / (1 + s0 dv): the new speed becomes (s0 + dv) / (1 + s0 dv). A body
    // at rest has nothing to scale.
    const double factor = s1 > 0 ? (dv + s0) / (1 + dv * s0) / s1 : 1;
    const double limitedX = factor * m_.VelX[k];
    const double limitedY = factor * m_.VelY[k];
    m_.LimitedSpeed = std::sqrt(limitedY * limitedY + limitedX * limitedX) * (m_.IterPerSec / m_.LightSpeed);

    if (k == 2) NoteRelativity(m_, f_, s1, dv);
    f_.CDsr.SetVisible(f_.Cosmos(1).Value() == 1);

    const double offX = m_.VelX[k] - limitedX;
    const double offY = m_.VelY[k] - limitedY;
    const double removedSpeed = std::sqrt(offX * offX + offY * offY);

    // Below the speed of light this holds exactly when the body speeds up: a body
    // that slows down keeps its Newtonian velocity.
    if (f_.Cosmos(1).Value() == 1 && s0 <= m_.LimitedSpeed) {
      m_.VelX[k] = factor * m_.VelX[k];
      m_.VelY[k] = factor * m_.VelY[k];
    }

    forms::Control& sign = f_.LaLim(k);
    if (dv > 0) sign.SetCaption(">0");
    if (dv < 0) sign.SetCaption("<0");
    if (dv == 0) sign.SetCaption("~");
    if (s1 == 0) sign.SetCaption("0");

    if (f_.LVLV.Value() == 1 && k == 2) {
      m_.VerifyText[3] = readouts::SpeedReport(m_.LimitedSpeed);
      m_.VerifyText[0] = m_.VerifyText[0] + m_.VerifyText[3] + "=new VELOCITY for Einstein" + kCR;
      m_.VerifyText[0] = "Use these VELOCITIES to verify limit on VELOCITY as body #2 " + kCR +
                         "approaches the velocity of light. (Expressed as a proportion of C)" + kCR + kCR +
                         m_.VerifyText[0];
      if (f_.Cosmos(1).Value() == 0) {
        // The report needs the limit: switch it on and report at the next step.
        host_.MsgBox("Special Relativity must be selected first", forms::MsgIcon::None, "N/A");
        f_.Cosmos(1).SetValue(1);  // runs Cosmos_Click
      } else if (dv < 0) {
        // The user asked for a report, so say why no limit was applied rather than
        // untick the box without a word; the speeds follow for reference.
        m_.VerifyText[0] = "Body 2 is decelerating, therefore no velocity limit adjustment." + kCR +
                           "(See directly below)" + kCR + kCR + m_.VerifyText[0];
        host_.MsgBox(m_.VerifyText[0], forms::MsgIcon::None, "Verify Einstein:");
        f_.LVLV.SetValue(0);
      } else {
        host_.MsgBox(m_.VerifyText[0], forms::MsgIcon::None, "Verify Einstein:");
        f_.LVLV.SetValue(0);
      }
    }

    // Spin transfer of "Vrask's Tolvan Theory": the speed the limit takes away turns
    // the body instead, or is lost in an impact. The option is never shown.
    const double spinSign = m_.SpinRate[k] < 0 ? -1 : 1;
    const double radius = memo_.radius[k].Read(f_.TXrad(k));
    if (f_.Cosmos(2).Value() == 1 && radius > 0) {
      const double momentum = std::fabs(removedSpeed * m_.Mass[k]);
      const double spinAdded = spinSign * std::sqrt(2 * removedSpeed * m_.IterPerSec) / (m_.TwoPi * radius);
      if (m_.ImpactFlag == 0) {
        m_.SpinRate[k] = m_.SpinRate[k] + spinAdded;
      } else {
        m_.LostMomentum = m_.LostMomentum + momentum;
      }
    }
  }
}

}  // namespace engine
