// The drift log: the file byte for byte, the blanked number columns, the drift table
// and its labels, the trackers re-armed, a log that cannot be written, and writes
// that stop part-way on a disk that fills up.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drift_log_file.h"
#include "forms/numbers.h"
#include "sim/fake_host.h"
#include "sim/filling_disk.h"
#include "sim/simulator.h"
#include "sim/temp_folder.h"
#include "sim/file_text.h"
#include "sim/printers.h"
#include "sim/long_values.h"

namespace {

using testing_support::Hex;
using testing_support::SameText;

namespace fs = std::filesystem;

using testing_support::TempFolder;

// Gives the fake host the temporary folder as its program folder, so the simulator's DriftFile
// lands in that folder; the first test checks this.
testing_support::FakeHost HostIn(const fs::path& folder) {
  testing_support::FakeHost host;
  host.folder = folder.string();
  return host;
}

// The rule is 79 underscores. It closes the header and every record, so a record ends in 81 bytes:
// the rule plus CR LF.
const std::string kRule(79, '_');

// The status line's word of a record that could not be written: its cause, then the file.
std::string Told(const std::string& cause, const std::string& log) {
  // The status caption itself holds a bare CR between the cause and the file. This CR is not a
  // line end of the log.
  return "Drift log could not be written: " + cause + ".\rFile: " + log;
}

// A blanked column: lead blanks, the kept characters, trail blanks.
std::string Column(int lead, const std::string& kept, int trail) {
  // The width is lead plus kept plus trail. Each blanked column in these tests comes to 31, for
  // example Column(16, ".", 14) is 16 + 1 + 14.
  return std::string(lead, ' ') + kept + std::string(trail, ' ');
}

// A simulator whose program folder is a fresh one, set up as after a load of
// scenario 5, ready to complete orbits by hand.
struct LoggingSim {
  // Sets the state as after a load of scenario 5. The previous extremes start at the start
  // distance, so the first orbit's drifts are measured from it. The LaChirp(0) caption becomes the
  // first header line, and Optime(5)'s caption becomes the third.
  LoggingSim() {
    sim.state.ScenarioNum = 5;
    sim.state.StartDist = 69820000;
    sim.state.StartDistText = forms::NumTextBlankLed(sim.state.StartDist);
    sim.state.PrevOrbitMin = sim.state.StartDist;
    sim.state.PrevOrbitMax = sim.state.StartDist;
    sim.state.TimeScaleIndex = 5;
    sim.kvora.LaChirp(0).SetCaption("Two stars\rand their drift");
    // With ChMinMax at 1, LaDrift shows the orbit's maximum. With it at 0, LaDrift shows the
    // minimum, as the table test checks with 300 and then 150.25.
    if (sim.kvora.ChMinMax.Value() != 1) sim.kvora.ChMinMax.SetValue(1);
  }

  // Completes orbit n with the given distances, as the step does.
  void Orbit(double n, double min, double max) {
    // Sets the counter and both extremes before RecordOrbitDrift, which reads them. It writes the
    // record and then re-arms the trackers.
    sim.state.OrbitCount = n;
    sim.state.OrbitMin = min;
    sim.state.OrbitMax = max;
    sim.engine.RecordOrbitDrift();
  }

  std::string File() const { return testing_support::FileText(LogPath()); }
  // The file split at its CR LF line ends.
  std::vector<std::string> Lines() const {
    // Splits only at CR LF. A lone CR, as in the title caption, stays inside its line.
    std::vector<std::string> lines;
    const std::string text = File();
    std::size_t start = 0;
    // Each match pushes the text before it, and start then skips the two bytes of the line end.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(text.substr(start, end - start));
    // Bytes left after the last CR LF fail the test here, rather than being dropped without
    // notice.
    EXPECT_EQ(start, text.size()) << "the file ends inside a line";
    return lines;
  }
  fs::path LogPath() const { return folder.path() / "data-drift.txt"; }

