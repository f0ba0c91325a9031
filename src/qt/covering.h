#pragma once
// How much of a control other controls cover. Qt paints the widgets raised above a
// widget, or above one of its containers, over it, and an opaque one hides what lies
// under it. The view does not show a control while it is covered (so assistive tools
// do not report it as showing): when nothing of it shows, or, for one that shows a
// text, when more than half of it is covered, since the fragment left would read as
// something else (the "I" of a covered "In days").
#include <QWidget>

namespace qtview {

// The share (0 to 1) of what its containers let show of the widget that no opaque
// widget raised above it, or above one of its containers up to its window, covers; 1
// when its containers let nothing of it show. The widget's own visibility does not count.
double UncoveredShare(const QWidget& widget);

}  // namespace qtview
