// The drift log: the file byte for byte, the blanked number columns, the drift table
// and its labels, the trackers re-armed, and a log that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/numbers.h"
#include "sim/fake_host.h"
#include "sim/simulator.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "qeb-drift-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

testing_support::FakeHost HostIn(const fs::path& folder) {
  testing_support::FakeHost host;
  host.folder = folder.string();
  return host;
}

const std::string kRule(79, '_');

// A blanked column: lead blanks, the kept characters, trail blanks.
std::string Column(int lead, const std::string& kept, int trail) {
  return std::string(lead, ' ') + kept + std::string(trail, ' ');
}

class DriftLog : public ::testing::Test {
 protected:
  DriftLog() {
    sim.state.ScenarioNum = 5;
    sim.state.StartDist = 69820000;
    sim.state.StartDistText = forms::NumTextBlankLed(sim.state.StartDist);
    sim.state.PrevOrbitMin = sim.state.StartDist;
    sim.state.PrevOrbitMax = sim.state.StartDist;
    sim.state.TimeScaleIndex = 5;
    sim.kvora.LaChirp(0).SetCaption("Two stars\rand their drift");
    if (sim.kvora.ChMinMax.Value() != 1) sim.kvora.ChMinMax.SetValue(1);
  }

  // Completes orbit n with the given distances, as the step does.
  void Orbit(double n, double min, double max) {
    sim.state.OrbitCount = n;
    sim.state.OrbitMin = min;
    sim.state.OrbitMax = max;
    sim.engine.RecordOrbitDrift();
  }

  std::string File() const {
    std::ifstream in(LogPath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The file split at its CR LF line ends.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const std::string text = File();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the file ends inside a line";
    return lines;
  }
  fs::path LogPath() const { return folder.path() / "data-drift.txt"; }

  TempFolder folder;
  testing_support::FakeHost host = HostIn(folder.path());
  sim::Simulator sim{host};
};

TEST_F(DriftLog, TheFileLivesInTheProgramsFolder) {
  EXPECT_EQ(sim.state.DriftFile, LogPath().string());
}

TEST_F(DriftLog, FirstOrbitEmptiesTheFileAndWritesTheHeader) {
  std::ofstream(LogPath(), std::ios::binary) << "an older run's log\r\n";
  Orbit(1, 69000000, 70000000);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Two stars\rand their drift");
  EXPECT_EQ(lines[1], "[ 5 ]  Start Difference = 69820000 km");
  EXPECT_EQ(lines[2], sim.kvora.Optime(5).Caption());
  EXPECT_EQ(lines[3], kRule);
  EXPECT_EQ(lines[4], std::string(29, ' ') + "  Orbit # 1 drift ");
  EXPECT_EQ(lines[5].substr(0, 8), "min km  ");
  EXPECT_EQ(lines[6].substr(0, 8), "min dif ");
  EXPECT_EQ(lines[7], kRule);
}

TEST_F(DriftLog, LaterOrbitsAppendOnlyTheirRecord) {
  Orbit(1, 69000000, 70000000);
  const std::string first = File();
  Orbit(2, 68000000, 71000000);
  const std::string both = File();
  ASSERT_EQ(both.substr(0, first.size()), first);
  const std::string second = both.substr(first.size());
  EXPECT_EQ(second.rfind(std::string(29, ' ') + "  Orbit # 2 drift \r\nmin km  ", 0), 0u);
  EXPECT_EQ(second.find("Start Difference"), std::string::npos);
  EXPECT_EQ(second.substr(second.size() - 81), kRule + "\r\n");
}

TEST_F(DriftLog, WorkedRecordOfOrbitThree) {
  Orbit(1, 147098000, 152098000);
  Orbit(2, 147098000, 152098232.25);
  Orbit(3, 147098290.5, 152098232.25);

  EXPECT_EQ(sim.state.MiKmText, "  00000147098290.50000000000000");
  EXPECT_EQ(sim.state.MiKmZap, "       147098290.5             ");
  EXPECT_EQ(sim.state.MaKmText, "  00000152098232.25000000000000");
  EXPECT_EQ(sim.state.MaKmZap, "       152098232.25            ");
  EXPECT_EQ(sim.state.MaDiText, " 00000000000000.00000000000000");
  EXPECT_EQ(sim.state.MaDiZap, "               0.              ");

  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 5u);
  const std::size_t r1 = lines.size() - 4;
  EXPECT_EQ(lines[r1], std::string(29, ' ') + "  Orbit # 3 drift ");
  EXPECT_EQ(lines[r1].size(), 47u);
  EXPECT_EQ(lines[r1 + 1],
            "min km         147098290.5             |       152098232.25              km max ");
  EXPECT_EQ(lines[r1 + 1].size(), 80u);
  EXPECT_EQ(lines[r1 + 2].size(), 79u);
  EXPECT_EQ(lines[r1 + 3], kRule);
}

