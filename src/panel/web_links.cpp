// Links to pages of the maker's web site: the help page, the six physics links, and
// the one opener every link goes through.
#include <string>

#include "panel/panel.h"
#include "designs/site_address.h"

namespace panel {

namespace {

// Every page address is the site's address followed by the page's path.
std::string Page(const char* path) { return designs::SiteAddress() + path; }

// What a page needs on this platform, and the address that was not opened.
std::string NoBrowserText(const std::string& address) {
  return "Opening a web page needs a default web browser set for the desktop.\n\nCould not open: " + address;
}
constexpr char kNoBrowserTitle[] = "Cannot find Browser:";

}  // namespace

// The desktop's own opener takes the place of a browser started by path, so no
// command line is ever built from the address. A failure is reported, in words that
// send the user to the desktop's settings rather than to a browser at a fixed path,
// and changes nothing else.
void Panel::OpenPage(const std::string& address) {
  if (!host_.OpenUrl(address)) host_.MsgBox(NoBrowserText(address), forms::MsgIcon::Critical, kNoBrowserTitle);
}

// The help page, reached from "www Help" and from the title picture (design name: WebBit).
void Panel::OpenSimulatorPage() { OpenPage(Page("/simulator/qeb12.htm")); }

void Panel::Command3_Click() { OpenSimulatorPage(); }

void Panel::ImMoon_Click() { OpenSimulatorPage(); }

// The index is tested against 5, 4, 2, 1 and 0 in this order; an index none of them
// names (3, whose button is never shown) opens the bare site address.
void Panel::CDwww_Click(int16_t index) {
  std::string address;
  if (index == 5) address = Page("/LIGO/analysis-gw150914.htm");
  if (index == 4) address = Page("/simulator/relativity-orbit-solar-system.htm");
  if (index == 2) address = Page("/quantum-gravity.htm");
  if (index == 1) address = Page("/relativity/gravitational-waves+general-relativity.htm");
  if (index == 0) address = Page("/relativity-revised.htm");
  if (address.empty()) address = designs::SiteAddress();
  OpenPage(address);
}

}  // namespace panel