  // Members are built in declaration order: the folder, then the host built from its path, then
  // the simulator built from the host. Moving the folder below the host would read its path before
  // it exists.
  TempFolder folder;
  testing_support::FakeHost host = HostIn(folder.path());
  sim::Simulator sim{host};
};

class DriftLog : public ::testing::Test, public LoggingSim {};

TEST_F(DriftLog, TheFileLivesInTheProgramsFolder) { EXPECT_EQ(sim.state.DriftFile, LogPath().string()); }

// The older content must be gone. That leaves a four-line header (title, scenario and start
// distance, time caption, rule) and a four-line record (orbit line, min km, min dif, rule).
TEST_F(DriftLog, FirstOrbitEmptiesTheFileAndWritesTheHeader) {
  std::ofstream(LogPath(), std::ios::binary) << "an older run's log\r\n";
  Orbit(1, 69000000, 70000000);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Two stars\rand their drift");
  EXPECT_EQ(lines[1], "[ 5 ]  Start Difference = 69820000 km");
  EXPECT_EQ(lines[2], sim.kvora.Optime(5).Caption());
  EXPECT_EQ(lines[3], kRule);
  // The orbit line is 29 blanks followed by the 18 characters of "  Orbit # n drift ".
  EXPECT_EQ(lines[4], std::string(29, ' ') + "  Orbit # 1 drift ");
  EXPECT_EQ(lines[5].substr(0, 8), "min km  ");
  EXPECT_EQ(lines[6].substr(0, 8), "min dif ");
  EXPECT_EQ(lines[7], kRule);
}

// The second orbit may only append. The old bytes stay as a prefix, and the new part starts at its
// orbit line with no header and ends with the rule and CR LF, 79 + 2 = 81 bytes.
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

// Orbit 3's min rises from 147098000 to 147098290.5, a drift of +290.5. Its max equals orbit 2's,
// a drift of 0. Each text column has two blanks, 14 integer digits, the point and 14 fraction
// digits, 31 characters in all.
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
  // The last record is the final four lines, since no time-rate line is pending.
  const std::size_t r1 = lines.size() - 4;
  EXPECT_EQ(lines[r1], std::string(29, ' ') + "  Orbit # 3 drift ");
  EXPECT_EQ(lines[r1].size(), 47u);
  // 80 = "min km  " (8) + 31 + "|" + 31 + "  km max " (9).
  EXPECT_EQ(lines[r1 + 1], "min km         147098290.5             |       152098232.25              km max ");
  EXPECT_EQ(lines[r1 + 1].size(), 80u);
  // 79 = "min dif " (8) + 31 + "|" + 31 + " dif max" (8).
  EXPECT_EQ(lines[r1 + 2].size(), 79u);
  EXPECT_EQ(lines[r1 + 3], kRule);
}

TEST_F(DriftLog, WorkedDriftLine) {
  // Drifts of exactly -123.45 (minimum) and 0 (maximum).
  sim.state.PrevOrbitMin = 123.45;
  sim.state.PrevOrbitMax = 152098232.25;
  // The min drift is 0 − 123.45 = −123.45, shown by the minus sign leading MiDiText. The max is
  // unchanged, so its drift is 0.
  Orbit(3, 0, 152098232.25);
  EXPECT_EQ(sim.state.MiDiText, "-00000000000123.45000000000000");
  EXPECT_EQ(sim.state.MiDiZap, "            -123.45            ");
  EXPECT_EQ(sim.state.MiKmZap, Column(16, ".", 14));  // a zero distance: the point alone
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "min dif             -123.45            |               0.               dif max");
}

