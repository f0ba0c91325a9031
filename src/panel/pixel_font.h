#pragma once
// A 5 x 7 pixel font of capitals, digits and the marks of a web address, for the
// writing on the pictures. Small letters are written as capitals.
#include <cstdint>
#include <string_view>

#include "panel/raster.h"

namespace panel {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// The rows of a character, top first, '#' for a lit pixel and '.' for a dark one;
// nullptr when the font has no glyph for it (a blank is written as a gap).
const char* const* GlyphRows(char c);

// Width in pixels of a line of text: each character 5 pixels and 1 of space, scaled.
int TextWidth(std::string_view text, int scale);

// Writes opaque text with its top-left corner at (left, top); each font pixel
// becomes a square of scale x scale picture pixels. What falls outside is clipped.
void DrawText(Picture& picture, int left, int top, std::string_view text, int scale, uint32_t rgb);

}  // namespace panel
