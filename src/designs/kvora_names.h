#pragma once
// The names assistive tools give the controls of the main window that their caption or
// text does not name well: text boxes, scroll bars, option buttons whose caption never
// shows, buttons whose caption is a sign ("X", "o"), an indicator, a coloured mark, a
// frame named by a caption inside it, a read-out shown in two labels. Each takes the
// name a person would call it by, a short phrase that its description (its tooltip)
// does not repeat: the caption beside it in the design, followed by the body or the span
// it is for where two controls share one caption, or else words of its own. The view
// keeps each name up to its caption's current text, and to the state a control shows
// only by its colour or size.
#include <span>
#include <string>

#include "forms/control.h"

namespace designs {

struct NameSource {
  const char* control;
  int index = -1;            // >= 0: element of the control array of this name
  const char* caption = "";  // the control whose caption names it; "": the words below
  int captionIndex = -1;
  const char* words = "";  // after the caption (which body, which span), or its whole name
  // What the control shows only by its colour or size, in words after its name; nullptr
  // when it shows nothing so.
  std::string (*state)(const forms::Control& control) = nullptr;
  // The label that shows the rest of this one's read-out beside it (the elapsed time's
  // whole seconds and fraction): the read-out is named by the two texts together, and
  // the other label is no control of its own to tools.
  const char* rest = "";
};

// One row for each control of the main window that its own caption or text does not name.
std::span<const NameSource> KvoraNameSources();

// A label whose texts assistive tools speak as they come: each new text it shows, and
// its text when it comes into view.
struct SpokenLabel {
  const char* control;
  int index = -1;
  bool statusLine = false;  // the window's status line: a status bar to tools
  const char* lead = "";    // words said before its text
  // A click on a control of this name (the scenario buttons: a load) says it again, its
  // text unchanged too.
  const char* saidOnClickOf = "";
};

// The main window's status line (status and end-of-run messages), the scenario's
// description, and the body editor's tip, which tells that the editor has opened.
std::span<const SpokenLabel> KvoraSpokenLabels();

}  // namespace designs
