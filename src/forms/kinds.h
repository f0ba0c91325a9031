#pragma once
// Plain value types shared by every control: kinds, colours, fonts, alignment.
#include <cstdint>
#include <string>

namespace forms {

// 24-bit colour written 0xRRGGBB; black is 0 and white 0xFFFFFF.
using Color = uint32_t;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

enum class Kind : uint8_t {
  Label,
  TextBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Frame,
  ScrollBar,
  Timer,
  Image,
  PictureBox,
  Shape,
  Line,
};

enum class Align : uint8_t { Left, Right, Center };

struct Font {
  std::string face = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

// Mouse pointers the design names: the default arrow, or one of the two icons.
enum class Pointer : uint8_t { Default, Planet, RingedPlanet };

// Message box icons.
enum class MsgIcon : uint8_t { None, Critical, Question, Exclamation, Information };

}  // namespace forms
