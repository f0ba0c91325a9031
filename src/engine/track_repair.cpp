// Redrawing the tracks of the pair from the delay history: the surface rings and the
// white body dots wipe track pixels as they pass, and this puts them back.
#include "engine/engine.h"
#include "forms/surface.h"

namespace engine {

void Engine::CDrepair_Click() {
  if (m_.KmPerTwip == 0) return;  // no scenario loaded yet: no scale to draw in

  const double lastRow = m_.Iterations < state::kHistWrapIndex ? m_.Iterations : state::kHistWrapIndex;

  // Nothing can change these while the handler runs, so they are read once rather
  // than for each of up to two million dots.
  const bool alternate = f_.Chalt.Value() == 1;
  const forms::Color evenColor[3] = {0, f_.LaLim(1).ForeColor(), f_.LaLim(2).ForeColor()};
  const forms::Color oddColor[3] = {0, f_.LaDark(1).ForeColor(), f_.LaDark(2).ForeColor()};
  forms::Surface& surface = f_.surface;

  for (int row = 0; row <= lastRow; ++row) {
    for (int b = 1; b <= 2; ++b) {
      const double histX = m_.HistX(row, b);
      const double histY = m_.HistY(row, b);
      // Rows never written hold 0; so, unavoidably, does a body that sat on an axis.
      if (histX == 0 || histY == 0) continue;
      const double x = histX / m_.KmPerTwip + m_.OriginX;
      const double y = histY / m_.KmPerTwip + m_.OriginY;
      if (alternate) {
        const float parity = m_.HistParity(row, b);
        if (parity == 3) {
          surface.PSet(x, y, oddColor[b]);
        } else if (parity == 2) {
          surface.PSet(x, y, evenColor[b]);
        }
      } else {
        surface.PSet(x, y, evenColor[b]);
      }
    }
  }
}

}  // namespace engine
