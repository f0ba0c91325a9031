// Labels over the drawing surface keep a picture of what QLabel paints of them; the
// picture must be what QLabel shows, also for a look changed behind the label's back.
#include "qt/label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "on_screen.h"
#include "qt_printers.h"

namespace {

using qtview::ModelLabel;

// The most two pictures of one size differ in any colour of any pixel.
int Apart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      most =
          std::max({most, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
    }
  return most;
}

class LabelOverASurface : public testing::Test {
 protected:
  QWidget panel;
  ModelLabel* label = new ModelLabel(&panel, true);
  QLabel* plain = new QLabel(&panel);  // QLabel's own, shown beside it

  void SetUp() override {
    // Small enough for the offscreen screen at a scale factor of 2.
    panel.resize(200, 230);
    QPalette back = panel.palette();
    back.setColor(QPalette::Window, QColor(0x00, 0x00, 0x40));
    panel.setPalette(back);
    panel.setAutoFillBackground(true);
    for (QLabel* l : {static_cast<QLabel*>(label), plain}) {
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(true);
      QPalette colours = l->palette();
      colours.setColor(QPalette::WindowText, QColor(0xE0, 0xC0, 0x80));
      l->setPalette(colours);
    }
    label->setGeometry(10, 10, 190, 100);
    plain->setGeometry(10, 120, 190, 100);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }

  // The same change to both labels; then both as the screen shows them must agree.
  void ExpectAlike(const std::function<void(QLabel&)>& change, const std::string& what) {
    change(*plain);
    change(*label);
    label->ShowText(plain->text());
    const QImage own = testing_support::OnScreen(*plain);
    // Text drawn on the picture's clear ground, then the picture on the panel, may
    // round the edges of glyphs one step otherwise than text drawn on the panel.
    EXPECT_LE(Apart(testing_support::OnScreen(*label), own), 1) << what;
    // A dot under it: the part repainted shows the same.
    panel.update(QRect(label->pos() + QPoint(20, 5), QSize(30, 10)));
    EXPECT_LE(Apart(testing_support::OnScreen(*label), own), 1) << what << ", painted in part";
  }
};

TEST_F(LabelOverASurface, ShowsWhatQLabelShows) {
  QFont serif("Liberation Serif");
  serif.setPixelSize(16);
  serif.setBold(true);
  const std::vector<std::pair<std::string, std::function<void(QLabel&)>>> changes = {
      {"text", [](QLabel& l) { l.setText("A pair of white dwarfs;\neach the mass of 2 suns. How long?"); }},
      {"font", [&](QLabel& l) { l.setFont(serif); }},
      {"alignment", [](QLabel& l) { l.setAlignment(Qt::AlignHCenter | Qt::AlignTop); }},
      {"colour",
       [](QLabel& l) {
         QPalette p = l.palette();
         p.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0xB0));
         l.setPalette(p);
       }},
      {"size", [](QLabel& l) { l.resize(120, 100); }},
      {"disabled", [](QLabel& l) { l.setEnabled(false); }},
      {"text again", [](QLabel& l) { l.setText("12:34:56"); }},
  };
  for (const auto& [what, change] : changes) ExpectAlike(change, what);
}

// Changed without ShowText (by the window system, say), the label shows QLabel's own paint.
TEST_F(LabelOverASurface, ALookChangedBehindItsBackIsPaintedByQLabel) {
  ExpectAlike([](QLabel& l) { l.setText("Scenario information may appear here."); }, "text");
  for (QLabel* l : {static_cast<QLabel*>(label), plain}) {
    QFont larger = l->font();
    larger.setPixelSize(20);
    l->setFont(larger);
  }
  EXPECT_TRUE(testing_support::OnScreen(*label) == testing_support::OnScreen(*plain));
}

}  // namespace
