#pragma once
// The pictures the designs name, by identity and size: the title picture and the star
// of the main window, the exit window's poster, and the two icons (icon A, a planet,
// is the window icon and a mouse pointer; icon B, a ringed planet, is the other mouse
// pointer). The view paints them.
#include <string_view>

namespace panel {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// By the id a control's design names: "title" 650 x 440, "star" 20 x 20, "poster"
// 445 x 625, "planet" and "ringed" 32 x 32. An unknown id gives 0 x 0, shown as nothing.
PictureSize PictureSizeById(std::string_view id);

}  // namespace panel
