#pragma once
// A property text that may be held as the number it shows and the rule that shows it,
// and made only when it is read. The steps rewrite read-outs and their tips at every
// step, up to a thousand times a second, while a window reads them once a frame and a
// tip only when the pointer rests on it. A rule is a pure function of the number, so
// the text read is the one the rule would have made when the number was written.
#include <bit>
#include <cstdint>
#include <string>

namespace forms {

class FigureText {
 public:
  using Format = std::string (*)(double);

  const std::string& Get() const {
    if (pending_ != nullptr) Make();
    return text_;
  }

  // Holds a written text; false when it is the text held already.
  template <class Text>
  bool Set(Text&& text) {
    if (text == Get()) return false;
    text_ = std::forward<Text>(text);
    source_ = nullptr;
    return true;
  }

  // Holds a number to be shown by the rule; false when the text held is, or will be,
  // made from this very number by this rule.
  bool SetFigure(double value, Format format) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);  // tells -0 from 0
    if (source_ == format && bits == bits_) return false;
    value_ = value;
    bits_ = bits;
    source_ = format;
    pending_ = format;
    return true;
  }

 private:
  void Make() const {
    text_ = pending_(value_);
    pending_ = nullptr;
  }

  mutable std::string text_;
  mutable Format pending_ = nullptr;  // the rule of a text not made yet
  Format source_ = nullptr;           // the rule the text comes from; none for a written one
  uint64_t bits_ = 0;                 // of the number it comes from
  double value_ = 0;
};

}  // namespace forms