// Each case writes the text field directly and runs only the blanking method, so RecordOrbitDrift
// plays no part. Leading and trailing zeros turn to blanks while the width and the point stay. A
// 30-character drift text yields 31 characters, with a sign, or a "0" for an exact zero, placed
// before the digits.
TEST_F(DriftLog, BlankingKeepsTheWidthAndThePoint) {
  struct Case {
    std::string text;
    std::string blanked;
  };
  // Unsigned: the distance columns.
  const std::vector<Case> distances = {{"  00000000000100.00000000000000", Column(13, "100.", 14)},
                                       {"  00000000000000.25000000000000", Column(16, ".25", 12)},
                                       {"  00000000000000.00000000000000", Column(16, ".", 14)},
                                       {"  00000000000001.00000000000001", Column(15, "1.00000000000001", 0)}};
  // Signed: the drift columns get "+", "-" or "0" and one character more.
  const std::vector<Case> drifts = {{" 00000000000000.00000000000000", Column(15, "0.", 14)},
                                    {" 00000000000000.50000000000000", Column(15, "+.5", 13)},
                                    {"-00000000000000.50000000000000", Column(15, "-.5", 13)},
                                    {" 00000000000042.00000000000000", Column(13, "+42.", 14)}};
  // The minimum and the maximum of each column are blanked alike.
  struct BlankedColumn {
    const char* name;
    // Pointers to members let one loop drive all four columns. Each column pairs its text and
    // blanked fields with its own blanking method and case list.
    std::string state::ModQeb::*text;
    std::string state::ModQeb::*blanked;
    void (engine::Engine::*blank)();
    const std::vector<Case>& cases;
  };
  const BlankedColumn columns[] = {
      {"min km", &state::ModQeb::MiKmText, &state::ModQeb::MiKmZap, &engine::Engine::BlankMinKmZeros, distances},
      {"max km", &state::ModQeb::MaKmText, &state::ModQeb::MaKmZap, &engine::Engine::BlankMaxKmZeros, distances},
      {"min drift", &state::ModQeb::MiDiText, &state::ModQeb::MiDiZap, &engine::Engine::BlankMinDriftZeros, drifts},
      {"max drift", &state::ModQeb::MaDiText, &state::ModQeb::MaDiZap, &engine::Engine::BlankMaxDriftZeros, drifts},
  };
  for (const BlankedColumn& column : columns) {
    for (const Case& c : column.cases) {
      SCOPED_TRACE(std::string(column.name) + " " + c.text);
      sim.state.*column.text = c.text;
      (sim.engine.*column.blank)();
      EXPECT_EQ(sim.state.*column.blanked, c.blanked);
    }
  }
}

// The min drift is 1000 − 1000.5 = −0.5 and the max drift is 2000.5 − 2000 = +0.5. The distance
// 1000 blanks to 12 + 5 + 14 = 31 characters.
TEST_F(DriftLog, DriftsOfZeroAndOneHalfInTheRecord) {
  sim.state.PrevOrbitMin = 1000.5;
  sim.state.PrevOrbitMax = 2000;
  Orbit(2, 1000, 2000.5);
  EXPECT_EQ(sim.state.MiDiText, "-00000000000000.50000000000000");
  EXPECT_EQ(sim.state.MiDiZap, "               -.5             ");
  EXPECT_EQ(sim.state.MaDiText, " 00000000000000.50000000000000");
  EXPECT_EQ(sim.state.MaDiZap, "               +.5             ");
  EXPECT_EQ(sim.state.MiKmZap, Column(12, "1000.", 14));

  // The trackers were re-armed to 1000 and 2000.5, so repeating the same distances gives an exact
  // zero drift, shown as "0.".
  Orbit(3, 1000, 2000.5);
  EXPECT_EQ(sim.state.MiDiZap, std::string(15, ' ') + "0." + std::string(14, ' '));
}

TEST_F(DriftLog, ADriftTooSmallForTheMaskStaysInItsColumn) {
  // -1E-20 shows as zero in the mask, without a sign: it gets the blank a sign would take.
  sim.state.PrevOrbitMin = 1e-20;
  sim.state.PrevOrbitMax = 2000;
  // The drift is 0 − 1e-20. At 14 fraction digits it rounds to all zeros and carries a blank in
  // the sign place, so the line keeps its 79 characters.
  Orbit(2, 0, 2000);
  EXPECT_EQ(sim.state.MiDiText, " 00000000000000.00000000000000");
  EXPECT_EQ(sim.state.MiDiZap, std::string(15, ' ') + "0." + std::string(14, ' '));
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].size(), 79u);
}

