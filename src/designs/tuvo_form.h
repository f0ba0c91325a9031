#pragma once
// The exit window: a poster, a button that opens the maker's home page and two
// buttons that end the program.
#include "forms/form.h"

namespace designs {

void BuildTuvoDesign(forms::Form& form);

class TuvoDesigned : public forms::Form {
 public:
  explicit TuvoDesigned(forms::Dispatcher& dispatcher) : forms::Form(dispatcher, "FormTuvo") { BuildTuvoDesign(*this); }
};

class TuvoForm : public TuvoDesigned {
 public:
  explicit TuvoForm(forms::Dispatcher& dispatcher) : TuvoDesigned(dispatcher) {}

  forms::Control& Picture1 = Ctl("Picture1");       // the poster; a click opens the starship page
  forms::Control& Command1 = Ctl("Command1");       // "visit ...": opens the maker's home page
  forms::ControlArray& Command2 = Arr("Command2");  // the two "x" buttons: end the program
};

}  // namespace designs
