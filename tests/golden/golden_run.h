#pragma once
// A golden run: one scenario loaded by its button and stepped a fixed number of times,
// headless, with its drift log really written, reduced to the text kept in
// tests/golden/. The drift log is stored line by line with CR, LF and backslash escaped,
// so the file round-trips byte for byte.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace golden {

// One pinned value: its name and its exact text (numbers as the hex of their bits).
using Field = std::pair<std::string, std::string>;

struct Outcome {
  std::vector<Field> fields;  // first orbit, then the fingerprint after the last step
  std::string driftLog;       // the whole file, program folder replaced by kFolderMark
  long steps = 0;             // steps run
  bool ended = false;         // the run ended by itself (the step timer stopped)
};

// Stands for the program's folder wherever the run writes it (the drift log's path
// appears in some scenario descriptions), so a golden holds for any folder.
inline constexpr const char* kFolderMark = "<program folder>";

// Loads scenario k with its button and fires the step timer until `steps` steps have
// run, `orbits` orbits are complete (0: no such stop) or the run ends by itself.
Outcome Run(int scenario, long steps, int orbits = 0);

// A golden file's first line names its run: "Scenario 5, 151985 steps", or "Scenario 31,
// run to its end" for a run stepped until it ends by itself, at most kToItsEnd steps.
inline constexpr long kToItsEnd = 200000;
struct Title {
  std::string text;
  long steps = 0;
};
// The title of tests/golden/<name>.txt; nullopt when there is no such file.
std::optional<Title> ReadTitle(const std::string& name);
// The title for a run.
std::string TitleOf(int scenario, const Outcome& outcome);

// The environment asks for the goldens to be written (QEB_REWRITE_GOLDENS=1).
bool Rewriting();
// The command that writes the goldens, for failure messages.
std::string RewriteCommand();

// The golden file's text and back. A golden keeps either the whole drift log or, for
// long runs, only its hash and length (keepLog false).
std::string Format(const Outcome& outcome, const std::string& title, bool keepLog);
Outcome Parse(const std::string& text);

// FNV-1a, 64 bits, of the text.
std::string Hash(const std::string& text);

// The first differing field and the first differing drift-log line between what the
// golden expects and what the run gave, in words; empty when they agree.
std::string FirstDifference(const Outcome& expected, const Outcome& got);

// Compares the run with tests/golden/<name>.txt, or rewrites that file when the
// environment asks for it (QEB_REWRITE_GOLDENS=1). Returns the failure text, empty
// when the run matches (or was rewritten).
std::string Check(const std::string& name, const std::string& title, const Outcome& got, bool keepLog);

}  // namespace golden
