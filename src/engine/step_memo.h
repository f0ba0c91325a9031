#pragma once
// Memos for the simulation step, which runs up to thousands of times a second: the
// number a text box holds and a text made from a number, each remembered together
// with what it was made from. (Read-outs take their numbers as figures, made into
// text only when read.) Reading and formatting are pure functions of their
// input, so a memo always gives exactly what the function would give; it only spares
// the work while the input stays the same, as it does for most boxes and read-outs
// from one step to the next. The controls are still read and written every time.
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/control.h"
#include "forms/numbers.h"

namespace engine {

// The number a text box holds, by the tolerant reading unless told otherwise.
class TextNumber {
 public:
  using Reading = double (*)(std::string_view);
  explicit TextNumber(Reading reading = &forms::Val) : reading_(reading) {}

  double Read(const forms::Control& box) {
    if (!valid_ || box.Text() != text_) {
      text_ = box.Text();
      value_ = reading_(text_);
      valid_ = true;
    }
    return value_;
  }

 private:
  Reading reading_;
  bool valid_ = false;
  std::string text_;
  double value_ = 0;
};

// The strict reading; a text that is not wholly a number counts by its leading number.
inline double StrictOrLeading(std::string_view text) { return forms::TextToDouble(text).value_or(forms::Val(text)); }

// The text made from a number by one formatting rule; the rule is fixed per memo.
class NumberText {
 public:
  template <class Format>
  const std::string& Of(double value, Format&& format) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);  // tells -0 from 0
    if (!valid_ || bits != bits_) {
      text_ = format(value);
      bits_ = bits;
      valid_ = true;
    }
    return text_;
  }

 private:
  bool valid_ = false;
  uint64_t bits_ = 0;
  std::string text_;
};

// Every memo of the step, one per box read and per text made.
struct StepMemos {
  // Boxes the step reads.
  TextNumber gravitySpeed, darkFriction, gravityExponent, endLimit, switchLimit, spinYield;
  TextNumber planetoids{&StrictOrLeading};
  std::array<TextNumber, 3> radius;   // TXrad(1..2)
  TextNumber schwarzschild;           // km of event horizon per solar mass
  TextNumber ringLayers, ringPoints;  // the surface ring's Text6 and Text3

  // Gravity delay: the error text the drift log also takes.
  NumberText delayErr;
};

}  // namespace engine
