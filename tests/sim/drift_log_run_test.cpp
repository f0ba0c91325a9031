// The drift log of a running scenario when it cannot be written: from the start (its
// folder is a file), or from some orbit on (the log deleted, a folder put in its place,
// the disk full). The run goes on, the orbit table keeps filling, and the user is told
// in the status line, once per run, and again in every new run that meets the same
// fault; when the log is written again, the user hears which orbits it lacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "forms/numbers.h"
#include "sim/fake_host.h"
#include "sim/filling_disk.h"
#include "sim/simulator.h"
#include "sim/file_text.h"
#include "sim/long_values.h"

namespace {

using testing_support::SameText;

namespace fs = std::filesystem;

constexpr int kFastOrbits = 26;  // a close pair: an orbit every few dozen steps
constexpr int kStepLimit = 5000;

class DriftLogRun : public ::testing::Test {
 protected:
  DriftLogRun() {
    folder_ = fs::temp_directory_path() / ("qeb-drift-run-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~DriftLogRun() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Steps the running scenario until it has completed the orbit; false when it stopped
  // or took too long.
  bool RunTo(sim::Simulator& sim, double orbit) {
    for (int i = 0; i < kStepLimit && sim.state.OrbitCount < orbit; ++i) {
      if (!sim.Tick(sim.kvora.Ti)) return false;
    }
    return sim.state.OrbitCount == orbit;
  }

  std::string Log(const sim::Simulator& sim) const { return testing_support::FileText(sim.state.DriftFile); }

  // The status line's word of a record that could not be written: its cause, then the file.
  static std::string Told(const sim::Simulator& sim, const std::string& cause) {
    return "Drift log could not be written: " + cause + ".\rFile: " + sim.state.DriftFile;
  }

  fs::path folder_;
};

TEST_F(DriftLogRun, AFolderThatIsAFileStopsTheLogNotTheRun) {
  // Writing fails for every user, root included, when the log's folder is a file.
  std::ofstream(folder_ / "program") << "not a folder";
  testing_support::FakeHost host;
  host.folder = (folder_ / "program").string();
  sim::Simulator sim(host);
  auto& f = sim.kvora;

  sim.Click(f.CDp(kFastOrbits));
  ASSERT_TRUE(RunTo(sim, 1));
  EXPECT_EQ(f.LaChirp(1).Caption(), Told(sim, "the folder is gone"));
  ASSERT_TRUE(RunTo(sim, 3)) << "the run goes on";
  EXPECT_TRUE(f.Ti.Enabled());
  EXPECT_EQ(f.LaDrift(3).Caption(), forms::NumText(sim.state.OrbitMinMax[1][3]));
  EXPECT_GT(sim.state.OrbitMinMax[1][3], 0);

  // Every new run tells its user again: the load has put its own text in the status line.
  sim.Click(f.CDp(kFastOrbits));
  EXPECT_NE(f.LaChirp(1).Caption(), Told(sim, "the folder is gone"));
  ASSERT_TRUE(RunTo(sim, 1));
  EXPECT_EQ(f.LaChirp(1).Caption(), Told(sim, "the folder is gone"));
}

TEST_F(DriftLogRun, ALogLostDuringTheRun) {
  testing_support::FakeHost host;
  host.folder = folder_.string();
  sim::Simulator sim(host);
  auto& f = sim.kvora;
  sim.Click(f.CDp(kFastOrbits));
  ASSERT_TRUE(RunTo(sim, 2));
  const std::string quiet = f.LaChirp(1).Caption();
  ASSERT_EQ(quiet.find("Drift log could not be written"), std::string::npos);

  // Deleted: the next record starts a new file, which is no failure.
  fs::remove(sim.state.DriftFile);
  ASSERT_TRUE(RunTo(sim, 3));
  EXPECT_EQ(f.LaChirp(1).Caption(), quiet);
  EXPECT_EQ(Log(sim).find("Orbit # 2 drift"), std::string::npos);
  EXPECT_NE(Log(sim).find("Orbit # 3 drift"), std::string::npos);

  // A folder in its place: told once, and the run goes on.
  fs::remove(sim.state.DriftFile);
  fs::create_directory(sim.state.DriftFile);
  ASSERT_TRUE(RunTo(sim, 4));
  EXPECT_EQ(f.LaChirp(1).Caption(), Told(sim, "it is not a plain file; it was left untouched"));
  f.LaChirp(1).SetCaption(quiet);
  ASSERT_TRUE(RunTo(sim, 5));
  EXPECT_EQ(f.LaChirp(1).Caption(), quiet) << "told once while the fault lasts";

  // Writable again: the records go on where the log can take them.
  fs::remove(sim.state.DriftFile);
  ASSERT_TRUE(RunTo(sim, 6));
  EXPECT_EQ(f.LaChirp(1).Caption(), "Drift log written again; orbits 4 to 5 are missing from it.");
  const std::string log = Log(sim);
  EXPECT_EQ(log.find("Orbit # 5 drift"), std::string::npos);
  EXPECT_NE(log.find("Orbit # 6 drift"), std::string::npos);
  EXPECT_TRUE(f.Ti.Enabled());
}

TEST_F(DriftLogRun, ADiskThatFillsAndEmptiesAgain) {
  // The same run twice: on a disk that fills up during orbit 3 and has room again for
  // orbit 6, and on one that never fills.
  testing_support::FillingDisk disk;
  testing_support::FakeHost host;
  host.folder = (folder_ / "filling").string();
  testing_support::FakeHost twinHost;
  twinHost.folder = (folder_ / "roomy").string();
  fs::create_directories(host.folder);
  fs::create_directories(twinHost.folder);
  sim::Simulator sim(host);
  sim::Simulator twin(twinHost);
  sim.engine.WriteDriftLogThrough(disk);
  auto& f = sim.kvora;
  sim.Click(f.CDp(kFastOrbits));
  twin.Click(twin.kvora.CDp(kFastOrbits));

  ASSERT_TRUE(RunTo(sim, 2));
  const std::string beforeTheFault = Log(sim);
  disk.room = 100;  // the record of orbit 3 stops in its distance line
  ASSERT_TRUE(RunTo(sim, 3));
  EXPECT_TRUE(SameText(Log(sim), beforeTheFault));
  EXPECT_EQ(f.LaChirp(1).Caption(), Told(sim, "the disk is full"));
  ASSERT_TRUE(RunTo(sim, 5));
  EXPECT_TRUE(SameText(Log(sim), beforeTheFault));

  disk.room = std::numeric_limits<std::size_t>::max();
  ASSERT_TRUE(RunTo(sim, 6));
  EXPECT_EQ(f.LaChirp(1).Caption(), "Drift log written again; orbits 3 to 5 are missing from it.");
  EXPECT_TRUE(f.Ti.Enabled());

  // The log is the twin's without the records of orbits 3 to 5.
  ASSERT_TRUE(RunTo(twin, 6));
  const std::string whole = Log(twin);
  const std::string orbitLine = std::string(29, ' ') + "  Orbit #";
  const std::size_t lostFrom = whole.find(orbitLine + " 3 drift");
  const std::size_t keptFrom = whole.find(orbitLine + " 6 drift");
  ASSERT_NE(keptFrom, std::string::npos);
  EXPECT_TRUE(SameText(Log(sim), whole.substr(0, lostFrom) + whole.substr(keptFrom)));
}

}  // namespace
