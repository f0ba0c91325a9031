#pragma once
// The design's typefaces are not on this system; each is replaced by a metric-compatible
// or look-alike face from the Debian font packages, at the same size.
#include <QFont>
#include <QString>
#include <string>

#include "forms/kinds.h"

namespace qtview {

// The installed face that stands in for a design face.
QString StandInFace(const std::string& designFace);

// The font for a design font. Sizes are set in pixels at 96 dots per inch (the design's
// 15 twips to a pixel), so text keeps its size relative to the controls on any screen.
QFont QtFont(const forms::Font& font);

}  // namespace qtview
