// The links to the maker's web site, the way out through the exit window, and what
// a missing browser does.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/printers.h"

namespace {

// The build setting itself, not the program's reading of it.
const std::string kSite = QEB_SITE_ADDRESS;
// What the program needs, and the page it could not open.
const std::string kNoBrowser = "Opening a web page needs a default web browser set for the desktop.\n\nCould not open: ";

// Everything a user could see of a window, to show that a failed link leaves it alone.
std::string Snapshot(const forms::Form& form) {
  std::ostringstream out;
  out << form.Name() << " visible=" << form.Visible() << "\n";
  for (const forms::Control& c : form.Controls()) {
    out << c.Name() << "(" << c.Index() << ") caption=" << c.Caption() << " text=" << c.Text() << " value=" << c.Value()
        << " visible=" << c.Visible() << " enabled=" << c.Enabled() << " fore=" << c.ForeColor()
        << " back=" << c.BackColor() << " tip=" << c.ToolTipText() << " at=" << c.Left() << "," << c.Top()
        << " size=" << c.Width() << "x" << c.Height() << " interval=" << c.Interval() << "\n";
  }
  return out.str();
}

struct Link {
  const char* name;
  std::function<forms::Control&(sim::Simulator&)> control;
  std::string address;
};

void PrintTo(const Link& link, std::ostream* out) { *out << link.name; }

std::vector<Link> Links() {
  return {
      {"HelpButton", [](sim::Simulator& s) -> forms::Control& { return s.kvora.Command3; },
       kSite + "/simulator/qeb12.htm"},
      {"TitlePicture", [](sim::Simulator& s) -> forms::Control& { return s.kvora.ImMoon; },
       kSite + "/simulator/qeb12.htm"},
      {"SpecialRelativity", [](sim::Simulator& s) -> forms::Control& { return s.kvora.CDwww(0); },
       kSite + "/relativity-revised.htm"},
      {"GeneralRelativity", [](sim::Simulator& s) -> forms::Control& { return s.kvora.CDwww(1); },
       kSite + "/relativity/gravitational-waves+general-relativity.htm"},
      {"QuantumGravity", [](sim::Simulator& s) -> forms::Control& { return s.kvora.CDwww(2); },
       kSite + "/quantum-gravity.htm"},
      {"HiddenWavesLinkGivesBareSite", [](sim::Simulator& s) -> forms::Control& { return s.kvora.CDwww(3); }, kSite},
      {"TolvanTheory", [](sim::Simulator& s) -> forms::Control& { return s.kvora.CDwww(4); },
       kSite + "/simulator/relativity-orbit-solar-system.htm"},
      {"LigoArticle", [](sim::Simulator& s) -> forms::Control& { return s.kvora.CDwww(5); },
       kSite + "/LIGO/analysis-gw150914.htm"},
      {"HomePageWithSlash", [](sim::Simulator& s) -> forms::Control& { return s.tuvo.Command1; }, kSite + "/"},
      {"Poster", [](sim::Simulator& s) -> forms::Control& { return s.tuvo.Picture1; },
       kSite + "/kelvane/faster-than-light-drive.htm"},
  };
}

class WebLink : public testing::TestWithParam<Link> {
 protected:
  testing_support::FakeHost host;
  sim::Simulator sim{host};
};

TEST_P(WebLink, OpensExactlyItsPage) {
  const std::string mainBefore = Snapshot(sim.kvora), exitBefore = Snapshot(sim.tuvo);
  GetParam().control(sim).FireClick();

  EXPECT_EQ(host.openedUrls, std::vector<std::string>{GetParam().address});
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(host.endCalls, 0);
  EXPECT_EQ(Snapshot(sim.kvora), mainBefore);
  EXPECT_EQ(Snapshot(sim.tuvo), exitBefore);
}

TEST_P(WebLink, WithoutABrowserSaysSoAndChangesNothingElse) {
  host.openUrlSucceeds = false;
  sim.kvora.Ti.SetEnabled(true);
  const std::string mainBefore = Snapshot(sim.kvora), exitBefore = Snapshot(sim.tuvo);
  GetParam().control(sim).FireClick();

  EXPECT_EQ(host.openedUrls, std::vector<std::string>{GetParam().address});
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, kNoBrowser + GetParam().address);
  EXPECT_EQ(host.boxes[0].icon, forms::MsgIcon::Critical);
  EXPECT_EQ(host.boxes[0].title, "Cannot find Browser:");
  EXPECT_EQ(host.endCalls, 0);
  EXPECT_EQ(Snapshot(sim.kvora), mainBefore);
  EXPECT_EQ(Snapshot(sim.tuvo), exitBefore);
}

