#pragma once
// A readable test name made of a case's text, for a parameterised suite's name
// generator: GoogleTest takes only letters, digits and "_", so "-1E9" reads "Minus1E9",
// "12.5" "12Point5", "3 suns" "3_suns" and an empty text "Empty".
#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string ParamName(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (c == '-') {
      name += "Minus";
    } else if (c == '.') {
      name += "Point";
    } else if (c == '+') {
      name += "Plus";
    } else if (name.empty() || name.back() != '_') {
      name += '_';
    }
  }
  return name;
}

}  // namespace testing_support
