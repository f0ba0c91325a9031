// The way out: "X" on the main window opens the exit window, whose "x" buttons end
// the program; its poster and its bottom button open pages of the maker's site.
#include "panel/panel.h"
#include "designs/site_address.h"

namespace panel {

// Only the windows change: the main window's timers keep their state, so a run
// that is going on keeps stepping in the hidden window until the program ends.
// Nothing shows the main window again.
void Panel::Command1_Click() {
  tuvo_.Show();
  f_.Hide();
}

// Either "x".
void Panel::Tuvo_Command2_Click() { host_.EndProgram(); }

// The home page carries the trailing "/" that the bare site address lacks.
void Panel::Tuvo_Command1_Click() { OpenPage(designs::SiteAddress() + "/"); }

void Panel::Tuvo_Picture1_Click() { OpenPage(designs::SiteAddress() + "/kelvane/faster-than-light-drive.htm"); }

}  // namespace panel
