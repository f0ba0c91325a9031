// The step remembers the numbers of its boxes and the texts of its read-outs while
// their inputs stay the same. Whatever changes between steps, and whatever returns to
// an earlier value, every read-out must show what formatting afresh would show.
#include <cmath>
#include <string>

#include "engine/readout_formats.h"
#include "forms/numbers.h"
#include "step_fixture.h"

namespace step_testing {
namespace {

using engine::readouts::WholeKm;
std::string Simple(double v, const forms::Control& chNum) {
  if (chNum.Value() == 0 || v < 100000) return WholeKm(v);
  return engine::readouts::SimplifiedKm(v);
}

class StepMemo : public StepTest {
 protected:
  StepMemo() {
    UseScale(4);
    UseTime(3);
    f.Chswitch.SetValue(1);
    f.TXswitch.SetText("2");
    f.TXrad(1).SetText("6378");
    f.TXrad(2).SetText("2440");
    Place(1, 0, 0, 0, 20, 3.003344E-06);
    Place(2, 406700, 0, 0, -1400, 3.67511E-08);
    StartStatistics();
    TickGeneralRelativity();
  }

  // Everything that can change from one step to the next, varied so that some values
  // return to what they were a few steps before.
  void Vary(int step) {
    // Five steps of motion, then five at rest in which only the panel and the masses
    // change, so that a memo that missed an input would keep a stale text.
    const bool resting = (step / 5) % 2 == 1;
    m.GravConst = resting ? 0 : 2986.1419014;
    m.VelY[1] = resting ? 0 : 20;
    m.VelY[2] = resting ? 0 : -1400;
    m.VelX[1] = m.VelX[2] = 0;
    f.ChNum.SetValue(step % 3 == 0 ? 1 : 0);
    m.Mass[2] = step % 4 < 2 ? 3.67511E-08 : 4.5E-08;
    m.Mass[1] = step % 10 == 7 ? 3 : 3.003344E-06;  // above 2.6: a black hole's radius
    f.TXschwarz.SetText(step % 6 < 3 ? "2.94" : "3.5");
    m.SpinRate[1] = step % 5 < 2 ? 0.001 : -0.0005;
    f.TXGspeed.SetText(step % 8 < 4 ? "1" : "2");
    if (step % 9 == 4) m.MoveErrMax[1] = 0;
    if (step == 20) m.OrbitMax = 0;  // as an orbit completes
  }

  void ExpectFreshReadouts(int step, double vx[3], double vy[3], double spin[3], double rad[3]) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_EQ(f.TXlaps.Text(), forms::NumText(m.OrbitCount));
    for (int b = 1; b <= 2; ++b) {
      const double speed = std::sqrt(vx[b] * vx[b] + vy[b] * vy[b]) * (m.IterPerSec / m.LightSpeed);
      const double edge = std::abs(m.TwoPi * spin[b] * rad[b] * m.IterPerSec / m.LightSpeed) * m.TimeScale;
      EXPECT_EQ(f.TXvolight(b).Text(), engine::readouts::BodyFigure(speed)) << b;
      EXPECT_EQ(f.TXvolight(b).ToolTipText(), forms::NumText(speed)) << b;
      EXPECT_EQ(f.TXmass(b).Text(), engine::readouts::BodyFigure(m.Mass[b])) << b;
      EXPECT_EQ(f.TXmass(b).ToolTipText(), engine::readouts::MassKgTip(m.Mass[b])) << b;
      EXPECT_EQ(f.TXspin(b).Text(), engine::readouts::BodyFigure(spin[b])) << b;
      EXPECT_EQ(f.TXspinC(b).Text(), engine::readouts::SurfaceSpeed(edge)) << b;
      EXPECT_EQ(f.TXspinT(b).Text(), engine::readouts::SurfaceSpeed(speed + edge)) << b;
      EXPECT_EQ(f.TXtimErr(b).Text(), engine::readouts::MoveError(m.MoveErr[b])) << b;
      EXPECT_EQ(f.TXtimErr(b).ToolTipText(), engine::readouts::MoveErrorTip(m.MoveErr[b])) << b;
      EXPECT_EQ(f.TxMerr(b).Text(), engine::readouts::MoveError(m.MoveErrMax[b])) << b;
      EXPECT_EQ(f.TxMerr(b).ToolTipText(), engine::readouts::MoveErrorTip(m.MoveErrMax[b])) << b;
      if (m.Mass[b] > 2.6) {
        EXPECT_EQ(f.TXrad(b).Text(), engine::readouts::HorizonRadius(forms::Val(f.TXschwarz.Text()) * m.Mass[b])) << b;
      }
    }

    EXPECT_EQ(f.TXmin.Text(), WholeKm(m.OrbitMin));
    EXPECT_EQ(f.TXmin.ToolTipText(), engine::readouts::KmTip(m.OrbitMin));
    EXPECT_EQ(f.TXmax.Text(), WholeKm(m.OrbitMax));
    EXPECT_EQ(f.TXmax.ToolTipText(), engine::readouts::KmTip(m.OrbitMax));
    EXPECT_EQ(f.TxTmin.Text(), Simple(m.TotalMin, f.ChNum));
    EXPECT_EQ(f.TxTmin.ToolTipText(), forms::NumText(m.TotalMin));
    EXPECT_EQ(f.TxTmax.Text(), Simple(m.TotalMax, f.ChNum));
    EXPECT_EQ(f.TxTmax.ToolTipText(), forms::NumText(m.TotalMax));
    EXPECT_EQ(f.TXdif.Text(), Simple(m.TotalMax - m.TotalMin, f.ChNum));
    EXPECT_EQ(f.TXdif.ToolTipText(), forms::NumText(m.TotalMax - m.TotalMin));
    EXPECT_EQ(f.TXperdif.Text(), engine::readouts::DriftPercent(m.TotalPerDif));
    EXPECT_EQ(f.TXperOdif.Text(), engine::readouts::DriftPercent(m.OrbitPerDif));

    const double gravSpeed = forms::Val(f.TXGspeed.Text()) * m.LightSpeed;
    EXPECT_EQ(f.TXdelay.Text(), engine::readouts::DelaySeconds(m.PairDist / gravSpeed));
    EXPECT_EQ(f.TXitd.Text(), forms::NumText(forms::IntPart(m.DelayIters)));
    EXPECT_EQ(f.TXerr.Text(), engine::readouts::DelayErrorPercent(m.DelayErr));
  }
};

TEST_F(StepMemo, EveryReadoutShowsWhatFreshFormattingShows) {
  for (int step = 0; step < 40; ++step) {
    Vary(step);
    double vx[3], vy[3], spin[3], rad[3];
    for (int b = 1; b <= 2; ++b) {
      vx[b] = m.VelX[b];
      vy[b] = m.VelY[b];
      spin[b] = m.SpinRate[b];
      rad[b] = forms::Val(f.TXrad(b).Text());
    }
    ASSERT_TRUE(Step());
    ExpectFreshReadouts(step, vx, vy, spin, rad);
  }
}

}  // namespace
}  // namespace step_testing