// A pending time-rate text takes the third header line on the first orbit, in place of the time
// caption. Later it becomes one extra line right after the orbit line. Either way it is then
// emptied, so it is written only once.
TEST_F(DriftLog, TimeScaleChangesGoIntoTheHeaderOrTheRecordOnce) {
  const std::string change = "Time Rate: 1 sec = 1 min { 5 };  ";
  sim.state.TimeRateLog = change;
  Orbit(1, 69000000, 70000000);
  std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[2], change);                   // as H3
  EXPECT_EQ(lines[5].substr(0, 8), "min km  ");  // no R2
  EXPECT_TRUE(sim.state.TimeRateLog.empty());

  Orbit(2, 69000000, 70000000);
  sim.state.TimeRateLog = change + change;  // two changes during orbit 3
  Orbit(3, 69000000, 70000000);
  Orbit(4, 69000000, 70000000);
  lines = Lines();
  // 21 lines. The header takes 0–3, orbit 2's record 8–11, orbit 3's record 12–16 (with the extra
  // line at 13) and orbit 4's record 17–20.
  ASSERT_EQ(lines.size(), 4u + 4 * 4 + 1);  // header, four records, one R2
  // 31 = the 29 lead blanks plus the two blanks before "Orbit".
  EXPECT_EQ(lines[8].find("Orbit # 2"), 31u);
  EXPECT_EQ(lines[9].substr(0, 8), "min km  ");
  EXPECT_EQ(lines[12].find("Orbit # 3"), 31u);
  EXPECT_EQ(lines[13], change + change);
  EXPECT_EQ(lines[14].substr(0, 8), "min km  ");
  EXPECT_EQ(lines[18].substr(0, 8), "min km  ");
  EXPECT_TRUE(sim.state.TimeRateLog.empty());
}

TEST_F(DriftLog, TheTableKeepsEightOrbitsAndTheTrackersAreReArmed) {
  // Row 0 of OrbitMinMax holds the minimum and row 1 the maximum, indexed by orbit. Re-arming
  // copies the extremes into the previous ones, sets OrbitMin to this orbit's maximum and sets
  // OrbitMax to 0.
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
  // Orbit 9 is past the table, so the table and the label are left alone. The log and the trackers
  // are still updated.
  Orbit(9, 50, 500);
  EXPECT_EQ(sim.state.OrbitMinMax[0][8], 100);
  EXPECT_EQ(sim.state.OrbitMinMax[1][8], 300);
  EXPECT_EQ(sim.kvora.LaDrift(8).Caption(), "~");
  EXPECT_EQ(sim.state.PrevOrbitMin, 50);  // the record is still written and re-armed
  EXPECT_EQ(sim.state.OrbitMin, 500);
  EXPECT_NE(File().find("Orbit # 9 drift"), std::string::npos);
}

TEST_F(DriftLog, AnUnwritableLogTellsTheUserOnceAndTheRunGoesOn) {
  // A path in a folder that does not exist. The failure is told on LaChirp(1), and the table and
  // trackers still move on.
  sim.state.DriftFile = (folder.path() / "missing" / "data-drift.txt").string();
  Orbit(1, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), Told("the folder is gone", sim.state.DriftFile));
  EXPECT_EQ(sim.state.OrbitMinMax[1][1], 70000000);
  EXPECT_EQ(sim.state.OrbitMin, 70000000);

  sim.kvora.LaChirp(1).SetCaption("Scenario information may appear here.");
  // The same failure again is not repeated, so a caption set meanwhile stays.
  Orbit(2, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Scenario information may appear here.");
  EXPECT_EQ(sim.state.OrbitMinMax[1][2], 70000000);

  // Once the log could be written again, a new failure is told again.
  const std::string unwritable = sim.state.DriftFile;
  sim.state.DriftFile = LogPath().string();
  // The first good write after failures names the orbits the log lacks, in the words built by
  // MissingOrbits.
  Orbit(3, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Drift log written again; orbits 1 to 2 are missing from it.");
  sim.state.DriftFile = unwritable;
  // After a good write, a failure counts as new and is told again.
  Orbit(4, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), Told("the folder is gone", unwritable));
}

TEST_F(DriftLog, AFolderLostDuringARunKeepsWhatWasWritten) {
  Orbit(1, 69000000, 70000000);
  Orbit(2, 69000000, 70000000);
  const std::string written = File();

  const fs::path away = folder.path().string() + "-away";
  // Renaming the folder makes orbit 3 fail with its own cause. When the folder returns, orbit 4 is
  // appended after the bytes written before, and orbit 3's record never appears.
  fs::rename(folder.path(), away);
  Orbit(3, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), Told("the program's folder was moved away", sim.state.DriftFile));
  fs::rename(away, folder.path());

  Orbit(4, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(), "Drift log written again; orbit 3 is missing from it.");
  const std::string now = File();
  ASSERT_EQ(now.substr(0, written.size()), written);
  EXPECT_NE(now.find("Orbit # 4 drift", written.size()), std::string::npos);
  EXPECT_EQ(now.find("Orbit # 3 drift"), std::string::npos);
}

