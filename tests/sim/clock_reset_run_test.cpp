// A click on the clock during a running scenario: the clock starts again at 0, but the
// orbital periods, last and average, read exactly as in the same run left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sim/fake_host.h"
#include "sim/simulator.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStepLimit = 60000;

// The period read-outs as they stand after an orbit has completed.
struct Periods {
  std::string daysLast, yearsLast, daysAvg, yearsAvg;
  bool operator==(const Periods&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Periods& p) {
  return out << p.daysLast << " " << p.yearsLast << " / " << p.daysAvg << " " << p.yearsAvg;
}

// The clock is clicked after the first step that leaves the pair in this quadrant of
// this orbit (orbit 0 is the one before the first completes).
struct ClickAt {
  double orbit;
  float quadrant;
};

struct ClockCase {
  const char* what;
  int scenario;
  std::vector<ClickAt> clicks;
  double orbits;  // run until this many have completed
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.what << " in scenario " << c.scenario; }

class ClockResetRun : public ::testing::TestWithParam<ClockCase> {
 protected:
  ClockResetRun() {
    folder_ = fs::temp_directory_path() /
              ("qeb-clock-reset-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam().scenario));
    fs::create_directories(folder_);
  }
  ~ClockResetRun() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Runs the case's scenario, clicking the clock where the list says, and gives the
  // periods read at each completed orbit.
  std::vector<Periods> Run(const std::vector<ClickAt>& clicks) {
    testing_support::FakeHost host;
    host.folder = folder_.string();
    sim::Simulator sim(host);
    const auto& m = sim.state;
    auto& f = sim.kvora;
    sim.Click(f.CDp(GetParam().scenario));

    std::vector<Periods> periods;
    size_t next = 0;
    for (int i = 0; i < kStepLimit && m.OrbitCount < GetParam().orbits; ++i) {
      if (!sim.Tick(f.Ti)) break;
      if (m.OrbitCount > static_cast<double>(periods.size())) {
        periods.push_back({m.PeriodDaysLast, m.PeriodYearsLast, m.PeriodDaysAvg, m.PeriodYearsAvg});
      }
      if (next < clicks.size() && m.OrbitCount == clicks[next].orbit && m.Quadrant == clicks[next].quadrant) {
        const std::string days = f.Laday.Caption(), secs = f.LaTT.Caption();
        sim.Click(f.LaTime);
        ++next;
        EXPECT_EQ(m.ElapsedSecs + m.ElapsedFrac + m.ElapsedDays + m.ElapsedYears, 0);
        EXPECT_EQ(f.Laday.Caption(), days) << "the labels wait for the next step";
        EXPECT_EQ(f.LaTT.Caption(), secs);
      }
    }
    EXPECT_EQ(next, clicks.size()) << "every click was made";
    return periods;
  }

  fs::path folder_;
};

TEST_P(ClockResetRun, PeriodsReadAsIfTheClockHadNotBeenTouched) {
  const ClockCase& c = GetParam();
  const std::vector<Periods> untouched = Run({});
  const std::vector<Periods> clicked = Run(c.clicks);

  const size_t orbits = static_cast<size_t>(c.orbits);
  ASSERT_EQ(untouched.size(), orbits);
  ASSERT_EQ(clicked.size(), orbits);
  for (size_t n = 0; n < clicked.size(); ++n) {
    EXPECT_EQ(clicked[n], untouched[n]) << "orbit " << n + 1;
    for (const std::string& text : {clicked[n].daysLast, clicked[n].yearsLast, clicked[n].daysAvg})
      EXPECT_NE(text.front(), '-') << "orbit " << n + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ClockResetRun,
                         ::testing::Values(
                             // Whole steps of 17 days.
                             ClockCase{"MidOrbit", 2, {{1, 3}}, 4}, ClockCase{"BeforeTheFirstOrbit", 2, {{0, 3}}, 3},
                             ClockCase{"TwiceInOneOrbit", 2, {{1, 2}, {1, 4}}, 4},
                             // Steps of 1/1000 s: the clock counts fractions of a second that carry.
                             ClockCase{"FractionsOfASecond", 1, {{0, 2}, {1, 3}, {2, 4}}, 5},
                             // Right after the step that completed an orbit.
                             ClockCase{"AtTheStartOfAnOrbit", 25, {{2, 1}}, 5},
                             // An orbit every few dozen steps, and a click in each of them.
                             ClockCase{"EveryOrbit", 26, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 2}, {6, 4}}, 9}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.what); });

}  // namespace