TEST_F(DriftLog, WorkedDriftLine) {
  // Drifts of exactly -123.45 (minimum) and 0 (maximum).
  sim.state.PrevOrbitMin = 123.45;
  sim.state.PrevOrbitMax = 152098232.25;
  Orbit(3, 0, 152098232.25);
  EXPECT_EQ(sim.state.MiDiText, "-00000000000123.45000000000000");
  EXPECT_EQ(sim.state.MiDiZap, "            -123.45            ");
  EXPECT_EQ(sim.state.MiKmZap, Column(16, ".", 14));  // a zero distance: the point alone
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2],
            "min dif             -123.45            |               0.               dif max");
}

TEST_F(DriftLog, BlankingKeepsTheWidthAndThePoint) {
  struct Case {
    std::string text;
    std::string blanked;
  };
  // Unsigned: the distance columns.
  for (const Case& c : {Case{"  00000000000100.00000000000000", Column(13, "100.", 14)},
                        Case{"  00000000000000.25000000000000", Column(16, ".25", 12)},
                        Case{"  00000000000000.00000000000000", Column(16, ".", 14)},
                        Case{"  00000000000001.00000000000001", Column(15, "1.00000000000001", 0)}}) {
    sim.state.MiKmText = c.text;
    sim.engine.BlankMinKmZeros();
    EXPECT_EQ(sim.state.MiKmZap, c.blanked);
    sim.state.MaKmText = c.text;
    sim.engine.BlankMaxKmZeros();
    EXPECT_EQ(sim.state.MaKmZap, c.blanked);
  }
  // Signed: the drift columns get "+", "-" or "0" and one character more.
  for (const Case& c : {Case{" 00000000000000.00000000000000", Column(15, "0.", 14)},
                        Case{" 00000000000000.50000000000000", Column(15, "+.5", 13)},
                        Case{"-00000000000000.50000000000000", Column(15, "-.5", 13)},
                        Case{" 00000000000042.00000000000000", Column(13, "+42.", 14)}}) {
    sim.state.MiDiText = c.text;
    sim.engine.BlankMinDriftZeros();
    EXPECT_EQ(sim.state.MiDiZap, c.blanked);
    sim.state.MaDiText = c.text;
    sim.engine.BlankMaxDriftZeros();
    EXPECT_EQ(sim.state.MaDiZap, c.blanked);
    EXPECT_EQ(sim.state.MaDiZap.size(), 31u);
  }
}

TEST_F(DriftLog, DriftsOfZeroAndOneHalfInTheRecord) {
  sim.state.PrevOrbitMin = 1000.5;
  sim.state.PrevOrbitMax = 2000;
  Orbit(2, 1000, 2000.5);
  EXPECT_EQ(sim.state.MiDiText, "-00000000000000.50000000000000");
  EXPECT_EQ(sim.state.MiDiZap, "               -.5             ");
  EXPECT_EQ(sim.state.MaDiText, " 00000000000000.50000000000000");
  EXPECT_EQ(sim.state.MaDiZap, "               +.5             ");
  EXPECT_EQ(sim.state.MiKmZap, Column(12, "1000.", 14));

  Orbit(3, 1000, 2000.5);
  EXPECT_EQ(sim.state.MiDiZap, std::string(15, ' ') + "0." + std::string(14, ' '));
}

TEST_F(DriftLog, ADriftTooSmallForTheMaskStaysInItsColumn) {
  // -1E-20 shows as zero in the mask, without a sign: it gets the blank a sign would take.
  sim.state.PrevOrbitMin = 1e-20;
  sim.state.PrevOrbitMax = 2000;
  Orbit(2, 0, 2000);
  EXPECT_EQ(sim.state.MiDiText, " 00000000000000.00000000000000");
  EXPECT_EQ(sim.state.MiDiZap, std::string(15, ' ') + "0." + std::string(14, ' '));
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].size(), 79u);
}

