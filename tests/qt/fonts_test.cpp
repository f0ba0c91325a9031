// The design's faces map to installed faces at the design's size.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <cmath>
#include <vector>

#include "qt/fonts.h"

namespace {

TEST(Fonts, EachDesignFaceHasAnInstalledStandIn) {
  struct Case {
    const char* design;
    const char* standIn;
  };
  const std::vector<Case> cases = {
      {"MS Serif", "Liberation Serif"},     {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
      {"MS Sans Serif", "Liberation Sans"}, {"Georgia", "Liberation Serif"},         {"Verdana", "DejaVu Sans"},
      {"georgia ", "Liberation Serif"},     {"Wingdings", "Liberation Sans"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qtview::StandInFace(c.design), c.standIn) << c.design;
    forms::Font font;
    font.face = c.design;
    // The face must really be on the system, or Qt would quietly substitute another.
    EXPECT_EQ(QFontInfo(qtview::QtFont(font)).family(), c.standIn) << c.design;
  }
}

TEST(Fonts, PointSizesBecomePixelsAtNinetySixDotsPerInch) {
  struct Case {
    double points;
    int pixels;
  };
  const std::vector<Case> cases = {{6, 8},  {6.75, 9}, {8.25, 11},         {9.75, 13}, {12, 16},
                                   {0, 11}, {-3, 11},  {std::nan(""), 11}, {1e9, 11}};
  for (const Case& c : cases) {
    forms::Font font;
    font.points = c.points;
    EXPECT_EQ(qtview::QtFont(font).pixelSize(), c.pixels) << c.points;
  }
  forms::Font bold;
  bold.bold = true;
  EXPECT_TRUE(qtview::QtFont(bold).bold());
}

}  // namespace
