/*
 * Runs one simulator scenario, records its end state as ordered name/value text fields plus a
 * drift log, and keeps that record in a golden text file. Run drives the simulator tick by tick
 * and collects the fields. Format writes them as "name = [value]" lines, with log lines under
 * their own prefix, and Parse reads that text back. Check rewrites the file when
 * QEB_REWRITE_GOLDENS is "1"; otherwise it reports the first field and the first log line that
 * differ. When the log is not kept, Condensed swaps it for its hash and length on both the written
 * and the compared side.
 */
#include "golden/golden_run.h"

#include <unistd.h>

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/file_text.h"

namespace golden {
namespace {

namespace fs = std::filesystem;

// Parse tells drift log lines from fields by this prefix alone.
const std::string kLogPrefix = "log ";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // Searching resumes after the inserted text, so text the replacement itself brings in is not
  // replaced again: ReplaceAll("a/b", "/", "//") gives "a//b".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Exact bits first, the readable value after them.
std::string Bits(double v) {
  char text[64];
  // The 16 hex digits hold every bit of the double, so a golden catches even a last-bit change;
  // 1.0 gives "3ff0000000000000 1". %.17g is enough digits to read the same double back.
  std::snprintf(text, sizeof text, "%016" PRIx64 " %.17g", std::bit_cast<std::uint64_t>(v), v);
  return text;
}
std::string Bits(float v) {
  char text[64];
  // The float's 32 bits as 8 hex digits and 9 significant digits; it is widened to double because
  // printf takes varargs floats as doubles.
  std::snprintf(text, sizeof text, "%08" PRIx32 " %.9g", std::bit_cast<std::uint32_t>(v), static_cast<double>(v));
  return text;
}

// Backslashes are doubled so Unescape can tell an escaped line break from a literal backslash
// followed by 'n'. This keeps every value and log line on one text line.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Reverses Escape: "\r" and "\n" become CR and LF, and any other escaped character stands for
// itself, so "\\\\" gives one backslash. A backslash at the very end is kept as it is.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char c = text[++i];
      out += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string ReadFile(const std::string& path) { return testing_support::FileText(path); }

// The log's lines, each with its own ending, escaped, for a readable message.
std::vector<std::string> LogLines(const std::string& log) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Each line keeps its own '\n', and a last line without one is still taken: "a\nb" gives "a\\n"
  // and "b". An empty log gives no lines.
  while (from < log.size()) {
    const std::size_t end = log.find('\n', from);
    const std::size_t next = end == std::string::npos ? log.size() : end + 1;
    lines.push_back(Escape(log.substr(from, next - from)));
    from = next;
  }
  return lines;
}

// A long run keeps its log only as hash and length.
Outcome Condensed(Outcome outcome) {
  // The outcome comes in by value, so the caller's copy keeps its full log. The two fields go
  // after all the others, which matters because fields are compared by position.
  outcome.fields.emplace_back("drift log FNV-1a 64", Hash(outcome.driftLog));
  outcome.fields.emplace_back("drift log bytes", std::to_string(outcome.driftLog.size()));
  outcome.driftLog.clear();
  return outcome;
}

// QEB_GOLDEN_DIR comes from the build; the name "x" maps to "<dir>/x.txt".
std::string PathOf(const std::string& name) { return std::string(QEB_GOLDEN_DIR) + "/" + name + ".txt"; }

}  // namespace

std::string RewriteCommand() { return std::string("QEB_REWRITE_GOLDENS=1 ") + QEB_GOLDEN_PROGRAM; }

// Only the exact text "1" turns rewriting on; any other value, or none, compares instead.
bool Rewriting() {
  const char* rewrite = std::getenv("QEB_REWRITE_GOLDENS");
  return rewrite != nullptr && std::string(rewrite) == "1";
}

std::optional<Title> ReadTitle(const std::string& name) {
  std::ifstream in(PathOf(name), std::ios::binary);
  std::string line;
  // The first line must read "# Title, length". A missing file, another first line or a title
  // without ", " gives nullopt.
  if (!std::getline(in, line) || !line.starts_with("# ")) return std::nullopt;
  Title title{line.substr(2)};
  const std::size_t comma = title.text.find(", ");
  if (comma == std::string::npos) return std::nullopt;
  const std::string length = title.text.substr(comma + 2);
  // atol reads the leading digits and stops at " steps", so "Scenario 3, 5000 steps" gives 5000.
  // The ended form gives kToItsEnd.
  title.steps = length == "run to its end" ? kToItsEnd : std::atol(length.c_str());
  return title;
}

std::string TitleOf(int scenario, const Outcome& outcome) {
  // Builds the same "Scenario N, length" form that ReadTitle parses.
  return "Scenario " + std::to_string(scenario) + ", " +
         (outcome.ended ? "run to its end" : std::to_string(outcome.steps) + " steps");
}