TEST_F(DriftLog, TimeScaleChangesGoIntoTheHeaderOrTheRecordOnce) {
  const std::string change = "Time Rate: 1 sec = 1 min { 5 };  ";
  sim.state.TimeRateLog = change;
  Orbit(1, 69000000, 70000000);
  std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[2], change);                                         // as H3
  EXPECT_EQ(lines[5].substr(0, 8), "min km  ");                         // no R2
  EXPECT_TRUE(sim.state.TimeRateLog.empty());

  Orbit(2, 69000000, 70000000);
  sim.state.TimeRateLog = change + change;  // two changes during orbit 3
  Orbit(3, 69000000, 70000000);
  Orbit(4, 69000000, 70000000);
  lines = Lines();
  ASSERT_EQ(lines.size(), 4u + 4 * 4 + 1);  // header, four records, one R2
  EXPECT_EQ(lines[8].find("Orbit # 2"), 31u);
  EXPECT_EQ(lines[9].substr(0, 8), "min km  ");
  EXPECT_EQ(lines[12].find("Orbit # 3"), 31u);
  EXPECT_EQ(lines[13], change + change);
  EXPECT_EQ(lines[14].substr(0, 8), "min km  ");
  EXPECT_EQ(lines[18].substr(0, 8), "min km  ");
  EXPECT_TRUE(sim.state.TimeRateLog.empty());
}

TEST_F(DriftLog, TheTableKeepsEightOrbitsAndTheTrackersAreReArmed) {
  Orbit(8, 100, 300);
  EXPECT_EQ(sim.state.OrbitMinMax[0][8], 100);
  EXPECT_EQ(sim.state.OrbitMinMax[1][8], 300);
  EXPECT_EQ(sim.kvora.LaDrift(8).Caption(), "300");
  EXPECT_EQ(sim.state.PrevOrbitMin, 100);
  EXPECT_EQ(sim.state.PrevOrbitMax, 300);
  EXPECT_EQ(sim.state.OrbitMin, 300);
  EXPECT_EQ(sim.state.OrbitMax, 0);

  sim.kvora.ChMinMax.SetValue(0);
  Orbit(7, 150.25, 250);
  EXPECT_EQ(sim.kvora.LaDrift(7).Caption(), "150.25");

  sim.kvora.LaDrift(8).SetCaption("~");
  Orbit(9, 50, 500);
  EXPECT_EQ(sim.state.OrbitMinMax[0][8], 100);
  EXPECT_EQ(sim.state.OrbitMinMax[1][8], 300);
  EXPECT_EQ(sim.kvora.LaDrift(8).Caption(), "~");
  EXPECT_EQ(sim.state.PrevOrbitMin, 50);  // the record is still written and re-armed
  EXPECT_EQ(sim.state.OrbitMin, 500);
  EXPECT_NE(File().find("Orbit # 9 drift"), std::string::npos);
}

TEST_F(DriftLog, AnUnwritableLogTellsTheUserOnceAndTheRunGoesOn) {
  sim.state.DriftFile = (folder.path() / "missing" / "data-drift.txt").string();
  Orbit(1, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Drift log could not be written: " + sim.state.DriftFile);
  EXPECT_EQ(sim.state.OrbitMinMax[1][1], 70000000);
  EXPECT_EQ(sim.state.OrbitMin, 70000000);

  sim.kvora.LaChirp(1).SetCaption("Scenario information may appear here.");
  Orbit(2, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Scenario information may appear here.");
  EXPECT_EQ(sim.state.OrbitMinMax[1][2], 70000000);

  // Once the log could be written again, a new failure is told again.
  const std::string unwritable = sim.state.DriftFile;
  sim.state.DriftFile = LogPath().string();
  Orbit(3, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Scenario information may appear here.");
  sim.state.DriftFile = unwritable;
  Orbit(4, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Drift log could not be written: " + unwritable);
}

TEST_F(DriftLog, AFolderLostDuringARunKeepsWhatWasWritten) {
  Orbit(1, 69000000, 70000000);
  Orbit(2, 69000000, 70000000);
  const std::string written = File();

  const fs::path away = folder.path().string() + "-away";
  fs::rename(folder.path(), away);
  Orbit(3, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Drift log could not be written: " + sim.state.DriftFile);
  fs::rename(away, folder.path());

  Orbit(4, 69000000, 70000000);
  const std::string now = File();
  ASSERT_EQ(now.substr(0, written.size()), written);
  EXPECT_NE(now.find("Orbit # 4 drift", written.size()), std::string::npos);
  EXPECT_EQ(now.find("Orbit # 3 drift"), std::string::npos);
}

TEST_F(DriftLog, AFileThatIsAFolderCannotBeWritten) {
  fs::create_directory(LogPath());
  Orbit(1, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Drift log could not be written: " + sim.state.DriftFile);
  EXPECT_TRUE(fs::is_directory(LogPath()));
}

}  // namespace
