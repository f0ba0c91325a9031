/*
 * Gives labels and option buttons the colours of fixed controls in the main window's design, read
 * at each call, so these looks follow the design.
 */
#include "designs/palette.h"

namespace designs {

void ColourAlarm(KvoraForm& f, forms::Control& label) {
  label.SetForeColor(f.TXGspeed.ForeColor());
  label.SetBackColor(f.FraSpin.BackColor());
}

void ColourQuiet(KvoraForm& f, forms::Control& label) {
  label.SetForeColor(f.TXerr.ForeColor());
  label.SetBackColor(f.TXerr.BackColor());
}

void ShowChosenOption(KvoraForm& f, forms::ControlArray& pair) {
  // Only a Value of 1 on the second counts; otherwise the first is highlighted, even when neither
  // is set.
  const bool second = pair(1).Value() == 1;
  forms::Control& chosen = second ? pair(1) : pair(0);
  forms::Control& other = second ? pair(0) : pair(1);
  chosen.SetBackColor(f.TXGspeed.BackColor());
  chosen.SetForeColor(f.TXGspeed.ForeColor());
  other.SetBackColor(f.TXerr.BackColor());
  other.SetForeColor(f.TXerr.ForeColor());
}

void MarkSelectedOption(KvoraForm& f, forms::ControlArray& options, int last) {
  for (int k = 0; k <= last; ++k) {
    forms::Control& option = options(k);
    option.SetForeColor(f.TXperdif.ForeColor());
    option.SetBackColor(f.TXperdif.BackColor());
    // Each option is reset first, so every one with a nonzero Value ends up highlighted.
    if (option.Value() != 0) {
      option.SetForeColor(f.Label3.ForeColor());
      option.SetBackColor(f.FraSpin.BackColor());
    }
  }
}

}  // namespace designs
