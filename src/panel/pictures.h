#pragma once
// The pictures of both windows, drawn by the program itself: the title picture and
// the star of the main window, the exit window's poster, and the two icons (icon A,
// a planet, is the window icon and a mouse pointer; icon B, a ringed planet, is the
// other mouse pointer). Each call draws the picture afresh; a view keeps its copy.
#include <string_view>

#include "panel/raster.h"

namespace panel {

Picture TitlePicture();        // 650 x 440: "Qeb" in gold on a starry black
Picture StarPicture();         // 20 x 20
Picture PosterPicture();       // 445 x 625: spacecraft, the stars they head for, the site's address
Picture PlanetIcon();          // 32 x 32, icon A
Picture RingedPlanetIcon();    // 32 x 32, icon B

// By the id a control's design names: "title", "star", "poster", "planet", "ringed".
// An unknown id gives an empty picture (0 x 0), which a view shows as nothing.
Picture PictureById(std::string_view id);

}  // namespace panel
