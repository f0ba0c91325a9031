#pragma once
// The pictures the designs name ("title", "star", "poster", "planet", "ringed") as Qt
// images, and the mouse pointers and window icon made from them.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <string>

#include "forms/kinds.h"

namespace qtview {

// The picture of that name, painted once and kept; a null image for a name no design uses.
QImage PictureImage(const std::string& id);

// The cursor for a design pointer; the default arrow for Pointer::Default.
QCursor PointerCursor(forms::Pointer pointer);

// The main window's icon (the planet).
QIcon PlanetIcon();

}  // namespace qtview