TEST_F(DriftLog, AFileThatIsAFolderCannotBeWritten) {
  // With a directory at the log's path, the cause is told and the directory is left in place.
  fs::create_directory(LogPath());
  Orbit(1, 69000000, 70000000);
  EXPECT_EQ(sim.kvora.LaChirp(1).Caption(),
            Told("it is not a plain file; it was left untouched", sim.state.DriftFile));
  EXPECT_TRUE(fs::is_directory(LogPath()));
}

// --- Writes that stop part-way, as on a disk that fills up ---

std::string NoRoomFor(const fs::path& log) {
  return Told("the disk is full", log.string());
}
// Used as disk.room so that every write fits.
constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();

// A log cut into its header and its records, each from its orbit line through its rule.
struct LogPieces {
  std::string header;
  std::vector<std::string> records;
};

// Splits at every orbit line. The header is whatever comes before the first one, and each record
// runs to the next orbit line or to the end. A time-rate line stays inside its record.
LogPieces Pieces(const std::string& log) {
  const std::string orbitLine = std::string(29, ' ') + "  Orbit #";
  LogPieces pieces;
  std::size_t start = log.find(orbitLine);
  pieces.header = log.substr(0, start);
  while (start != std::string::npos) {
    // Searching from start + 1 skips the match at start. When no later match exists, next is npos
    // and substr takes the rest of the log.
    const std::size_t next = log.find(orbitLine, start + 1);
    pieces.records.push_back(log.substr(start, next - start));
    start = next;
  }
  return pieces;
}

// The same orbits written on a disk that fills up and, by the twin, on one that never
// does: what the twin's log holds is what a whole write gives.
struct FillingDiskRun {
  // Only run's writes go through the filling disk. The twin writes normally and gives the expected
  // bytes of a whole write.
  FillingDiskRun() { run.sim.engine.WriteDriftLogThrough(disk); }

  void Orbits(double first, double last) {
    for (double n = first; n <= last; ++n) {
      // The distances move every orbit: the min by −1000.25 and the max by +250.5. Each record
      // therefore differs, and from orbit 2 on its drifts are −1000.25 and +250.5.
      const double min = 69000000 - 1000.25 * n;
      const double max = 70000000 + 250.5 * n;
      run.Orbit(n, min, max);
      twin.Orbit(n, min, max);
    }
  }
  // The twin's log without the records of orbits first to last.
  std::string TwinLogWithout(double first, double last) const {
    // Takes record i to be orbit i + 1. This holds only while the twin's log numbers its records
    // from 1 in order.
    const LogPieces pieces = Pieces(twin.File());
    std::string log = pieces.header;
    for (std::size_t i = 0; i < pieces.records.size(); ++i) {
      const double orbit = static_cast<double>(i + 1);
      if (orbit < first || orbit > last) log += pieces.records[i];
    }
    return log;
  }
  std::string Status() const { return run.sim.kvora.LaChirp(1).Caption(); }
  // Nothing but the log in the program's folder: no half-written copy left behind.
  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    // A leftover temporary file would show up in this list, and so fail the expected contents.
    for (const auto& entry : fs::directory_iterator(run.folder.path())) names.push_back(entry.path().filename());
    return names;
  }

  testing_support::FillingDisk disk;
  LoggingSim run;
  LoggingSim twin;
};

// Where a write can stop: its start, inside a line, between CR and LF, right after a
// line end, one byte short of its end.
std::vector<std::size_t> CutsIn(const std::string& text, std::size_t inLine) {
  // Makes the cut points 0, 1, inLine, between the first CR and LF, after the first and second
  // line ends, and one byte before the end.
  const std::size_t firstEnd = text.find("\r\n");
  const std::size_t secondEnd = text.find("\r\n", firstEnd + 2);
  return {0, 1, inLine, firstEnd + 1, firstEnd + 2, secondEnd + 2, text.size() - 1};
}

