#pragma once
// A golden run: one scenario loaded by its button and stepped a fixed number of times,
// headless, with its drift log really written, reduced to the text kept in
// tests/golden/. The drift log is stored line by line with CR, LF and backslash escaped,
// so the file round-trips byte for byte.
#include <string>
#include <utility>
#include <vector>

namespace golden {

// One pinned value: its name and its exact text (numbers as the hex of their bits).
using Field = std::pair<std::string, std::string>;

struct Outcome {
  std::vector<Field> fields;  // first orbit, then the fingerprint after the last step
  std::string driftLog;       // the whole file, program folder replaced by kFolderMark
};

// Stands for the program's folder wherever the run writes it (the drift log's path
// appears in some scenario descriptions), so a golden holds for any folder.
inline constexpr const char* kFolderMark = "<program folder>";

// Loads scenario k with its button and fires the step timer until `steps` steps have
// run or the run ends by itself.
Outcome Run(int scenario, long steps);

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
