// Zeroing the clock mid-orbit: the orbital periods come out bit for bit as in the same
// run with the clock left alone, through carried fractions of a second, half seconds
// and changes of the time scale.
#include <string>
#include <vector>

#include "step_fixture.h"

namespace step_testing {
namespace {

// Some steps at one time option with body 2 in one quadrant, then maybe a click on
// the clock.
struct Segment {
  int timeOption;
  int quadrant;
  int steps;
  bool click;
};

// Orbit 1: 0.9 s on the clock at the click and 0.24 s after it, so the fractions
// carry a second when the orbit completes (1 + 0.14 s, where 0 + 1.14 s would give
// other days). Orbit 2 mixes 1.5 s steps (half seconds), 15 s steps and the fine
// options around two clicks. Orbit 3 is untouched.
const Segment kScript[] = {
    {3, 1, 1, false}, {3, 2, 2, false}, {3, 3, 3, true},  {3, 4, 1, false}, {2, 4, 6, false}, {3, 1, 1, false},
    {4, 2, 3, true},  {2, 3, 7, false}, {5, 3, 2, false}, {1, 4, 5, true},  {3, 4, 4, false}, {3, 1, 2, false},
    {4, 2, 3, false}, {0, 3, 9, false}, {4, 4, 1, false}, {3, 1, 1, false},
};

// What the period bookkeeping holds after each completed orbit.
struct Bookkeeping {
  double startDays, startYears, sumDays, sumYears;
  std::string daysLast, yearsLast, daysAvg, yearsAvg;
  bool operator==(const Bookkeeping&) const = default;
};

std::vector<Bookkeeping> Play(StepRig& rig, bool clicks) {
  rig.Place(1, 0, 0);
  std::vector<Bookkeeping> orbits;
  for (const Segment& s : kScript) {
    rig.UseTime(s.timeOption);
    rig.PutBody2In(s.quadrant);
    for (int i = 0; i < s.steps; ++i) {
      EXPECT_TRUE(rig.Step());
      const state::ModQeb& m = rig.m;
      if (m.OrbitCount > static_cast<double>(orbits.size())) {
        orbits.push_back({m.OrbitStartDays, m.OrbitStartYears, m.PeriodSumDays, m.PeriodSumYears, m.PeriodDaysLast,
                          m.PeriodYearsLast, m.PeriodDaysAvg, m.PeriodYearsAvg});
      }
    }
    if (clicks && s.click) rig.sim.Click(rig.f.LaTime);
  }
  return orbits;
}

TEST(ClockReset, PeriodsAcrossResetsAreThoseOfTheUntouchedClock) {
  StepRig untouched, clicked;
  const std::vector<Bookkeeping> expected = Play(untouched, false);
  const std::vector<Bookkeeping> got = Play(clicked, true);

  ASSERT_EQ(expected.size(), 3u);
  ASSERT_EQ(got.size(), 3u);
  for (size_t n = 0; n < got.size(); ++n) {
    EXPECT_EQ(got[n].startDays, expected[n].startDays) << "orbit " << n + 1;
    EXPECT_EQ(got[n].startYears, expected[n].startYears) << "orbit " << n + 1;
    EXPECT_EQ(got[n].sumDays, expected[n].sumDays) << "orbit " << n + 1;
    EXPECT_EQ(got[n].sumYears, expected[n].sumYears) << "orbit " << n + 1;
    EXPECT_TRUE(got[n] == expected[n]) << "orbit " << n + 1 << ": " << got[n].daysLast << " " << got[n].daysAvg
                                       << " against " << expected[n].daysLast << " " << expected[n].daysAvg;
  }
  // The clicked clock itself counts only the steps since the last click.
  EXPECT_LT(clicked.m.ElapsedSecs, untouched.m.ElapsedSecs);
}

}  // namespace
}  // namespace step_testing