TEST(DriftLogOnAFillingDisk, AFirstOrbitCutShortLeavesTheOlderLogAsItWas) {
  std::string wholeWrite;  // header and the record of orbit 1
  {
    FillingDiskRun probe;
    probe.Orbits(1, 1);
    wholeWrite = probe.twin.File();
  }
  // Adds cuts 2 bytes before the header's end, at its end, and 10 bytes into orbit 1's record.
  const std::size_t headerSize = Pieces(wholeWrite).header.size();
  std::vector<std::size_t> cuts = CutsIn(wholeWrite, 5);
  cuts.insert(cuts.end(), {headerSize - 2, headerSize, headerSize + 10});

  const std::string older = "Older run\r\n" + kRule + "\r\n";
  // Every cut fails the first write. An older log must survive byte for byte, and with no older
  // log no file must exist. In both cases no partial copy may remain.
  for (const bool olderLog : {true, false}) {
    for (const std::size_t cut : cuts) {
      SCOPED_TRACE("older log " + std::to_string(olderLog) + ", cut after byte " + std::to_string(cut));
      FillingDiskRun r;
      if (olderLog) std::ofstream(r.run.LogPath(), std::ios::binary) << older;
      // The default cause of a short write is told as "the disk is full".
      r.disk.room = cut;
      r.Orbits(1, 1);
      if (olderLog) {
        EXPECT_TRUE(SameText(r.run.File(), older));
      } else {
        EXPECT_FALSE(fs::exists(r.run.LogPath()));
      }
      EXPECT_EQ(r.FolderContents(), olderLog ? std::vector<std::string>{"data-drift.txt"} : std::vector<std::string>{});
      EXPECT_EQ(r.Status(), NoRoomFor(r.run.LogPath()));

      // The run's header waits for the next record that can be written.
      r.disk.room = kEndless;
      // Once there is room, the header is written with orbit 2's record. The log then holds a
      // single record.
      r.Orbits(2, 2);
      EXPECT_TRUE(SameText(r.run.File(), r.TwinLogWithout(1, 1)));
      EXPECT_EQ(Pieces(r.run.File()).records.size(), 1u);
      EXPECT_EQ(r.Status(), "Drift log written again; orbit 1 is missing from it.");
      EXPECT_EQ(r.FolderContents(), std::vector<std::string>{"data-drift.txt"});
    }
  }
}

TEST(DriftLogOnAFillingDisk, ARecordCutShortIsTakenBackAndTheGapIsTold) {
  std::string record3;
  {
    FillingDiskRun probe;
    probe.Orbits(1, 3);
    record3 = Pieces(probe.twin.File()).records[2];
  }
  // Each cut falls inside orbit 3's record, which follows two records that were written whole.
  std::vector<std::size_t> cuts = CutsIn(record3, 10);
  cuts.push_back(record3.size() - 83);  // right after the line end before the last rule

  for (const std::size_t cut : cuts) {
    SCOPED_TRACE("cut after byte " + std::to_string(cut));
    FillingDiskRun r;
    r.Orbits(1, 2);
    const std::string beforeTheFault = r.run.File();
    const forms::Color quietFore = r.run.sim.kvora.TXerr.ForeColor();
    const forms::Color quietBack = r.run.sim.kvora.TXerr.BackColor();

    r.disk.room = cut;
    r.Orbits(3, 3);
    // The partial record is taken back, and the warning takes TXGspeed's fore colour.
    EXPECT_TRUE(SameText(r.run.File(), beforeTheFault));
    EXPECT_EQ(r.Status(), NoRoomFor(r.run.LogPath()));
    EXPECT_EQ(Hex(r.run.sim.kvora.LaChirp(1).ForeColor()), Hex(r.run.sim.kvora.TXGspeed.ForeColor()));

    // Told once: a later message stays while the disk stays full.
    const std::string scaleMessage = "Distance scale has changed to \r1 px = 15mkm";
    r.run.sim.kvora.LaChirp(1).SetCaption(scaleMessage);
    // Orbits 4 and 5 also fail, but the same cause is not told twice.
    r.Orbits(4, 5);
    EXPECT_TRUE(SameText(r.run.File(), beforeTheFault));
    EXPECT_EQ(r.Status(), scaleMessage);

    r.disk.room = kEndless;
    r.Orbits(6, 6);
    // Orbit 6 is appended without records 3–5. The status names the gap and goes back to the
    // colours it had before the fault.
    EXPECT_TRUE(SameText(r.run.File(), r.TwinLogWithout(3, 5)));
    EXPECT_EQ(r.Status(), "Drift log written again; orbits 3 to 5 are missing from it.");
    EXPECT_EQ(Hex(r.run.sim.kvora.LaChirp(1).ForeColor()), Hex(quietFore));
    EXPECT_EQ(Hex(r.run.sim.kvora.LaChirp(1).BackColor()), Hex(quietBack));

    r.run.sim.kvora.LaChirp(1).SetCaption(scaleMessage);
    r.Orbits(7, 7);
    EXPECT_TRUE(SameText(r.run.File(), r.TwinLogWithout(3, 5)));
    EXPECT_EQ(r.Status(), scaleMessage) << "no news";
  }
}

