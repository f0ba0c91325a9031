// The force loop of the step: gravity between every ordered pair of switched-on
// bodies, delayed under "General Relativity", with the pair statistics, the contact
// rule and each body's drawing in their places; and the arcsine every force
// direction is taken from.
#include <cmath>
#include <string>

#include "designs/palette.h"
#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "engine/units.h"
#include "forms/numbers.h"

namespace engine {

namespace {

constexpr const char* kDelayError = "Gravity Delay - infinite - div by zero ERROR";

// The delayed row as a ring index. The ring is not wrapped backwards: a row before 0
// reads row 0; a row past the last one in use (a negative delay) reads that last row.
int RingRow(double row) {
  if (!(row >= 0)) return 0;  // also NaN
  if (row > state::kHistWrapIndex - 1) return static_cast<int>(state::kHistWrapIndex - 1);
  return static_cast<int>(row);
}

}  // namespace

// The arcsine from the arctangent. |x| of exactly 1 takes the short constant for a
// right angle; rounding can leave dx / r a hair past 1, which is taken as 1.
double Engine::ArcSin(double x) {
  if (x >= 1) return 1.5707963267949;
  if (x <= -1) return -1.5707963267949;
  return std::atan(x / std::sqrt(1 - x * x));
}

// Phase 9, the pull of every pair. False when the numbers overflowed (the run is stopped).
bool Engine::ApplyForces(StepLocals& step) {
  m_.ImpactFlag = 0;
  const int16_t last = HighestSlot();
  for (int16_t i = last; i >= 0; --i) {
    double sumX = 0;
    double sumY = 0;
    for (int16_t j = last; j >= 0; --j) {
      if (j == i) continue;
      if (m_.BodyOff[i] == 1 || m_.BodyOff[j] == 1) continue;
      // Bodies numbered above the planetoid factor exert no gravity. The box is locked
      // at "2"; a text that is not a number counts by its leading number.
      if (memo_.planetoids.Read(f_.TXw(2)) < j) continue;

      PairPull pull;
      const Pull result = PullOfPair(i, j, step, pull);
      if (result == Pull::Overflow) return false;
      if (result == Pull::Nothing) continue;
      if (pull.dy < 0) pull.ay = -pull.ay;
      sumX = sumX + pull.ax;
      sumY = sumY + pull.ay;
    }
    if (!Finite(sumX) || !Finite(sumY)) {
      StopForOverflow();
      return false;
    }
    if (m_.BodyOff[i] == 0) {
      DrawBody(i);
      if (i > 0) {
        step.AccelX[i] = sumX;
        step.AccelY[i] = sumY;
      }
      if ((i == 1 || i == 2) && m_.HorizonMode == 8) DrawSurfaceRing(i);
    }
  }
  return true;
}

double Engine::BodyRadius(int16_t slot) {
  if (slot == 1 || slot == 2) return memo_.radius[slot].Read(f_.TXrad(slot));
  if (slot > 2) return m_.MinorRadius;
  return 0;  // the central body has no radius box: a point
}

// How far the point (x, y) lies from body i. False when the distance overflowed: the
// run is then stopped.
bool Engine::SeparationFrom(int16_t i, double x, double y, Separation& s) {
  s.dx = x - m_.PosX[i];
  s.dy = y - m_.PosY[i];
  s.r = std::pow(s.dx * s.dx + s.dy * s.dy, 0.5);
  if (!Finite(s.r)) {
    StopForOverflow();
    return false;
  }
  return true;
}

// One pair (i, j): the pull of body j on body i.
Engine::Pull Engine::PullOfPair(int16_t i, int16_t j, const StepLocals& step, PairPull& pull) {
  Separation s;
  if (!SeparationFrom(i, m_.PosX[j], m_.PosY[j], s)) return Pull::Overflow;
  const double radiusJ = BodyRadius(j);
  const double radiusI = BodyRadius(i);
  const double contact = radiusJ + radiusI;

  if (j == 1 && i == 2) PairStatistics(s.r);
  if (s.r == 0) return Pull::Nothing;
  pull.dy = s.dy;
  if (s.r <= contact) return ContactPull(i, j, s.dx, s.r, contact, pull);

  m_.GravStep = m_.TimeScaleSq * m_.GravConst;
  if (f_.Cosmos(3).Value() == 0) {
    NewtonianPull(s.dx, s.r, m_.Mass[j], pull);
    f_.TXdelay.SetText("0.0");
    return Pull::Adds;
  }
  return DelayedPull(i, j, s.dx, s.r, step, pull);
}

// a = GravStep × m / r^GravExp towards the other body. ay carries the size only;
// the caller turns it with the sign of dy.
void Engine::NewtonianPull(double dx, double r, double mass, PairPull& pull) const {
  const double a = (m_.GravStep * mass) / std::pow(r, m_.GravExp);
  const double t = ArcSin(dx / r);
  pull.ax = std::sin(t) * a;
  pull.ay = std::cos(t) * a;
}

// Gravity with a finite speed: body i feels body j from its gravity origin, taken from
// the history ("Temporal") or extrapolated back along j's velocity ("Spatial").
Engine::Pull Engine::DelayedPull(int16_t i, int16_t j, double dx, double r, const StepLocals& step, PairPull& pull) {
  m_.DelayIters = (m_.PairDist / step.GravSpeed) / (m_.TimeStep / kUnitsPerSecond);
  f_.TXdelay.SetTextFigure(m_.PairDist / step.GravSpeed, readouts::DelaySeconds);
  const int row = RingRow(m_.HistIndex - forms::IntPart(m_.DelayIters));
  f_.TXitd.SetTextFigure(forms::IntPart(m_.DelayIters), forms::NumText);

  if (m_.DelayIters > 0) {
    m_.DelayErr = forms::IntPart(100000 / m_.DelayIters) / 1000;
    m_.DelayErrText = memo_.delayErr.Of(m_.DelayErr, readouts::DelayErrorPercent);
    f_.TXerr.SetText(m_.DelayErrText);
    if (f_.Chswitch.Value() == 1) {
      if (memo_.switchLimit.Read(f_.TXswitch) > m_.DelayErr) {
        f_.OpGD(0).SetValue(1);  // runs OpGD_Click ("Temporal")
      } else {
        f_.OpGD(1).SetValue(1);  // runs OpGD_Click ("Spatial")
      }
    }
  } else {
    forms::Control& chirp = f_.LaChirp(2);
    chirp.SetCaption(kDelayError);
    ColourAlarm(f_, chirp);
  }

  if (f_.OpGD(0).Value() != 0) {
    if (row <= 1) {
      // The history does not reach back far enough yet.
      f_.TXbuf.SetVisible(true);
      f_.TXbuf.SetText("Buffering");
      NewtonianPull(dx, r, m_.Mass[j], pull);
      return Pull::Adds;
    }
    f_.TXbuf.SetVisible(false);
    m_.GravOriginX[j] = m_.HistX(row, j);
    m_.GravOriginY[j] = m_.HistY(row, j);
  } else {
    m_.GravOriginX[j] = m_.PosX[j] - m_.VelX[j] * m_.DelayIters;
    m_.GravOriginY[j] = m_.PosY[j] - m_.VelY[j] * m_.DelayIters;
  }
  const double mass = m_.HistMass(row, j);
  m_.GravScreenX[j] = forms::IntPart(m_.GravOriginX[j] / m_.KmPerTwip + m_.OriginX);
  m_.GravScreenY[j] = forms::IntPart(m_.GravOriginY[j] / m_.KmPerTwip + m_.OriginY);

  Separation s;
  if (!SeparationFrom(i, m_.GravOriginX[j], m_.GravOriginY[j], s)) return Pull::Overflow;
  // An origin on body i itself gives no direction: the pair adds nothing.
  if (s.r == 0) return Pull::Nothing;
  NewtonianPull(s.dx, s.r, mass, pull);
  pull.dy = s.dy;
  return Pull::Adds;
}

}  // namespace engine
