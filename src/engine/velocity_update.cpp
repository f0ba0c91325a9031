// The velocity update of the step: each body's movement error and its read-outs, the error end,
// the velocity update, and the screen edges (switch the body off, or step the
// distance scale to a coarser option).
#include <cmath>
#include <string>

#include "designs/palette.h"
#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "engine/scales.h"
#include "forms/numbers.h"

namespace engine {

namespace {

// The free drawing area between the panels, in twips: the edge tests and the values
// a body is put back to.
constexpr double kLeftEdge = 2640, kLeftBack = 2650;
constexpr double kRightEdge = 12600, kRightBack = 12570;
constexpr double kTopEdge = 0, kTopBack = 530;
constexpr double kBottomEdge = 9000, kBottomBack = 8970;

// The movement error in percent: AccelMag * kMoveErrorFactor / PairDist.
constexpr double kMoveErrorFactor = 125.68;

// A scale one step coarser is the next power of ten: option j + 1 from option j below
// the coarsest, option j from option 8 + j (twice 10^(j - 1) km per twip) above it.
constexpr int kDoubledToPowerOfTen = 8;

}  // namespace

// Phase 10. False when the numbers overflowed (the run is stopped).
bool Engine::UpdateVelocities(StepLocals& step) {
  for (int b = 1; b <= 2; ++b) {
    step.OldSpeed[b] = std::sqrt(m_.VelY[b] * m_.VelY[b] + m_.VelX[b] * m_.VelX[b]) * (m_.IterPerSec / m_.LightSpeed);
  }

  for (int16_t k = 1; k <= HighestSlot(); ++k) {
    m_.AccelMag[k] = std::sqrt(step.AccelY[k] * step.AccelY[k] + step.AccelX[k] * step.AccelX[k]);
    // Both bodies at one point leave the error without a measure: it counts as 0.
    m_.MoveErr[k] = m_.PairDist == 0 ? 0 : m_.AccelMag[k] * kMoveErrorFactor / m_.PairDist;
    if (!Finite(m_.MoveErr[k])) {
      StopForOverflow();
      return false;
    }
    forms::Control& err = f_.TXtimErr(k);
    err.SetTextFigure(m_.MoveErr[k], readouts::MoveError);
    err.SetToolTipFigure(m_.MoveErr[k], readouts::MoveErrorTip);
    if (m_.MoveErr[k] > m_.MoveErrMax[k]) m_.MoveErrMax[k] = m_.MoveErr[k];
    forms::Control& errMax = f_.TxMerr(k);
    errMax.SetTextFigure(m_.MoveErrMax[k], readouts::MoveError);
    errMax.SetToolTipFigure(m_.MoveErrMax[k], readouts::MoveErrorTip);

    const double limit = memo_.endLimit.Read(f_.TXender);
    if (f_.Chender.Value() == 1 && m_.MoveErr[k] > limit) m_.EventCode = 99;

    m_.VelX[k] = m_.VelX[k] + step.AccelX[k];
    m_.VelY[k] = m_.VelY[k] + step.AccelY[k];
    if (!Finite(m_.VelX[k]) || !Finite(m_.VelY[k])) {
      StopForOverflow();
      return false;
    }
    KeepOnScreen(k);
  }
  return true;
}

// A body at the edge of the drawing area is put back inside it, and either switched
// off (ending the run) or the distance scale steps to a coarser option.
void Engine::KeepOnScreen(int16_t k) {
  double& sx = m_.ScreenX[k];
  double& sy = m_.ScreenY[k];

  if (f_.Chend.Value() == 1 || m_.ScaleIndex > kLastZoomOption) {
    if (sx < kLeftEdge) {
      m_.BodyOff[k] = 1;
      sx = kLeftBack;
      m_.EventCode = 66;
    }
    if (sx > kRightEdge) {
      m_.BodyOff[k] = 1;
      sx = kRightBack;
      m_.EventCode = 66;
    }
    if (sy < kTopEdge) {
      m_.BodyOff[k] = 1;
      sy = kTopBack;
      m_.EventCode = 66;
    }
    if (sy > kBottomEdge) {
      m_.BodyOff[k] = 1;
      sy = kBottomBack;
      m_.EventCode = 66;
    }
  }

  if (f_.Chend.Value() == 0 && m_.ScaleIndex <= kLastZoomOption) {
    if (sx < kLeftEdge) {
      sx = kLeftBack;
      m_.EventCode = 55;
    }
    if (sx > kRightEdge) {
      sx = kRightBack;
      m_.EventCode = 55;
    }
    if (sy < kTopEdge) {
      sy = kTopBack;
      m_.EventCode = 55;
    }
    if (sy > kBottomEdge) {
      sy = kBottomBack;
      m_.EventCode = 55;
    }
    if (m_.EventCode == 55) {
      if (m_.ScaleIndex == kCoarsestDistanceOption) {
        m_.EventCode = 67;  // already the coarsest scale: out of the simulator's range
      } else {
        m_.ScaleIndex =
            m_.ScaleIndex < kCoarsestDistanceOption ? m_.ScaleIndex + 1 : m_.ScaleIndex - kDoubledToPowerOfTen;
        // ScaleIndex is 0..15 here, so the conversion always succeeds.
        const int16_t option = forms::ToInt16(m_.ScaleIndex).value_or(0);
        f_.OpDist(option).SetValue(1);  // runs OpDist_Click
        m_.EventCode = 11;
        forms::Control& chirp = f_.LaChirp(1);
        chirp.SetCaption("Distance scale has changed to \r" + f_.OpDist(option).Caption());
        ColourQuiet(f_, chirp);
        f_.surface.Cls();
      }
    }
  }
}

}  // namespace engine
