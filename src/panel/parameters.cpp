// Body and surface parameters: the surface points and depth layers of the ring drawn
// around the pair, the radius labels, and the boxes the design keeps hidden (radii,
// crust volatility, tagged body, planet count, random seed).
#include "forms/numbers.h"
#include "panel/panel.h"

namespace panel {

using forms::IntPart;
using forms::NumText;
using forms::Val;

void Panel::La_Click(int16_t index) {
  if (index == 2) f_.Text5.SetText(f_.Text1.Text());
  if (index == 3) f_.Text1.SetText(f_.Text5.Text());
  if (index == 0) ShowEditedBody();
}

void Panel::Text3_Change() {
  // A new point count: the ring is drawn afresh on a clear area.
  f_.surface.Cls();
  // A ring needs at least three points; the correction runs this handler once more.
  if (Val(f_.Text3.Text()) < 3) f_.Text3.SetText("3");  // runs Text3_Change
}

void Panel::Text3_DblClick() {
  const float r = random_.Next();
  f_.Text3.SetText(NumText(forms::ToInt16Bounded(IntPart(r * 30.0) + 3)));  // runs Text3_Change
  f_.surface.Cls();
}

void Panel::Text6_DblClick() {
  // Cycles the depth layers 1, 2, ... 6, 1.
  int16_t layers = forms::ToInt16Bounded(Val(f_.Text6.Text()));
  layers = layers < 6 ? static_cast<int16_t>(layers + 1) : int16_t{1};
  f_.Text6.SetText(NumText(layers));
  f_.surface.Cls();
}

void Panel::Text1_LostFocus() {
  m_.MinorRadius = forms::ToInt16Bounded(Val(f_.Text1.Text()));
  if (m_.MinorRadius < 1) m_.MinorRadius = 1;
  f_.Text1.SetText(NumText(m_.MinorRadius));
}

void Panel::Text5_LostFocus() {
  m_.MajorRadius = forms::ToInt16Bounded(Val(f_.Text5.Text()));
  if (m_.MajorRadius < 1) m_.MajorRadius = 1;
  f_.Text5.SetText(NumText(m_.MajorRadius));
}

void Panel::Text4_DblClick() {
  f_.Text4.SetText(NumText(Val(f_.Text4.Text()) - 1));
  if (Val(f_.Text4.Text()) < 0) f_.Text4.SetText("0");
}

void Panel::Text4_LostFocus() {
  // Nothing to keep in range on leaving: the volatility is only ever stepped down by
  // a double-click, which holds it at 0 or above, and nothing reads it.
}

void Panel::Text7_LostFocus() {
  // The tagged body must be one of the bodies in use.
  m_.TagPlanet = forms::ToInt16Bounded(Val(f_.Text7.Text()));
  m_.PlanetCount = forms::ToInt16Bounded(Val(f_.TXn.Text()));
  if (m_.TagPlanet > m_.PlanetCount) {
    f_.Text7.SetText(NumText(m_.PlanetCount));
    m_.TagPlanet = m_.PlanetCount;
  }
  if (m_.TagPlanet < 0) {
    f_.Text7.SetText("0");
    m_.TagPlanet = 0;
  }
}

void Panel::TXn_DblClick() {
  f_.TXn.SetText(NumText(Val(f_.TXn.Text()) + 1));
  if (Val(f_.TXn.Text()) > 144) f_.TXn.SetText("144");
}

void Panel::TXn_LostFocus() {
  if (Val(f_.TXn.Text()) > 144) f_.TXn.SetText("144");
  if (Val(f_.TXn.Text()) < 1) f_.TXn.SetText("1");
}

void Panel::TXran_LostFocus() {
  if (Val(f_.TXran.Text()) < -32767) f_.TXran.SetText("-32767");
  if (Val(f_.TXran.Text()) > 32767) f_.TXran.SetText("32767");
}

}  // namespace panel
