// A "General Relativity" run left going far past the end of the gravity-delay history:
// the history row wraps from 999999 to 0 and goes on, the wrap is announced, the delayed
// gravity then reads the rows written after the wrap, and the orbit count,
// its read-out and the drift log stay in step with each other the whole way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/numbers.h"
#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/file_text.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

namespace fs = std::filesystem;

constexpr int kScenario = 1;  // two white dwarfs under General Relativity, never ending
constexpr long kSteps = 1'200'000;
constexpr double kLastRow = 999999;
constexpr double kBackToHistoryRow = 400;

// What the user can reach: shown and enabled, and so is every frame around it.
bool Reachable(const forms::Control& c) {
  for (const forms::Control* p = &c; p != nullptr; p = p->Container()) {
    if (!p->Visible() || !p->Enabled()) return false;
  }
  return true;
}

// Orbit numbers of the records in the log, in the order written.
std::vector<long> RecordedOrbits(const std::string& log) {
  std::vector<long> orbits;
  const std::string mark = "  Orbit #";
  for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
    orbits.push_back(std::stol(log.substr(at + mark.size())));
  }
  return orbits;
}

TEST(LongRun, GeneralRelativityRunsPastTheHistoryWrap) {
  testing_support::FakeHost host;
  host.folder = (fs::temp_directory_path() / ("qeb-long-run-" + std::to_string(::getpid()))).string();
  fs::create_directories(host.folder);
  {
    sim::Simulator sim(host);
    const auto& m = sim.state;
    auto& f = sim.kvora;
    sim.Click(f.CDp(kScenario));
    ASSERT_EQ(f.Cosmos(3).Value(), 1) << "the scenario runs under General Relativity";
    ASSERT_TRUE(f.Ti.Enabled());

    double row = m.HistIndex;
    double orbits = m.OrbitCount;
    double orbitsAtWrap = -1;
    long wrappedAt = -1;
    for (long step = 1; step <= kSteps; ++step) {
      // Around the wrap the user takes the delay from the extrapolated position
      // ("Spatial"), which leaves the buffer box to the wrap notice; some rows later
      // the history again ("Temporal"), which then reads rows written after the wrap.
      if (row == kLastRow - 200) {
        ASSERT_TRUE(Reachable(f.Chswitch) && Reachable(f.OpGD(1))) << "the gravity-delay details are shown";
        sim.Click(f.Chswitch);
        sim.Click(f.OpGD(1));
        ASSERT_EQ(f.Chswitch.Value(), 0);
      }
      if (wrappedAt > 0 && row == kBackToHistoryRow) {
        sim.Click(f.OpGD(0));
        sim.Click(f.Chswitch);
        ASSERT_EQ(f.Chswitch.Value(), 1);
      }

      ASSERT_TRUE(sim.Tick(f.Ti)) << "the run ended at step " << step << ": " << f.LaChirp(1).Caption();
      // The row counts up by one and wraps from the last row to 0, counting the wrap.
      const double expected = row == kLastRow ? 0 : row + 1;
      ASSERT_EQ(m.HistIndex, expected) << "step " << step;
      row = m.HistIndex;
      // Orbits only count up, one at a time.
      ASSERT_TRUE(m.OrbitCount == orbits || m.OrbitCount == orbits + 1) << "step " << step;
      orbits = m.OrbitCount;

      if (row == 0) {
        ASSERT_EQ(wrappedAt, -1) << "a second wrap at step " << step;
        wrappedAt = step;
        orbitsAtWrap = m.OrbitCount;
        EXPECT_EQ(m.HistWraps, 1);
      }
      if (wrappedAt > 0 && row <= 121) {
        // The notice shows from the wrap for rows 0 to 120 and goes at row 121.
        EXPECT_EQ(f.TXbuf.Text(), "Gravity Velocity Buffer") << "row " << row;
        EXPECT_EQ(f.TXbuf.Visible(), row <= 120) << "row " << row;
      }
      if (wrappedAt > 0 && row == kBackToHistoryRow + 1) {
        // Back on the history: the delayed row lies after the wrap, so the gravity
        // origins are the positions recorded there, and nothing buffers.
        const double delayedRow = row - forms::IntPart(m.DelayIters);
        ASSERT_GT(delayedRow, 1) << "the delay reaches back before the wrap";
        ASSERT_EQ(f.OpGD(0).Value(), 1);
        const int r = static_cast<int>(delayedRow);
        EXPECT_EQ(m.GravOriginX[1], m.HistX(r, 1));
        EXPECT_EQ(m.GravOriginY[1], m.HistY(r, 1));
        EXPECT_EQ(m.GravOriginX[2], m.HistX(r, 2));
        EXPECT_EQ(m.GravOriginY[2], m.HistY(r, 2));
        EXPECT_FALSE(f.TXbuf.Visible());
      }
    }

    EXPECT_GT(wrappedAt, 0);
    EXPECT_EQ(m.HistWraps, 1);
    EXPECT_EQ(m.HistIndex, kSteps - wrappedAt);
    EXPECT_EQ(m.Iterations, kSteps);
    EXPECT_EQ(f.TXiterations.Text(), forms::NumText(kSteps));
    EXPECT_EQ(f.TXlaps.Text(), forms::NumText(m.OrbitCount));
    EXPECT_GT(m.OrbitCount, orbitsAtWrap) << "orbits go on being counted after the wrap";

    // The track drawn afresh from the whole history, wrapped rows and all: the
    // position of the last row, cleared with the surface, is painted again.
    ASSERT_TRUE(Reachable(f.Command4) && Reachable(f.CDrepair));
    sim.Click(f.Command4);  // "Clear"
    const int last = static_cast<int>(m.HistIndex);
    const double x = m.HistX(last, 1) / m.KmPerTwip + m.OriginX;
    const double y = m.HistY(last, 1) / m.KmPerTwip + m.OriginY;
    ASSERT_EQ(Hex(f.surface.Point(x, y)), Hex(forms::kBlack));
    sim.Click(f.CDrepair);
    const forms::Color repaired = f.surface.Point(x, y);
    EXPECT_TRUE(repaired == f.LaLim(1).ForeColor() || repaired == f.LaLim(2).ForeColor()) << repaired;

    // One record per orbit, numbered 1, 2, 3 ... under the one header of the run.
    const std::string log = testing_support::FileText(m.DriftFile);
    const std::vector<long> recorded = RecordedOrbits(log);
    ASSERT_EQ(static_cast<double>(recorded.size()), m.OrbitCount);
    for (std::size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(recorded[i], static_cast<long>(i + 1));
    EXPECT_EQ(log.find("Start Difference"), log.rfind("Start Difference"));
    EXPECT_EQ(f.LaChirp(1).Caption().find("Drift log"), std::string::npos);
  }
  std::error_code ignored;
  fs::remove_all(host.folder, ignored);
}

}  // namespace
