#pragma once
// The program's command-line options, read in this one place. An option the program
// does not know, a bad value, a stray argument and options that cannot go together are
// refused with a message; nothing is skipped silently. The options reach the program
// alone: Qt's own command-line options are not taken (QT_QPA_PLATFORM and the other
// environment variables choose the platform).
#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <cstdint>
#include <optional>

namespace qtview {

// What the program was asked to do.
struct ProgramOptions {
  int scenario = 0;           // 1 .. the scenario count; 0: none given (a measured run loads 1)
  int64_t steps = 0;          // run at once after the scenario's load
  QByteArray screenshot;      // the PNG file the main window is written to, as named; empty: none
  double measureSeconds = 0;  // 0: no timed run
  int64_t measureSteps = 0;   // 0: no run of steps back to back
  bool measureStartup = false;
  std::optional<int> pcRate;  // milliseconds between steps, typed into the box before the load

  bool Measuring() const { return measureSeconds > 0 || measureSteps > 0 || measureStartup; }
  // Runs without anyone at the window: offscreen unless a platform is chosen.
  bool Unattended() const { return Measuring() || !screenshot.isEmpty(); }
};

struct CommandLine {
  enum class Answer { Run, Help, Version, Refuse };
  Answer answer = Answer::Run;
  ProgramOptions options;  // what to run, for Run
  // The help, the version line or the reason for the refusal; in a reason, what it
  // quotes of the arguments holds one character for each of their bytes.
  QString text;
};

// The arguments as the bytes the program was given; arguments[0] is its name. A file
// name is kept as its bytes, whether or not they are text in any encoding.
CommandLine ReadCommandLine(const QByteArrayList& arguments);
CommandLine ReadCommandLine(int argc, char** argv);

// A command line refused for a reason found after it was read.
CommandLine Refused(const QString& why);

// The exit code of a refused command line.
inline constexpr int kRefusedExitCode = 2;

// Prints the help or the version on standard output, or the reason for a refusal on
// standard error; returns the exit code. Nothing for Run, which returns 0.
int AnswerCommandLine(const CommandLine& line);

// The ways of starting the program, as --help, main.cpp and the README show them.
QString UsageText();

}  // namespace qtview