Outcome Run(int scenario, long steps, int orbits) {
  testing_support::FakeHost host;
  // The folder is named by process id and scenario, so runs of other scenarios or other processes
  // use separate folders.
  host.folder =
      (fs::temp_directory_path() / ("qeb-golden-" + std::to_string(::getpid()) + "-" + std::to_string(scenario)))
          .string();
  fs::create_directories(host.folder);
  Outcome outcome;
  {
    // The simulator lives in this inner scope, so it is gone before its folder is removed below.
    sim::Simulator sim(host);
    const auto& m = sim.state;
    auto& f = sim.kvora;
    sim.Click(f.CDp(scenario));

    std::string firstOrbitStep = "none", firstOrbitDays = "none";
    // steps counts only ticks that ran. The loop stops at the step limit, when Tick reports the
    // run has ended, or at the orbit limit.
    while (outcome.steps < steps) {
      if (!sim.Tick(f.Ti)) {
        outcome.ended = true;
        break;
      }
      ++outcome.steps;
      // Records Iterations and the day caption at the first tick where OrbitCount reaches 1. If no
      // orbit completes, both stay "none".
      if (firstOrbitStep == "none" && m.OrbitCount >= 1) {
        firstOrbitStep = Bits(m.Iterations);
        firstOrbitDays = f.Laday.Caption();
      }
      // An orbits value of zero or less sets no orbit limit.
      if (orbits > 0 && m.OrbitCount >= orbits) break;
    }

    auto& out = outcome.fields;
    // Assignment drops any earlier fields. The order of the fields built here is the order the
    // golden file holds and compares.
    out = {{"first orbit Iterations", firstOrbitStep}, {"first orbit Laday", firstOrbitDays}};
    for (int b = 1; b <= 2; ++b) {
      const std::string i = b == 1 ? "(1)" : "(2)";
      out.insert(out.end(), {{"PosX" + i, Bits(m.PosX[b])},
                             {"PosY" + i, Bits(m.PosY[b])},
                             {"VelX" + i, Bits(m.VelX[b])},
                             {"VelY" + i, Bits(m.VelY[b])},
                             {"GravOriginX" + i, Bits(m.GravOriginX[b])},
                             {"GravOriginY" + i, Bits(m.GravOriginY[b])},
                             {"MoveErr" + i, Bits(m.MoveErr[b])},
                             {"MoveErrMax" + i, Bits(m.MoveErrMax[b])}});
    }
    out.insert(out.end(), {{"Iterations", Bits(m.Iterations)},
                           {"OrbitCount", Bits(m.OrbitCount)},
                           {"EventCode", Bits(m.EventCode)},
                           {"ElapsedSecs", Bits(m.ElapsedSecs)},
                           {"ElapsedFrac", Bits(m.ElapsedFrac)},
                           {"ElapsedDays", Bits(m.ElapsedDays)},
                           {"ElapsedYears", Bits(m.ElapsedYears)},
                           {"Ti.Enabled", f.Ti.Enabled() ? "True" : "False"},
                           {"PeriodDaysLast", m.PeriodDaysLast},
                           {"PeriodYearsLast", m.PeriodYearsLast},
                           {"PeriodDaysAvg", m.PeriodDaysAvg},
                           {"PeriodYearsAvg", m.PeriodYearsAvg},
                           {"PeriodDaysHalf", m.PeriodDaysHalf},
                           {"PeriodYearsHalf", m.PeriodYearsHalf}});
    const std::vector<std::pair<std::string, const forms::Control*>> texts = {{"TXapart", &f.TXapart},
                                                                              {"TXmin", &f.TXmin},
                                                                              {"TXmax", &f.TXmax},
                                                                              {"TxTmin", &f.TxTmin},
                                                                              {"TxTmax", &f.TxTmax},
                                                                              {"TXdif", &f.TXdif},
                                                                              {"TXperdif", &f.TXperdif},
                                                                              {"TXperOdif", &f.TXperOdif},
                                                                              {"TXdayFreq", &f.TXdayFreq},
                                                                              {"TXyearFreq", &f.TXyearFreq},
                                                                              {"TXiterations", &f.TXiterations},
                                                                              {"TXlaps", &f.TXlaps},
                                                                              {"TXdelay", &f.TXdelay},
                                                                              {"TXitd", &f.TXitd},
                                                                              {"TXerr", &f.TXerr},
                                                                              {"TXbuf", &f.TXbuf},
                                                                              {"TXgd(1)", &f.TXgd(1)},
                                                                              {"TXgd(2)", &f.TXgd(2)}};
    for (const auto& [name, box] : texts) out.emplace_back(name, box->Text());
    // Each body's speed as a fraction of the speed of light, its movement error now and at
    // most, its radius.
    for (const char* array : {"TXvolight", "TXtimErr", "TxMerr", "TXrad"}) {
      for (int b = 1; b <= 2; ++b) {
        // Gives names such as "TXrad(2)" for body 2 of each control array.
        out.emplace_back(std::string(array) + "(" + std::to_string(b) + ")", f.Arr(array)(b).Text());
      }
    }
    const std::vector<std::pair<std::string, const forms::Control*>> captions = {
        {"Laday", &f.Laday},           {"LaYears", &f.LaYears},      {"LaTT", &f.LaTT},
        {"LaTime", &f.LaTime},         {"Lamil", &f.Lamil},          {"LaChirp(0)", &f.LaChirp(0)},
        {"LaChirp(1)", &f.LaChirp(1)}, {"LaChirp(2)", &f.LaChirp(2)}};
    for (const auto& [name, label] : captions) out.emplace_back(name, label->Caption());
    // The temp folder's path differs per process, so it is replaced by kFolderMark in every field
    // gathered so far. The log gets the same replacement below.
    for (auto& field : out) field.second = ReplaceAll(field.second, host.folder, kFolderMark);

    out.emplace_back("drift log written", fs::exists(m.DriftFile) ? "yes" : "no");
    outcome.driftLog = ReplaceAll(ReadFile(m.DriftFile), host.folder, kFolderMark);
  }
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing after the results are gathered.
  fs::remove_all(host.folder, ignored);
  return outcome;
}

