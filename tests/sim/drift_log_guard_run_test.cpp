// Running scenarios whose drift log has company or has nowhere to go: two copies of
// the program in one folder, a folder whose name is not valid UTF-8, a folder that was
// not found, a folder moved before the first record or during the run, and records
// lost on a full disk, which stay told until a new log is whole; and an older log made
// private by its user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "forms/numbers.h"
#include "sim/fake_host.h"
#include "sim/file_mode.h"
#include "sim/filling_disk.h"
#include "sim/temp_folder.h"
#include "sim/simulator.h"
#include "sim/file_text.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

namespace fs = std::filesystem;

constexpr int kFastOrbits = 26;  // a close pair: an orbit every few dozen steps
constexpr int kStepLimit = 5000;
const std::string kLogIsIn = "Data for min/max drift can be found in file: ";

using testing_support::TempFolder;

// One copy of the program, its folder given, with a scenario of fast orbits loaded.
struct Copy {
  explicit Copy(const std::string& folder) {
    host.folder = folder;
    sim = std::make_unique<sim::Simulator>(host);
    sim->Click(sim->kvora.CDp(kFastOrbits));
  }
  // Steps until the orbit is complete; false when the run stopped or took too long.
  bool RunTo(double orbit) {
    for (int i = 0; i < kStepLimit && sim->state.OrbitCount < orbit; ++i) {
      if (!sim->Tick(sim->kvora.Ti)) return false;
    }
    return sim->state.OrbitCount == orbit;
  }
  std::string Log() const { return testing_support::FileText(sim->state.DriftFile); }
  std::string Status() const { return sim->kvora.LaChirp(1).Caption(); }
  bool FileBoxMarked() const { return sim->kvora.CHfile.ForeColor() == sim->kvora.TXGspeed.ForeColor(); }

  testing_support::FakeHost host;
  std::unique_ptr<sim::Simulator> sim;
};

// The orbit numbers of the records in a log, in the order written.
std::vector<int> RecordedOrbits(const std::string& log) {
  const std::string orbitLine = std::string(29, ' ') + "  Orbit # ";
  std::vector<int> orbits;
  for (std::size_t at = log.find(orbitLine); at != std::string::npos; at = log.find(orbitLine, at + 1)) {
    orbits.push_back(std::atoi(log.c_str() + at + orbitLine.size()));
  }
  return orbits;
}

std::size_t Headers(const std::string& log) {
  std::size_t count = 0;
  for (std::size_t at = log.find("Start Difference"); at != std::string::npos;
       at = log.find("Start Difference", at + 1)) {
    ++count;
  }
  return count;
}

