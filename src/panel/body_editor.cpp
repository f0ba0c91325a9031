// The body editor: while the run is paused, one body's screen position, velocity,
// mass and on/off switch are shown and edited, typed in ("num") or moved with two
// scroll bars ("visual").
#include "designs/palette.h"
#include "forms/numbers.h"
#include "panel/panel.h"

namespace panel {

using forms::IntPart;
using forms::NumText;
using forms::Val;

int16_t Panel::EditedBody() const { return forms::ToInt16Bounded(Val(f_.TXTOden.Text())); }

// The screen arrays hold slots 0..2 only; any other number in TXTOden (which the
// shipped planet count never produces) leaves the editor showing what it showed.
bool Panel::EditorReaches(int16_t body) { return body >= 0 && body <= 2; }

// (design name: SetBody) The boxes and bars of the editor show the body's values.
void Panel::FillEditorFromBody(int16_t body) {
  if (!EditorReaches(body)) return;
  f_.TXTp(0).SetText(NumText(m_.ScreenX[body]));
  f_.TXTp(1).SetText(NumText(m_.ScreenY[body]));
  f_.TXTp(2).SetText(NumText(m_.VelX[body]));
  f_.TXTp(3).SetText(NumText(m_.VelY[body]));
  f_.TXTp(4).SetText(NumText(m_.Mass[body]));
  f_.Hsp(0).SetMax(32767);
  f_.Hsp(1).SetMax(32767);
  f_.Hsp(0).SetMin(0);
  f_.Hsp(1).SetMin(0);
  // The bars follow the body only while it lies inside the window. In "visual" mode a
  // bar that moves here applies the editor at once (its Change handler).
  const float x = static_cast<float>(m_.ScreenX[body]);
  const float y = static_cast<float>(m_.ScreenY[body]);
  if (x > 0 && x < static_cast<float>(f_.Width) && y > 0 && y < static_cast<float>(f_.Height)) {
    f_.Hsp(0).SetValue(static_cast<int>(IntPart(m_.ScreenX[body])));  // runs Hsp_Change
    f_.Hsp(1).SetValue(static_cast<int>(IntPart(m_.ScreenY[body])));  // runs Hsp_Change
  }
}

// (design name: Ocean) The marker circle over the edited body.
void Panel::PlaceBodyMarker(int16_t body) {
  if (!EditorReaches(body)) return;
  // Control positions are single precision.
  f_.Shark.SetTop(static_cast<float>(m_.ScreenY[body] - f_.Shark.Height() / 2));
  f_.Shark.SetLeft(static_cast<float>(m_.ScreenX[body] - f_.Shark.Width() / 2));
  f_.Shark.SetVisible(true);
}

// (design name: Asgard) The editor shows the body whose number TXTOden holds.
void Panel::ShowEditedBody() {
  const int16_t body = EditedBody();
  if (!EditorReaches(body)) return;
  f_.TxTyp.SetText(NumText(m_.BodyType[body]));
  FillEditorFromBody(body);
  PlaceBodyMarker(body);
  if (m_.BodyOff[body] == 1) f_.Chon.SetValue(1);  // runs Chon_Click
  if (m_.BodyOff[body] == 0) f_.Chon.SetValue(0);  // runs Chon_Click
}

// (design name: Bifrost) The editor's boxes written into the edited body.
void Panel::ApplyBodyEdit() {
  const int16_t body = EditedBody();
  if (!EditorReaches(body)) return;
  // A mass that is not a number refuses the whole edit: the body keeps every value
  // and the box shows its mass again, so nothing is applied half-way.
  const auto mass = forms::TextToDouble(f_.TXTp(4).Text());
  if (!mass) {
    f_.TXTp(4).SetText(NumText(m_.Mass[body]));
    return;
  }
  const double x = Val(f_.TXTp(0).Text());
  const double y = Val(f_.TXTp(1).Text());
  m_.VelX[body] = Val(f_.TXTp(2).Text());
  m_.VelY[body] = Val(f_.TXTp(3).Text());
  // Screen twips to km with the distance scale in force now.
  m_.PosX[body] = (x - m_.OriginX) * m_.KmPerTwip;
  m_.PosY[body] = (y - m_.OriginY) * m_.KmPerTwip;
  m_.ScreenX[body] = x;
  m_.ScreenY[body] = y;
  m_.Mass[body] = *mass;
}

void Panel::Qui_Change() {
  f_.TXTOden.SetText(NumText(f_.Qui.Value()));
  ShowEditedBody();
}

void Panel::Opadd_Click(int16_t index) {
  f_.LabTab.SetVisible(false);
  const bool visual = index != 0;
  for (int i = 0; i <= 3; ++i) {
    if (i <= 1) f_.Hsp(i).SetVisible(visual);
    // In "visual" mode the bars move the body; the position and velocity boxes only show.
    f_.TXTp(i).SetLocked(visual);
    f_.TXTp(i).SetVisible(true);
  }
  ShowChosenOption(f_, f_.Opadd);
}

void Panel::Hsp_Change(int16_t index) {
  if (f_.Opadd(1).Value() != 1) return;
  f_.TXTp(index).SetText(NumText(forms::ToInt16Bounded(f_.Hsp(index).Value())));
  ApplyBodyEdit();
  ShowEditedBody();
}

void Panel::TXTp_LostFocus(int16_t /*index*/) {
  // Positions outside the window are corrected in the box only; the edit is applied
  // when a box is left with both positions in range.
  const float width = static_cast<float>(f_.Width);
  const float height = static_cast<float>(f_.Height);
  if (Val(f_.TXTp(0).Text()) < 0) {
    f_.TXTp(0).SetText("0");
  } else if (Val(f_.TXTp(1).Text()) < 0) {
    f_.TXTp(1).SetText("0");
  } else if (static_cast<float>(Val(f_.TXTp(0).Text())) > width) {
    f_.TXTp(0).SetText(NumText(width));
  } else if (static_cast<float>(Val(f_.TXTp(1).Text())) > height) {
    f_.TXTp(1).SetText(NumText(height));
  } else if (f_.Opadd(0).Value() == 1) {
    ApplyBodyEdit();
    ShowEditedBody();
  }
}

void Panel::Chon_Click() {
  const auto body = forms::TextToInt16(f_.TXTOden.Text());
  if (!body || !EditorReaches(*body)) return;
  switch (f_.Chon.Value()) {
    case 0:
      m_.BodyOff[*body] = 0;
      f_.Chon.SetForeColor(f_.TXTOden.ForeColor());
      f_.Chon.SetCaption("Object ON");
      break;
    case 1:
      m_.BodyOff[*body] = 1;
      f_.Chon.SetForeColor(f_.TXerr.ForeColor());
      f_.Chon.SetCaption("Object OFF");
      break;
    default: break;  // grey: the design's undecided state
  }
}

}  // namespace panel