std::string Format(const Outcome& outcome, const std::string& title, bool keepLog) {
  const Outcome kept = keepLog ? outcome : Condensed(outcome);
  std::string text = "# " + title + "\n# Written by the golden test program: QEB_REWRITE_GOLDENS=1 golden_tests\n";
  // The brackets keep blanks at either end of a value visible and readable by Parse.
  for (const auto& [name, value] : kept.fields) text += name + " = [" + Escape(value) + "]\n";
  for (const std::string& line : LogLines(kept.driftLog)) text += kLogPrefix + line + "\n";
  return text;
}

Outcome Parse(const std::string& text) {
  Outcome outcome;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // This also skips the two "#" header lines that Format writes.
    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with(kLogPrefix)) {
      outcome.driftLog += Unescape(line.substr(kLogPrefix.size()));
      continue;
    }
    // name = [value]: the brackets keep blanks at either end of the value.
    const std::size_t open = line.find(" = [");
    // Lines not in field form are ignored. For "a = [x]", open is 1, so the value starts at 5 with
    // length 7 - 1 - 5 = 1, which gives "x".
    if (open == std::string::npos || line.back() != ']') continue;
    outcome.fields.emplace_back(line.substr(0, open), Unescape(line.substr(open + 4, line.size() - open - 5)));
  }
  return outcome;
}

std::string Hash(const std::string& text) {
  // FNV-1a 64: this is the offset basis and the next constant is the prime, so an empty text
  // hashes to "cbf29ce484222325".
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char hex[24];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, h);
  return hex;
}

std::string FirstDifference(const Outcome& expected, const Outcome& got) {
  std::string found;
  // Fields are compared by position, name and value together. A side with fewer fields is padded
  // with "(nothing)", so a missing or extra field shows as a difference.
  for (std::size_t i = 0; i < expected.fields.size() || i < got.fields.size(); ++i) {
    const Field none{"(nothing)", ""};
    const Field& e = i < expected.fields.size() ? expected.fields[i] : none;
    const Field& g = i < got.fields.size() ? got.fields[i] : none;
    if (e != g) {
      found = "\n  field " + e.first + "\n    expected: " + Escape(e.second) +
              "\n    got:      " + (g.first == e.first ? "" : g.first + " = ") + Escape(g.second);
      break;
    }
  }
  // The log tells from which orbit on the run went another way.
  const std::vector<std::string> e = LogLines(expected.driftLog), g = LogLines(got.driftLog);
  for (std::size_t i = 0; i < e.size() || i < g.size(); ++i) {
    const std::string none = "(end of the log)";
    const std::string& el = i < e.size() ? e[i] : none;
    const std::string& gl = i < g.size() ? g[i] : none;
    if (el != gl) {
      // Log lines are numbered from 1. An empty result means fields and log both match.
      found += "\n  drift log line " + std::to_string(i + 1) + "\n    expected: " + el + "\n    got:      " + gl;
      break;
    }
  }
  return found;
}

std::string Check(const std::string& name, const std::string& title, const Outcome& got, bool keepLog) {
  const std::string path = PathOf(name);
  if (Rewriting()) {
    // In rewrite mode the result is written and the check passes without comparing anything.
    std::ofstream(path, std::ios::binary) << Format(got, title, keepLog);
    return "";
  }
  const std::string stored = ReadFile(path);
  const std::string where = title + " (" + path + ")";
  // An empty file is treated the same as a missing one.
  if (stored.empty()) return where + ": no golden file. Write it with: " + RewriteCommand();
  // The stored file was condensed when it was written, so the run's outcome is condensed the same
  // way unless the log is kept.
  const std::string difference = FirstDifference(Parse(stored), keepLog ? got : Condensed(got));
  if (difference.empty()) return "";
  return where + " differs from its golden:" + difference +
         "\nIf this change of results is meant, rewrite the goldens with: " + RewriteCommand() +
         "\nand say why in the commit.";
}

}  // namespace golden
