#pragma once
// A whole simulator without a screen, for the panel's handlers, and a way to stand a
// paused-ready run up by hand: two bodies on a known distance scale with the step
// timer running, as run start leaves them.
#include <gtest/gtest.h>

#include "sim/sim_test.h"

namespace panel_testing {

// Design colours the handlers copy from one control to another.
constexpr forms::Color kHighlightBack = 0x804020;  // TXGspeed
constexpr forms::Color kHighlightText = 0xFFFFFF;
constexpr forms::Color kQuietBack = 0x100800;  // TXerr
constexpr forms::Color kQuietText = 0x606060;

class PanelTest : public testing_support::SimTest {
 protected:
  // Bodies 1 and 2 inside the window on a scale of 1000 km per twip, the step timer on.
  void StandUpRun() {
    m.KmPerTwip = 1000;
    m.OriginX = 7000;
    m.OriginY = 4000;
    SetBody(1, 6000.25, 4500.5, 1.5, -2.25, 3);
    SetBody(2, 9000.75, 3500.5, -0.125, 0.5, 0.001);
    m.BodyOff = {1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    m.BodyType = {0, 1, 2, 3, 3, 3, 3, 3, 3, 3};
    f.Command5.SetVisible(true);
    f.Ti.SetEnabled(true);
  }

  void SetBody(int b, double screenX, double screenY, double velX, double velY, double mass) {
    m.ScreenX[b] = screenX;
    m.ScreenY[b] = screenY;
    m.PosX[b] = (screenX - m.OriginX) * m.KmPerTwip;
    m.PosY[b] = (screenY - m.OriginY) * m.KmPerTwip;
    m.VelX[b] = velX;
    m.VelY[b] = velY;
    m.Mass[b] = mass;
  }

  void Pause() { sim.Click(f.Command5); }

  // Types into a box and leaves it, as a user pressing Tab.
  void TypeAndLeave(forms::Control& box, const std::string& text, forms::Control& next) {
    sim.Type(box, text);
    sim.Focus(next);
  }
};

}  // namespace panel_testing