// Each errno maps to its words. ENOSPC and EDQUOT share the same words.
TEST(DriftLogOnAFillingDisk, EachRefusalIsToldWithItsCause) {
  const struct {
    int error;
    const char* words;
  } cases[] = {
      {ENOSPC, "the disk is full"},       {EDQUOT, "the disk is full"},
      {EROFS, "the folder is read-only"}, {EACCES, "no permission to write in the folder"},
      {EIO, "input/output error"},        {EFBIG, "file too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    FillingDiskRun r;
    r.Orbits(1, 1);
    // With room 0, the next write fails with disk.error.
    r.disk.room = 0;
    r.disk.error = c.error;
    r.Orbits(2, 2);
    EXPECT_EQ(r.Status(), Told(c.words, r.run.LogPath().string()));
  }

  // A new cause is news; the same one again is not.
  FillingDiskRun r;
  r.disk.room = 0;
  r.Orbits(1, 1);
  const std::string quiet = "Scenario information may appear here.";
  r.run.sim.kvora.LaChirp(1).SetCaption(quiet);
  r.Orbits(2, 2);
  EXPECT_EQ(r.Status(), quiet);
  // A different errno is new, so it is told even while writes keep failing.
  r.disk.error = EIO;
  r.Orbits(3, 3);
  EXPECT_EQ(r.Status(), Told("input/output error", r.run.LogPath().string()));
}

TEST(DriftLogOnAFillingDisk, ARecordCutShortInADeletedLogLeavesNoFile) {
  FillingDiskRun r;
  r.Orbits(1, 2);
  // With the log deleted, a cut write leaves no file. When writes succeed again, orbit 4's record
  // alone makes up the new file, with no header, and orbit 3 is named as missing.
  fs::remove(r.run.LogPath());
  r.disk.room = 20;
  r.Orbits(3, 3);
  EXPECT_FALSE(fs::exists(r.run.LogPath()));

  r.disk.room = kEndless;
  r.Orbits(4, 4);
  EXPECT_TRUE(SameText(r.run.File(), Pieces(r.twin.File()).records[3]));
  EXPECT_EQ(r.Status(), "Drift log written again; orbit 3 is missing from it.");
}

TEST(DriftLogOnAFillingDisk, AnEndedRunKeepsItsEndMessage) {
  FillingDiskRun r;
  r.Orbits(1, 2);
  const std::string ended = "Bodies have impacted.\rScenario Ends.";
  // Once EventCode is set, neither the failure nor the recovery replaces the end message, yet the
  // log still omits orbit 3.
  r.run.sim.state.EventCode = 77;
  r.run.sim.kvora.LaChirp(1).SetCaption(ended);

  r.disk.room = 0;
  r.Orbits(3, 3);
  EXPECT_EQ(r.Status(), ended);
  r.disk.room = kEndless;
  r.Orbits(4, 4);
  EXPECT_EQ(r.Status(), ended);
  EXPECT_TRUE(SameText(r.run.File(), r.TwinLogWithout(3, 3)));
}

TEST(DriftLogOnAFillingDisk, ANewRunsLogHasNoGapToTell) {
  FillingDiskRun r;
  r.Orbits(1, 2);
  r.disk.room = 0;
  r.Orbits(3, 4);
  const std::string loaded = "Scenario information may appear here.";
  r.run.sim.kvora.LaChirp(1).SetCaption(loaded);

  r.disk.room = kEndless;
  // Orbit 1 starts a new log: the file is emptied and a header written. The earlier gap is not
  // told, and the loaded caption stays.
  r.Orbits(1, 1);
  EXPECT_TRUE(SameText(r.run.File(), r.twin.File()));
  EXPECT_EQ(r.Status(), loaded);
}

}  // namespace
