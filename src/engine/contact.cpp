// Contact: when the pair touches, gravity gives way to a push apart, the status label
// reports the impact, the spins stop and the surface rings get a second layer.
#include <cmath>

#include "designs/palette.h"
#include "engine/engine.h"
#include "forms/numbers.h"

namespace engine {

// The pair (i, j) with 0 < r <= the contact distance.
Engine::Pull Engine::ContactPull(int16_t i, int16_t j, double dx, double r, double contact, PairPull& pull) {
  const double yield = memo_.spinYield.Read(f_.TXyield);
  const double spins = std::abs(m_.SpinRate[i]) + std::abs(m_.SpinRate[j]);
  // "Bounce" (hidden in the design) with spins at or above the yield: no response.
  if (!(f_.Cosmos(5).Value() == 0 || yield > spins)) {
    f_.Text6.SetText("1");
    return Pull::Nothing;
  }

  // The closer the bodies, the weaker the push; the heavier body j, the stronger.
  const double a = -(r / contact) * m_.Mass[j];
  const double t = ArcSin(dx / r);
  pull.ax = std::sin(t) * a;
  pull.ay = std::cos(t) * a;

  m_.ImpactFlag = 6;
  f_.Text6.SetText("2");
  if (f_.ChHit.Value() == 1) m_.EventCode = 77;
  forms::Control& chirp = f_.LaChirp(1);
  chirp.SetCaption("Bodies have impacted.");
  ColourAlarm(f_, chirp);
  m_.SpinRate[1] = 0;
  m_.SpinRate[2] = 0;
  return Pull::Adds;
}

}  // namespace engine
