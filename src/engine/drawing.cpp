// Drawing a body: its screen position and this step's dot of its track.
#include "engine/engine.h"
#include "forms/numbers.h"

namespace engine {

// Body i, after the force loop has summed its pulls.
void Engine::DrawBody(int16_t i) {
  m_.ScreenX[i] = m_.PosX[i] / m_.KmPerTwip + m_.OriginX;
  m_.ScreenY[i] = m_.PosY[i] / m_.KmPerTwip + m_.OriginY;

  // Only positions a 16-bit screen coordinate can hold get a dot.
  const double sx = m_.ScreenX[i], sy = m_.ScreenY[i];
  if (!(sx > -32767 && sx < 32767 && sy > -32767 && sy < 32767)) return;
  const double x = forms::IntPart(sx);
  const double y = forms::IntPart(sy);

  // Before the first completed step of a run no gravity origin has been drawn yet.
  if (m_.TickStatus.empty()) m_.GravScreenX[i] = 0;

  // Bodies 1 and 2 have their own colours; the central body, should the editor switch
  // it on, is drawn in the colour of a body's dot.
  forms::Color track;
  if (i == 1 || i == 2) {
    const bool oddOrbit = forms::IntPart(m_.OrbitCount / 2) != m_.OrbitCount / 2;
    track = f_.Chalt.Value() == 1 && oddOrbit ? f_.LaDark(i).ForeColor() : f_.LaLim(i).ForeColor();
  } else {
    track = f_.TXTOden.ForeColor();
  }

  if (f_.Cosmos(3).Value() == 1) {
    // The body itself in white; its lasting track is made of its gravity origins.
    f_.surface.PSet(x, y, f_.TXTOden.ForeColor());
    f_.surface.PSet(m_.GravScreenX[i], m_.GravScreenY[i], track);
  } else {
    f_.surface.PSet(x, y, track);
  }
  m_.LastDotY[i] = y;
  m_.LastDotX[i] = x;
}

}  // namespace engine
