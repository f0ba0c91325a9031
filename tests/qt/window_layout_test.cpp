// The real windows in every state they can show: each shown control lies inside its
// container, and no two shown controls of one container cover each other, except where
// the design stacks them on purpose.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "on_screen.h"
#include "qt/program.h"
#include "sim/fake_host.h"
#include "window_states.h"
#include "qt_printers.h"

namespace {

using forms::Control;
using forms::Kind;

std::string NameOf(const Control& c) {
  return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

// The design's overlays: the description over the title picture, the time check boxes
// over the "Time Scale" frame, the method options over their coloured panel, the
// thousand-year clock over the days row, the message label and "Body Data" reaching a
// few pixels into the panel below them, and the exit window's buttons over its poster.
// (Names without an index stand for every element of the array.)
const std::set<std::pair<std::string, std::string>> kStackedOnPurpose = {
    {"ImMoon", "LaChirp(0)"}, {"FraTime", "Chuser"},   {"FraTime", "ChReset"}, {"FraTime", "Chender"},
    {"FraTime", "TXender"},   {"Label2", "OpGD"},      {"FraMil", "Laday"},    {"FraMil", "Label4(3)"},
    {"LaChirp(1)", "Frame1"}, {"FrameRing", "Frame4"}, {"LaCosmo", "CDwww"},   {"Picture1", "Command1"},
    {"Picture1", "Command2"},
};

bool StackedOnPurpose(const Control& a, const Control& b) {
  for (const std::string& first : {NameOf(a), a.Name()}) {
    for (const std::string& second : {NameOf(b), b.Name()}) {
      if (kStackedOnPurpose.count({first, second}) != 0 || kStackedOnPurpose.count({second, first}) != 0) return true;
    }
  }
  return false;
}

void ExpectPlacedApart(qtview::FormView& view, const std::string& state) {
  std::vector<const Control*> shown;
  for (const Control& c : view.Model().Controls()) {
    const QWidget* w = view.WidgetOf(c);
    // Lines are drawn across what lies under them; the marker sits on its body.
    if (w == nullptr || !w->isVisible() || c.kind() == Kind::Line || c.Name() == "Shark") continue;
    shown.push_back(&c);
    QRect place = w->geometry();
    if (c.Name() == "LaCosmo") place.setHeight(0);  // the explanations run past the frame's lower edge
    if (c.Name() == "Picture1") place.setWidth(0);  // the poster is a little wider than its window
    EXPECT_TRUE(w->parentWidget()->rect().contains(place)) << NameOf(c) << " at " << Describe(place) << " in " << state;
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Control &a = *shown[i], &b = *shown[j];
      const QWidget *wa = view.WidgetOf(a), *wb = view.WidgetOf(b);
      if (wa->parentWidget() != wb->parentWidget() || StackedOnPurpose(a, b)) continue;
      EXPECT_FALSE(wa->geometry().intersects(wb->geometry()))
          << NameOf(a) << " at " << Describe(wa->geometry()) << " covers " << NameOf(b) << " at "
          << Describe(wb->geometry()) << " in " << state;
    }
  }
}

TEST(WindowLayout, ShownControlsLieInTheirContainersAndCoverNoOther) {
  int states = 0;
  testing_support::ForEachWindowState([&](qtview::Program& program, const std::string& state) {
    ++states;
    ExpectPlacedApart(program.KvoraView(), state);
    ExpectPlacedApart(program.TuvoView(), state);
  });
  EXPECT_GT(states, 5);
}

// The captions "Max err %" end right-aligned by the right edge of "Time Scale": a clear
// pixel of the frame's background keeps them off its border, at every screen scale.
TEST(WindowLayout, MaxErrorCaptionsKeepAClearPixelFromTheirFramesBorder) {
  testing_support::FakeHost host;
  qtview::Program program{host};
  program.Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.KvoraView()));
  designs::KvoraForm& kvora = program.sim.kvora;
  QWidget& frame = *program.KvoraView().WidgetOf(kvora.FraTime);
  const QImage shown = testing_support::OnScreen(frame);
  const int scale = qRound(frame.devicePixelRatioF());
  const QColor background = Qt::black;  // the frame's
  auto colourAt = [&](int x, int y) { return shown.pixelColor(x, y).name().toStdString(); };
  for (const Control* caption : {&kvora.Label8(6), &kvora.Label8(7)}) {
    const QRect place = program.KvoraView().WidgetOf(*caption)->geometry();
    bool inked = false;
    for (int y = place.top() * scale; y < (place.bottom() + 1) * scale; ++y) {
      // From the frame's right edge: its margin, then the border's two lines.
      int x = shown.width() - 1;
      while (x > 0 && shown.pixelColor(x, y) == background) --x;
      while (x > 0 && shown.pixelColor(x, y) != background) --x;
      const int borderLeft = x + 1;
      for (int clear = borderLeft - scale; clear < borderLeft; ++clear)
        EXPECT_EQ(colourAt(clear, y), "#000000") << NameOf(*caption) << " at " << clear << ", " << y;
      for (int at = place.left() * scale; at < borderLeft - scale; ++at) inked |= shown.pixelColor(at, y) != background;
    }
    EXPECT_TRUE(inked) << NameOf(*caption) << " shows no text";
  }
}

}  // namespace
