#pragma once
// The looks the program borrows from controls of the main window's design and gives to
// several others: the status labels' alarm and quiet colours, the highlight of a chosen
// option, and the marking of the selected scale option. A design colour taken for one
// use is read where it is used: the dots and tracks (engine/drawing.cpp,
// track_repair.cpp), the surface rings (surface_ring.cpp), the years caption (clock.cpp),
// the editor's marker and "Object off" (panel/pause.cpp, body_editor.cpp), and the
// scenario buttons (scenarios/loader.cpp, scenario_buttons.cpp).
#include "designs/kvora_form.h"
#include "forms/control.h"
#include "forms/control_array.h"

namespace designs {

// Alarm: the end of a run, an overflow, an error (the gravity-speed box's text on the
// physics frame's background).
void ColourAlarm(KvoraForm& f, forms::Control& label);
// Quiet: notes and the resting state (the colours of the delay error box).
void ColourQuiet(KvoraForm& f, forms::Control& label);

// Two-way choices (OpGD, Opadd): the selected option in the colours of the gravity-speed
// box, the other quiet.
void ShowChosenOption(KvoraForm& f, forms::ControlArray& pair);

// The distance and time options 0..last: every one in the resting colours of the drift
// box, then the selected one in the "Physical Cosmology" colours.
void MarkSelectedOption(KvoraForm& f, forms::ControlArray& options, int last);

}  // namespace designs
