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

// The font a control of this kind shows a design font in: QtFont, but a text box in the
// small serif face gets it fully hinted. That face's stand-in, hinted as lightly as by
// default, runs its digits together at the design's sizes (a 6 and an 8 look alike);
// hinted fully, every stroke sits on whole pixels, as in the bitmap face of the design.
// A text box's number is read and typed digit by digit; captions keep their look.
QFont QtFont(const forms::Font& font, forms::Kind kind);

}  // namespace qtview
