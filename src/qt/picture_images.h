#pragma once
// The pictures the designs name ("title", "star", "poster", "planet", "ringed") as Qt
// images, and the mouse pointers and window icon made from them.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <string>

#include "forms/kinds.h"

namespace qtview {

// Starts drawing the large pictures on other threads, so that they are ready when
// the windows are built; called first thing at start-up. Optional: a picture not
// started is drawn when first asked for.
void StartDrawingPictures();

// The picture of that name; a null image for a name no design uses.
QImage PictureImage(const std::string& id);

// The cursor for a design pointer; the default arrow for Pointer::Default.
QCursor PointerCursor(forms::Pointer pointer);

// The main window's icon (the planet).
QIcon PlanetIcon();

}  // namespace qtview
