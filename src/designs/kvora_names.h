#pragma once
// The names assistive tools give the controls of the main window that neither their
// caption nor their text names: text boxes, scroll bars, option buttons whose caption
// never shows, an indicator, a coloured mark. Each takes the name a sighted user reads
// for it: the caption beside it in the design, followed by the body or the span it is
// for where two controls share one caption, or else the opening words of its own
// tooltip. The view keeps each name up to its caption's current text.
#include <span>
#include <string>

namespace designs {

struct NameSource {
  const char* control;
  int index = -1;            // >= 0: element of the control array of this name
  const char* caption = "";  // the control whose caption names it; "": the opening words of its own tooltip
  int captionIndex = -1;
  const char* after = "";  // words after the caption: which body, which span
};

// One row for each control of the main window that its own caption or text does not name.
std::span<const NameSource> KvoraNameSources();

// The name a tooltip gives: its first sentence, without the full stop.
std::string OpeningWords(const std::string& tip);

}  // namespace designs
