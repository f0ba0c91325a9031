// Pause and resume: the "Pause" button opens the body editor and stops the step
// timer, a second press closes the editor and lets the run go on; the marker on the
// edited body blinks while the run is paused.
#include "forms/numbers.h"
#include "panel/panel.h"

namespace panel {

using forms::NumText;
using forms::Val;

namespace {

// Bright colours of the marker by the edited body's type code (0 the central body,
// 1 and 2 the pair, 3 further bodies); false for a code that has none.
bool BrightColour(double type, const designs::KvoraForm& f, forms::Color& colour) {
  if (type == 0)
    colour = 0xFFFF80;
  else if (type == 1)
    colour = 0xFFBF00;
  else if (type == 2)
    colour = 0x60BFFF;
  else if (type == 3)
    colour = f.TXw(2).ForeColor();
  else if (type == 4)
    colour = f.TXn.ForeColor();
  else
    return false;
  return true;
}

}  // namespace

void Panel::Command5_Click() {
  // The step timer is the run state: enabled means running, anything else paused.
  if (!f_.Ti.Enabled()) {
    CloseEditorAndResume();
    m_.TickStatus.clear();
    return;
  }

  f_.Ti.SetEnabled(false);
  for (int i = 0; i <= 4; ++i) {
    f_.TXTp(i).SetVisible(true);
    f_.Label6(i).SetVisible(true);
  }
  f_.TXTOden.SetVisible(true);
  f_.La(0).SetVisible(true);

  // The selector covers bodies 1 to the planet count; a count that is no number
  // leaves the range as it was.
  if (const auto count = forms::TextToInt16(f_.TXn.Text())) f_.Qui.SetMax(*count);
  // Every pause opens on body 1 (this refreshes the editor when the selector moves).
  f_.Qui.SetValue(1);                                              // runs Qui_Change
  f_.Qui.SetValue(forms::ToInt16Bounded(Val(f_.TXTOden.Text())));  // runs Qui_Change
  // Until the selector has first moved, TXTOden still holds its design "0", which the
  // selector refuses; the editor follows the selector, so the massless central body is
  // never opened for editing.
  if (Val(f_.TXTOden.Text()) != f_.Qui.Value()) f_.TXTOden.SetText(NumText(f_.Qui.Value()));

  PlaceBodyMarker(EditedBody());
  f_.TiF.SetEnabled(true);
  ShowEditedBody();
  f_.Qui.SetVisible(true);
  f_.Frame2.SetVisible(true);
  // CloseEditorAndResume cleared both modes, so this is a change and opens "num" mode.
  f_.Opadd(0).SetValue(1);  // runs Opadd_Click
  // After the refresh the bars span the window.
  f_.Hsp(0).SetMax(forms::ToInt16Bounded(f_.Width));
  f_.Hsp(1).SetMax(forms::ToInt16Bounded(f_.Height));
  f_.Chon.SetVisible(true);
  f_.LabTab.SetVisible(true);
  m_.TickStatus.clear();
}

// (design name: PawsOff) Hides the body editor and lets the step timer run again.
void Panel::CloseEditorAndResume() {
  f_.LabTab.SetVisible(false);
  f_.Chon.SetVisible(false);
  f_.La(0).SetVisible(false);
  for (int i = 0; i <= 4; ++i) {
    f_.TXTp(i).SetVisible(false);
    f_.Label6(i).SetVisible(false);
  }
  f_.TXTOden.SetVisible(false);
  f_.Ti.SetEnabled(true);
  f_.Shark.SetVisible(false);
  f_.TiF.SetEnabled(false);
  f_.Qui.SetVisible(false);
  f_.Frame2.SetVisible(false);
  f_.Hsp(0).SetVisible(false);
  f_.Hsp(1).SetVisible(false);
  // No mode selected: refreshes made before the next pause never write back.
  f_.Opadd(0).SetValue(0);  // runs Opadd_Click
  f_.Opadd(1).SetValue(0);  // runs Opadd_Click
}

void Panel::TiF_Timer() {
  const double type = Val(f_.TxTyp.Text());
  const forms::Color dark = f_.TXTOden.BackColor();
  if (f_.Shark.BorderColor() == dark) {
    forms::Color bright = f_.Shark.BorderColor();
    if (BrightColour(type, f_, bright)) f_.Shark.SetBorderColor(bright);
    f_.Shark.SetFillColor(forms::kBlack);
    f_.TxTyp.SetForeColor(f_.Shark.BorderColor());
  } else {
    f_.Shark.SetBorderColor(dark);
    f_.Shark.SetFillColor(0x808080);
  }
  f_.La(16).SetCaption(type < 3 ? "Star Type" : "Planet Type");
}

}  // namespace panel
