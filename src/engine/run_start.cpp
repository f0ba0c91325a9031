// Run start: the "Go" button.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/engine.h"
#include "forms/numbers.h"

namespace engine {

void Engine::Command2_Click() {
  // The scenario wrote km per base iteration; the step works in km per iteration of
  // the selected time scale.
  m_.VelX[1] = m_.VelX[1] * m_.TimeScale;
  m_.VelX[2] = m_.VelX[2] * m_.TimeScale;
  m_.VelY[1] = m_.VelY[1] * m_.TimeScale;
  m_.VelY[2] = m_.VelY[2] * m_.TimeScale;

  // From the start view to the run view, for good.
  f_.TXt.SetVisible(true);
  f_.ImMoon.SetVisible(false);
  f_.Command4.SetVisible(true);
  f_.Command5.SetLeft(f_.Command1.Width() + f_.Command1.Left());
  f_.CHran.SetVisible(false);
  f_.TXw(0).SetEnabled(false);
  f_.TXw(1).SetEnabled(false);
  f_.TXw(2).SetEnabled(false);
  f_.Command2.SetVisible(false);

  m_.TagPlanet = forms::ToInt16Bounded(forms::Val(f_.Text7.Text()));
  f_.TXn.SetEnabled(false);
  m_.MajorRadius = forms::ToInt16Bounded(forms::Val(f_.Text5.Text()));
  m_.PlanetCount = forms::ToInt16Bounded(std::abs(forms::Val(f_.TXn.Text())));
  m_.MinorRadius = forms::ToInt16Bounded(forms::Val(f_.Text1.Text()));

  SetStepRate(forms::LeadingNumber(f_.TXt.Text()));  // read tolerantly: "40 ms" is 40

  f_.FrameRing.SetVisible(true);
  f_.Ti.SetEnabled(true);
  f_.Command5.SetVisible(true);
}

}  // namespace engine
