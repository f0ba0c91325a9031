// Physics options: the Cosmos check boxes, the speed of gravity (box and bar), the
// two gravity-delay methods and the Special Relativity note.
#include <string>

#include "designs/palette.h"
#include "forms/numbers.h"
#include "panel/panel.h"

namespace panel {

using forms::IntPart;
using forms::NumText;
using forms::TextToDouble;
using forms::Val;

namespace {

// A hidden parameter box that holds 0 (or, written by code, no number at all) gets the
// option's working default when the option is switched on.
void DefaultWhenZero(forms::Control& box, const char* fallback) {
  const auto value = TextToDouble(box.Text());
  if (!value || *value == 0) box.SetText(fallback);
}

}  // namespace

void Panel::Cosmos_Click(int16_t index) {
  // "Newton's Gravity" cannot be switched off: unticking turns it grey, and the grey
  // value runs this handler once more before we go on.
  if (index == 0 && f_.Cosmos(0).Value() == 0) f_.Cosmos(0).SetValue(2);  // runs Cosmos_Click

  for (int i = 0; i <= 5; ++i) {
    if (i != index) f_.LaCosmo(i).SetVisible(false);
  }

  forms::Control& chirp = f_.LaChirp(2);
  if (f_.Cosmos(3).Value() == 1) {
    // Any change of the physics restarts the delayed-gravity history.
    m_.HistIndex = 1;
    chirp.SetCaption("Information regarding gravity delay may appear here.");
    ColourQuiet(f_, chirp);
    if (Val(f_.TXGspeed.Text()) == 0) {
      // Gravity cannot be delayed at speed 0: start at the speed of light.
      f_.TXGspeed.SetText("1");
      f_.HSgrav.SetValue(1);  // runs HSgrav_Change
    }
  } else {
    // General Relativity off: the gravity-delay controls go back to their idle state.
    f_.Cosmos(3).SetValue(0);  // runs Cosmos_Click
    ColourQuiet(f_, chirp);
    f_.HSgrav.SetValue(0);  // runs HSgrav_Change
    f_.TXGspeed.SetText("0");
    chirp.SetCaption("General Relativity is currently not active See 'Physical Cosmology' options.");
    f_.TXerr.SetText("~");
    f_.TXitd.SetText("~");
    f_.TXbuf.SetVisible(false);
  }

  // The explanation of the option just clicked, unless the delay details take its place.
  forms::Control& explanation = f_.LaCosmo(index);
  explanation.SetLeft(60);
  explanation.SetTop(60);
  explanation.SetVisible(!f_.FrameGD.Visible() && f_.Cosmos(index).Value() != 0);

  if (index == 5 && f_.Cosmos(5).Value() == 1) {
    DefaultWhenZero(f_.TXyield, "0.001");
    DefaultWhenZero(f_.TXSpinTransfer, "0.085");
  }
  if (index == 4 && f_.Cosmos(4).Value() == 1) DefaultWhenZero(f_.TXdark, "0.0004");
}

void Panel::HSgrav_Change() {
  const int speed = f_.HSgrav.Value();
  f_.TXGspeed.SetText(NumText(speed));
  // Choosing a speed means the user wants delayed gravity.
  if (speed > 0 && f_.Cosmos(3).Value() == 0) f_.Cosmos(3).SetValue(1);  // runs Cosmos_Click
}

void Panel::TXGspeed_LostFocus() {
  const double speed = Val(f_.TXGspeed.Text());
  f_.TXGspeed.SetText(NumText(speed));
  if (speed < 0) f_.TXGspeed.SetText("1");
  if (IntPart(speed) == speed) {
    // The bar can only show whole speeds up to 10; other speeds hide it. Moving it runs
    // HSgrav_Change.
    if (speed <= 10) f_.HSgrav.SetValue(forms::ToInt16Bounded(Val(f_.TXGspeed.Text())));
    f_.HSgrav.SetVisible(speed <= 10);
  } else {
    f_.HSgrav.SetVisible(false);
  }
}

void Panel::OpGD_Click(int16_t /*index*/) { ShowChosenOption(f_, f_.OpGD); }

void Panel::CDsr_Click() {
  host_.MsgBox(m_.SpecRelNote, forms::MsgIcon::None, "Velocity changes as a proportion of the velocity of light:");
}

void Panel::TXdark_LostFocus() {
  // Nothing to do: the step reads the friction from the box itself.
}

void Panel::TXg_LostFocus(int16_t index) {
  if (index < 2 && Val(f_.TXg(index).Text()) < 1) f_.TXg(index).SetText("1");
  // A box that holds no number leaves its body's mass as it was.
  if (const auto mass = TextToDouble(f_.TXg(1).Text())) m_.Mass[1] = *mass;
  if (const auto mass = TextToDouble(f_.TXg(0).Text())) m_.Mass[0] = *mass;
  if (index == 2) {
    // The exponent of distance in the gravity law stays within 0.4..2.6.
    if (Val(f_.TXg(2).Text()) < 0.4) f_.TXg(2).SetText("0.4");
    if (Val(f_.TXg(2).Text()) > 2.6) f_.TXg(2).SetText("2.6");
  }
}

}  // namespace panel
