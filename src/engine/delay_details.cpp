// Gravity-delay details: how far each body is from the delayed point its gravity
// acts from, shown in the gravity-delay frame while "Gravity Delay Details" is ticked.
// The box has no handler of its own: the step shows or hides the frame at its end.
#include <cmath>
#include <string>

#include "designs/palette.h"
#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "forms/numbers.h"

namespace engine {

// (design name: DisCalc) The gravity-delay details frame: how far each body is from
// where its delayed gravity acts.
void Engine::ShowDelayDetails() {
  if (f_.ChDist.Value() == 0) {
    f_.FrameGD.SetVisible(false);
    return;
  }
  f_.FrameGD.SetVisible(true);
  ColourQuiet(f_, f_.LaChirp(2));

  std::string text[3];
  for (int i = 1; i <= 2; ++i) {
    const double dy = m_.PosY[i] - m_.GravOriginY[i];
    const double dx = m_.PosX[i] - m_.GravOriginX[i];
    text[i] = readouts::DelayDistance(std::sqrt(dy * dy + dx * dx));
  }
  f_.TXgd(1).SetText(text[1]);
  f_.TXgd(2).SetText(text[2]);

  // Without "General Relativity" the origins stand still, so a distance to them
  // would mean nothing. As in the design, the box is read again for the second
  // read-out (no handler is bound to TXgd, so the answer is the same).
  if (f_.Cosmos(3).Value() == 0) f_.TXgd(1).SetText("Zero.");
  if (f_.Cosmos(3).Value() == 0) f_.TXgd(2).SetText("Zero.");

  // The details take the place of these explanations in the panel they share.
  for (int k = 1; k <= 4; ++k) f_.LaCosmo(k).SetVisible(false);
}

}  // namespace engine
