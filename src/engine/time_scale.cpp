// The time scale: simulated time per step.
#include <cmath>

#include "designs/palette.h"
#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "engine/scales.h"
#include "engine/units.h"
#include "forms/numbers.h"

namespace engine {

void Engine::Optime_Click(int16_t index) {
  // Option 18 is the hidden one the scenario loader selects so that the scenario's own
  // option is always a change; it must leave everything as it is.
  if (index == 18) return;
  // The array holds 0..18 only; any other index has no time scale to apply.
  if (index < 0 || index > 18) return;

  if (f_.ChReset.Value() == 1) {
    m_.MoveErrMax[1] = 0;
    m_.MoveErrMax[2] = 0;
  }

  MarkSelectedOption(f_, f_.Optime, 17);

  // Thousands and millions of years are only worth showing at the coarsest scales.
  f_.FraMil.SetVisible(index > kLastTimeOptionInDaysAndYears);

  m_.TimeRateLog += "Time Rate: " + f_.Optime(index).Caption() + " {" + forms::NumTextBlankLed(index) + " };  ";

  m_.TimeScale = std::pow(10.0, index);
  m_.TimeScaleIndex = index;

  // Velocities are kept in km per iteration: a longer iteration covers more km, so the
  // orbit keeps its shape and is only traversed faster.
  const double r = m_.TimeScale / m_.PrevTimeScale;
  m_.VelX[1] = m_.VelX[1] * r;
  m_.VelX[2] = m_.VelX[2] * r;
  m_.VelY[1] = m_.VelY[1] * r;
  m_.VelY[2] = m_.VelY[2] * r;

  m_.TimeScaleSq = m_.TimeScale * m_.TimeScale;
  m_.TimeStep = m_.TimeScale * 15;

  f_.Laadd.SetCaption(readouts::StepSeconds(m_.TimeStep / kUnitsPerSecond));

  m_.IterPerSec = kUnitsPerSecond / m_.TimeStep;
  m_.PrevTimeScale = m_.TimeScale;
}

}  // namespace engine
