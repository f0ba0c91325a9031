// The ring of surface points drawn around each body of the pair, turned with the
// body's spin so that its size and rotation can be seen.
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "forms/numbers.h"
#include "forms/surface.h"

namespace engine {
namespace {

constexpr int kMaxLayers = 6;
constexpr double kMaxSurfPoints = 32;
constexpr int kMaxPoints = 32;
// Below four pixels a ring would only smear the body's own dot.
constexpr double kAutoMinRadius = 60;

// v < limit with both sides taken as single-precision floats, as the window's size
// is compared. The first test keeps values far beyond the limit (and NaN) away from
// the narrowing conversion, where they could not be represented.
bool BelowAsSingle(double v, double limit) {
  return v < limit + 1 && static_cast<float>(v) < static_cast<float>(limit);
}

// Only points inside the drawing area are drawn, and so only those are erased; a
// point never drawn holds (0, 0) and is left alone.
bool InsideWindow(double x, double y) {
  return x > 0 && BelowAsSingle(x, forms::Surface::kWidthTwips) && y > 0 &&
         BelowAsSingle(y, forms::Surface::kHeightTwips);
}

}  // namespace

// (design name: RotaP) Erases body i's previous surface ring and draws it anew.
void Engine::DrawSurfaceRing(int i) {
  // The ring tables hold the pair's slots only.
  if (i < 0 || i > 2) return;

  m_.ScreenRadius = memo_.radius[i].Read(f_.TXrad(i)) / m_.KmPerTwip;
  if (f_.Chauto.Value() == 1 && m_.ScreenRadius < kAutoMinRadius) return;

  int layers = forms::ToInt16Bounded(memo_.ringLayers.Read(f_.Text6));
  if (layers > kMaxLayers) {
    f_.Text6.SetText("6");
    layers = kMaxLayers;
  }

  m_.SurfPoints = memo_.ringPoints.Read(f_.Text3);
  if (m_.SurfPoints > kMaxSurfPoints) {
    m_.SurfPoints = kMaxSurfPoints;
    f_.Text3.SetText("32");  // runs Text3_Change, which clears the surface
  }
  const int points = forms::ToInt16Bounded(m_.SurfPoints);

  // Erase the ring of the previous call, with today's layer and point counts.
  forms::Surface& surface = f_.surface;
  for (int layer = 0; layer < layers; ++layer) {
    for (int p = 1; p <= points; ++p) {
      const double x = m_.SurfX[i][p][layer];
      const double y = m_.SurfY[i][p][layer];
      if (InsideWindow(x, y)) surface.PSet(x, y, forms::kBlack);
    }
  }

  // One wrap per call only: a spin faster than a turn per step stays above a turn.
  m_.SpinAngle[i] = m_.SpinAngle[i] + m_.SpinRate[i];
  if (m_.SpinAngle[i] > m_.TwoPi) m_.SpinAngle[i] = m_.SpinAngle[i] - m_.TwoPi;
  if (m_.SpinAngle[i] < 0) m_.SpinAngle[i] = m_.SpinAngle[i] + m_.TwoPi;

  // Every layer puts its points at the same angles: their sines and cosines are
  // taken once per point, not once per point and layer.
  double sine[kMaxPoints + 1], cosine[kMaxPoints + 1];
  for (int p = 1; p <= points; ++p) {
    // Measured from the downward vertical, as screen y grows downwards.
    const double angle = (p / m_.SurfPoints) * m_.TwoPi + m_.SpinAngle[i];
    sine[p] = std::sin(angle);
    cosine[p] = std::cos(angle);
  }

  const forms::Color color = f_.TXvolight(i).ForeColor();
  for (int layer = 0; layer < layers; ++layer) {
    const double depth = 1 - 0.1 * layer;
    for (int p = 1; p <= points; ++p) {
      const double x = m_.ScreenRadius * sine[p] * depth + m_.ScreenX[i];
      const double y = m_.ScreenRadius * cosine[p] * depth + m_.ScreenY[i];
      m_.SurfX[i][p][layer] = x;
      m_.SurfY[i][p][layer] = y;
      if (InsideWindow(x, y)) surface.PSet(x, y, color);
    }
  }
}

}  // namespace engine
