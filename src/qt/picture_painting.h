#pragma once
// The program's own pictures, painted with Qt's painter: the title picture and the
// star of the main window, the exit window's poster, and the two icons (a planet,
// the window icon and a mouse pointer; a ringed planet, the other pointer).
#include <QImage>
#include <string>

namespace qtview {

// The picture a design names, at the size the core gives it; a null image for an id
// no design uses.
QImage PaintPicture(const std::string& id);

}  // namespace qtview