TEST(DriftLogGuardRun, ASecondCopyInTheFolderLeavesTheLogToTheFirst) {
  TempFolder folder;
  auto first = std::make_unique<Copy>(folder.path().string());
  Copy second(folder.path().string());
  ASSERT_TRUE(first->RunTo(2));
  ASSERT_TRUE(second.RunTo(1));
  EXPECT_EQ(second.Status(), "Drift log could not be written: it belongs to another running copy of the program.\r"
                             "File: " + second.sim->state.DriftFile);
  EXPECT_TRUE(second.FileBoxMarked());
  ASSERT_TRUE(second.RunTo(3)) << "the second copy runs on";
  EXPECT_TRUE(second.sim->kvora.Ti.Enabled());
  EXPECT_EQ(second.sim->kvora.LaDrift(3).Caption(), forms::NumText(second.sim->state.OrbitMinMax[1][3]));

  ASSERT_TRUE(first->RunTo(4));
  EXPECT_EQ(RecordedOrbits(first->Log()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Headers(first->Log()), 1u);
  EXPECT_FALSE(first->FileBoxMarked());

  // The first copy ends: the second starts its own log, and says what it lacks.
  first.reset();
  ASSERT_TRUE(second.RunTo(4));
  EXPECT_EQ(RecordedOrbits(second.Log()), std::vector<int>{4});
  EXPECT_EQ(Headers(second.Log()), 1u);
  EXPECT_EQ(second.Status(), "Drift log written again; orbits 1 to 3 are missing from it.");
}

// An older log its user made private, or open to the group alone, stays so when a run
// writes its log anew.
TEST(DriftLogGuardRun, ARunKeepsTheModeTheUserSetOnTheLog) {
  for (const mode_t mode : {0600, 0640}) {
    SCOPED_TRACE(testing_support::Octal(mode));
    TempFolder folder;
    const fs::path log = folder.path() / "data-drift.txt";
    std::ofstream(log, std::ios::binary) << "an older run's log";
    ASSERT_EQ(::chmod(log.c_str(), mode), 0);
    Copy copy(folder.path().string());
    ASSERT_TRUE(copy.RunTo(2));
    EXPECT_EQ(RecordedOrbits(copy.Log()), (std::vector<int>{1, 2}));
    EXPECT_EQ(testing_support::FileMode(log), testing_support::Octal(mode));
  }
}

TEST(DriftLogGuardRun, AFolderNameThatIsNotUtf8HoldsTheLog) {
  TempFolder base;
  const fs::path folder = base.path() / "caf\xe9-\xff";
  fs::create_directory(folder);
  Copy copy(folder.string());
  ASSERT_TRUE(copy.RunTo(1));
  EXPECT_EQ(copy.sim->state.DriftFile, (folder / "data-drift.txt").string());
  EXPECT_EQ(RecordedOrbits(copy.Log()), std::vector<int>{1});
  EXPECT_EQ(copy.sim->kvora.CHfile.ToolTipText(), kLogIsIn + copy.sim->state.DriftFile);
  EXPECT_FALSE(copy.FileBoxMarked());
}

TEST(DriftLogGuardRun, WithoutItsFolderTheLogIsWrittenNowhere) {
  TempFolder startedFrom;
  // Started from a folder of its own, which is where a bare name would land.
  struct StartedIn {
    explicit StartedIn(const fs::path& folder) { fs::current_path(folder); }
    ~StartedIn() { fs::current_path(before); }
    const fs::path before = fs::current_path();
  };
  const bool rootLogBefore = fs::exists("/data-drift.txt");
  {
    const StartedIn startedIn(startedFrom.path());
    Copy copy("");
    EXPECT_TRUE(copy.FileBoxMarked()) << "marked from the start";
    EXPECT_EQ(copy.sim->kvora.CHfile.ToolTipText(),
              "Data for min/max drift cannot be written: the program's folder was not found.");
    ASSERT_TRUE(copy.RunTo(2));
    EXPECT_EQ(copy.Status(), "Drift log could not be written: the program's folder was not found.");
    EXPECT_TRUE(copy.sim->kvora.Ti.Enabled());
  }
  EXPECT_TRUE(fs::is_empty(startedFrom.path()));
  EXPECT_EQ(fs::exists("/data-drift.txt"), rootLogBefore);
}

// The folder renamed and a link to another folder, or an empty folder, put at its path,
// before the first record or after the second: nothing is written there, and the
// status line and the "File" box say so until the folder is back.
TEST(DriftLogGuardRun, AFolderMovedBeforeOrDuringTheRunIsNotFollowed) {
  for (const double movedAfter : {0.0, 2.0}) {
    for (const bool link : {true, false}) {
      SCOPED_TRACE((link ? "a link in its place" : "an empty folder in its place") +
                   std::string(movedAfter == 0 ? ", before the first record" : ", after orbit 2"));
      TempFolder base;
      TempFolder elsewhere;
      const fs::path app = base.path() / "app";
      const fs::path moved = base.path() / "app_moved";
      fs::create_directory(app);
      Copy copy(app.string());
      const std::string log = copy.sim->state.DriftFile;
      if (movedAfter > 0) {
        ASSERT_TRUE(copy.RunTo(movedAfter));
      }

      fs::rename(app, moved);
      if (link) {
        fs::create_directory_symlink(elsewhere.path(), app);
      } else {
        fs::create_directory(app);
      }
      ASSERT_TRUE(copy.RunTo(movedAfter + 2)) << "the run goes on";
      EXPECT_TRUE(fs::is_empty(elsewhere.path()));
      EXPECT_TRUE(fs::is_empty(app));
      const std::vector<int> before = movedAfter > 0 ? std::vector<int>{1, 2} : std::vector<int>{};
      EXPECT_EQ(RecordedOrbits(testing_support::FileText(moved / "data-drift.txt")), before);
      EXPECT_EQ(copy.Status(), "Drift log could not be written: the program's folder was moved away.\rFile: " + log);
      EXPECT_TRUE(copy.FileBoxMarked());
      const std::string lost = movedAfter > 0 ? "orbits 3 to 4" : "orbits 1 to 2";
      EXPECT_EQ(copy.sim->kvora.CHfile.ToolTipText(), "Data for min/max drift cannot be written to " + log +
                                                          ": the program's folder was moved away from there; " + lost +
                                                          " are missing from it.");

      // Back at its path, the folder takes the records again.
      fs::remove(app);
      fs::rename(moved, app);
      ASSERT_TRUE(copy.RunTo(movedAfter + 3));
      EXPECT_EQ(copy.Status(), "Drift log written again; " + lost + " are missing from it.");
      EXPECT_EQ(copy.sim->kvora.CHfile.ToolTipText(), kLogIsIn + log + "; " + lost + " are missing from it.");
      std::vector<int> recorded = before;
      recorded.push_back(static_cast<int>(movedAfter) + 3);
      EXPECT_EQ(RecordedOrbits(copy.Log()), recorded);
      EXPECT_EQ(Headers(copy.Log()), 1u);
    }
  }
}

TEST(DriftLogGuardRun, LostRecordsStayToldUntilANewLogIsWhole) {
  TempFolder folder;
  testing_support::FillingDisk disk;
  Copy copy(folder.path().string());
  copy.sim->engine.WriteDriftLogThrough(disk);
  const std::string restTip = copy.sim->kvora.CHfile.ToolTipText();
  const forms::Color restFore = copy.sim->kvora.CHfile.ForeColor();
  const forms::Color restBack = copy.sim->kvora.CHfile.BackColor();
  ASSERT_TRUE(copy.RunTo(2));
  EXPECT_FALSE(copy.FileBoxMarked());

  disk.room = 0;
  ASSERT_TRUE(copy.RunTo(3));
  EXPECT_TRUE(copy.FileBoxMarked());
  EXPECT_EQ(copy.sim->kvora.CHfile.ToolTipText(), restTip + "; orbit 3 is missing from it.");

  // A scale message takes the status line; the mark stays and keeps counting.
  const std::string scaleMessage = "Distance scale has changed to \r1 px = 15mkm";
  copy.sim->kvora.LaChirp(1).SetCaption(scaleMessage);
  ASSERT_TRUE(copy.RunTo(5));
  EXPECT_EQ(copy.Status(), scaleMessage);
  EXPECT_TRUE(copy.FileBoxMarked());
  EXPECT_EQ(copy.sim->kvora.CHfile.ToolTipText(), restTip + "; orbits 3 to 5 are missing from it.");

  // Written again: the gap is told and stays on the mark.
  disk.room = std::numeric_limits<std::size_t>::max();
  ASSERT_TRUE(copy.RunTo(6));
  disk.room = 0;
  ASSERT_TRUE(copy.RunTo(8));
  EXPECT_EQ(copy.sim->kvora.CHfile.ToolTipText(), restTip + "; orbits 3 to 5 and 7 to 8 are missing from it.");

  // The run ends during the outage: its last message says what the log lacks.
  copy.sim->state.EventCode = 66;
  copy.sim->Tick(copy.sim->kvora.Ti);
  ASSERT_FALSE(copy.sim->kvora.Ti.Enabled());
  const std::string lastOrbit = forms::NumText(copy.sim->state.OrbitCount);
  EXPECT_EQ(copy.Status(), "Bodies have departed the screen. Scenario Ends.\rOrbits 3 to 5 and 7 to " + lastOrbit +
                               " are missing from the drift log.");

  // The next run's log, written whole, lacks nothing.
  disk.room = std::numeric_limits<std::size_t>::max();
  copy.sim->Click(copy.sim->kvora.CDp(kFastOrbits));
  EXPECT_TRUE(copy.FileBoxMarked()) << "the file still lacks them";
  ASSERT_TRUE(copy.RunTo(1));
  EXPECT_FALSE(copy.FileBoxMarked());
  EXPECT_EQ(copy.sim->kvora.CHfile.ToolTipText(), restTip);
  EXPECT_EQ(Hex(copy.sim->kvora.CHfile.ForeColor()), Hex(restFore));
  EXPECT_EQ(Hex(copy.sim->kvora.CHfile.BackColor()), Hex(restBack));
}

TEST(DriftLogGuardRun, ARunEndedWithoutAGapKeepsItsEndMessage) {
  TempFolder folder;
  Copy copy(folder.path().string());
  ASSERT_TRUE(copy.RunTo(1));
  copy.sim->state.EventCode = 66;
  copy.sim->Tick(copy.sim->kvora.Ti);
  EXPECT_EQ(copy.Status(), "Bodies have departed the screen. Scenario Ends.");
}

}  // namespace