INSTANTIATE_TEST_SUITE_P(Links, WebLink, testing::ValuesIn(Links()),
                         [](const auto& info) { return std::string(info.param.name); });

// Clicks the user can make reach the links: "www Help" and a visible link button.
TEST(WebLinkClicks, UserClicksReachTheirHandlers) {
  testing_support::FakeHost host;
  sim::Simulator sim(host);
  sim.Click(sim.kvora.Command3);
  sim.Click(sim.kvora.CDwww(5));
  sim.Click(sim.kvora.ImMoon);
  EXPECT_EQ(host.openedUrls,
            (std::vector<std::string>{kSite + "/simulator/qeb12.htm", kSite + "/LIGO/analysis-gw150914.htm",
                                      kSite + "/simulator/qeb12.htm"}));
}

// An index outside the design's six buttons opens the bare site, like the hidden one.
TEST(WebLinkClicks, UnknownIndexOpensTheBareSite) {
  testing_support::FakeHost host;
  sim::Simulator sim(host);
  sim.panel.CDwww_Click(6);
  sim.panel.CDwww_Click(-1);
  EXPECT_EQ(host.openedUrls, (std::vector<std::string>{kSite, kSite}));
}

TEST(ExitWindow, IsHiddenUntilXIsPressed) {
  testing_support::FakeHost host;
  sim::Simulator sim(host);
  EXPECT_TRUE(sim.kvora.Visible());
  EXPECT_FALSE(sim.tuvo.Visible());
}

// "X" swaps the windows and nothing more: the step timer keeps its state either way,
// and a running step timer still delivers its events to the hidden window.
TEST(ExitWindow, XSwapsTheWindowsAndLeavesTheTimersAlone) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running ? "running" : "idle");
    testing_support::FakeHost host;
    sim::Simulator sim(host);
    sim.kvora.Ti.SetEnabled(running);
    const bool idleTimer = sim.kvora.Tr.Enabled();
    int steps = 0;
    sim.kvora.Ti.onTimer = [&steps] { ++steps; };
    if (sim.kvora.Ti.Interval() <= 0) sim.kvora.Ti.SetInterval(1);

    sim.Click(sim.kvora.Command1);

    EXPECT_FALSE(sim.kvora.Visible());
    EXPECT_TRUE(sim.tuvo.Visible());
    EXPECT_EQ(sim.kvora.Ti.Enabled(), running);
    EXPECT_EQ(sim.kvora.Tr.Enabled(), idleTimer);
    EXPECT_EQ(sim.Tick(sim.kvora.Ti, 3), running ? 3 : 0);
    EXPECT_EQ(steps, running ? 3 : 0);
    EXPECT_TRUE(host.openedUrls.empty());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.endCalls, 0);
  }
}

TEST(ExitWindow, EitherSmallXEndsTheProgram) {
  for (int index : {0, 1}) {
    testing_support::FakeHost host;
    sim::Simulator sim(host);
    sim.Click(sim.kvora.Command1);
    sim.Click(sim.tuvo.Command2(index));
    EXPECT_EQ(host.endCalls, 1) << index;
    EXPECT_TRUE(host.openedUrls.empty()) << index;
    EXPECT_TRUE(host.boxes.empty()) << index;
  }
}

// The exit window's links work once it is shown, and it stays up after them.
TEST(ExitWindow, LinksOfTheShownWindow) {
  testing_support::FakeHost host;
  sim::Simulator sim(host);
  sim.Click(sim.kvora.Command1);
  sim.Click(sim.tuvo.Command1);
  sim.Click(sim.tuvo.Picture1);
  EXPECT_EQ(host.openedUrls, (std::vector<std::string>{kSite + "/", kSite + "/kelvane/faster-than-light-drive.htm"}));
  EXPECT_TRUE(sim.tuvo.Visible());
  EXPECT_FALSE(sim.kvora.Visible());
  EXPECT_EQ(host.endCalls, 0);
}

}  // namespace
