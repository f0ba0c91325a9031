/*
 * Turns the program's arguments into a CommandLine. ReadCommandLine makes each byte one Latin-1
 * character and hands the list to a new Reader. Read parses it with QCommandLineParser and answers
 * help or version at once. Only then does it refuse stray arguments and repeated options, check
 * each value's range in turn, and finally look for options that cannot go together. Every refusal
 * is built by Refused and carries only its reason. AnswerCommandLine then prints what the answer
 * needs and returns the exit code.
 */
#include "qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <limits>
#include <vector>

#include "designs/kvora_form.h"
#include "forms/dispatcher.h"
#include "scenarios/scenario_table.h"

namespace qtview {

namespace {

// Used as the high end of a range, it makes Range say "N or more" instead of printing the largest
// int64_t.
constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();
constexpr int kFastestPcRateMs = 1;  // the step timer's range
constexpr int kSlowestPcRateMs = 65535;
// A timed run's end is a timer of int milliseconds.
constexpr double kLongestMeasureSeconds = 1e6;

// Read through UsageText both for --help, where its final newline is chopped, and by anything else
// that shows the ways of starting.
const char* const kUsage =
    "  qeb                          opens the simulator's window\n"
    "  qeb --scenario K [--steps N] [--pc-rate MS] [--screenshot FILE]\n"
    "                               starts with scenario K loaded and N steps run,\n"
    "                               the window alive meanwhile; with FILE, then\n"
    "                               writes the main window as a PNG picture there\n"
    "                               and ends (offscreen)\n"
    "  qeb --measure-seconds S [--scenario K] [--pc-rate MS]\n"
    "                               loads scenario K (default 1), runs it for S\n"
    "                               seconds and prints the steps per second, the\n"
    "                               processor time and the peak memory (offscreen)\n"
    "  qeb --measure-steps N [--scenario K] [--pc-rate MS]\n"
    "                               loads scenario K (default 1), runs N steps back\n"
    "                               to back and prints the peak memory (offscreen)\n"
    "  qeb --measure-startup        prints the time from process start to the first\n"
    "                               painted frame (offscreen)\n"
    "  Offscreen: unless QT_QPA_PLATFORM names a platform (xcb, wayland).\n";

// The version the main window shows under its title.
QString VersionText() {
  // A form is built only to read the caption of its Label1; the dispatcher is declared first, so
  // it outlives the form it is handed to.
  forms::Dispatcher events;
  const designs::KvoraForm kvora(events);
  return QString::fromStdString(kvora.Label1.Caption()) + '\n';
}

// Range(1, 4) gives "from 1 to 4"; Range(0, kNoLimit) gives "0 or more".
QString Range(int64_t low, int64_t high) {
  if (high == kNoLimit) return QStringLiteral("%1 or more").arg(low);
  return QStringLiteral("from %1 to %2").arg(low).arg(high);
}

// A whole number in [low, high] written in decimal digits, or nothing.
std::optional<int64_t> Whole(const QString& text, int64_t low, int64_t high) {
  bool ok = false;
  // Text that is not a base-10 number, or that is beyond qlonglong, leaves ok false. With low 1
  // and high 4, "12" reads but fails the range, so nothing is returned.
  const qlonglong value = text.toLongLong(&ok, 10);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// The options and their checks, made once per reading.
class Reader {
 public:
  Reader() {
    // A single-dash word such as -scenario is taken as the long option, not as a run of one-letter
    // options.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt ends the description with a blank line of its own.
    parser_.setApplicationDescription(QStringLiteral("Qeb: a binary pair of bodies under gravity.\n\n") +
                                      UsageText().chopped(1));
    for (const QCommandLineOption* option : {&help_, &version_, &scenario_, &steps_, &pcRate_, &screenshot_,
                                             &measureSeconds_, &measureSteps_, &measureStartup_})
      parser_.addOption(*option);
  }

  CommandLine Read(const QStringList& arguments) {
    CommandLine line;
    // The parser fails on an unknown option or an option missing its value; its own message
    // becomes the reason.
    if (!parser_.parse(arguments)) return Refuse(parser_.errorText());
    // Help is checked first and version second, before any value is looked at, so --help beside a
    // bad value still shows the help.
    if (parser_.isSet(help_)) {
      line.answer = CommandLine::Answer::Help;
      line.text = HelpText();
      return line;
    }
    if (parser_.isSet(version_)) {
      line.answer = CommandLine::Answer::Version;
      line.text = VersionText();
      return line;
    }
    // The parser has already set the first argument aside as the program's name, so anything left
    // here was given by the user.
    if (!parser_.positionalArguments().isEmpty())
      return Refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser_.positionalArguments().constFirst()));
    // The parser keeps every occurrence of an option, so more than one value means it was
    // repeated. The options without values are not in this list.
    for (const QCommandLineOption* option :
         {&scenario_, &steps_, &pcRate_, &screenshot_, &measureSeconds_, &measureSteps_}) {
      if (parser_.values(*option).size() > 1) return Refuse(Name(*option) + " is given more than once.");
    }

    ProgramOptions& o = line.options;
    if (parser_.isSet(scenario_)) {
      const auto k = Whole(parser_.value(scenario_), 1, scenarios::ScenarioCount());
      if (!k) return Bad(scenario_, "a scenario number " + Range(1, scenarios::ScenarioCount()));
      o.scenario = static_cast<int>(*k);
    }
    if (parser_.isSet(steps_)) {
      // Zero steps is allowed, unlike --measure-steps, where 0 means no run.
      const auto n = Whole(parser_.value(steps_), 0, kNoLimit);
      if (!n) return Bad(steps_, "a whole number of steps, " + Range(0, kNoLimit));
      o.steps = *n;
    }
    if (parser_.isSet(pcRate_)) {
      const auto ms = Whole(parser_.value(pcRate_), kFastestPcRateMs, kSlowestPcRateMs);
      if (!ms) return Bad(pcRate_, "whole milliseconds " + Range(kFastestPcRateMs, kSlowestPcRateMs));
      o.pcRate = static_cast<int>(*ms);
    }
    if (parser_.isSet(screenshot_)) {
      // toLatin1 undoes the fromLatin1 in ReadCommandLine, turning each character back into the
      // byte it came from.
      o.screenshot = parser_.value(screenshot_).toLatin1();  // back to the bytes given
      // Catches an empty value such as --screenshot= .
      if (o.screenshot.isEmpty()) return Bad(screenshot_, "the name of a PNG file");
    }
    if (parser_.isSet(measureSeconds_)) {
      bool ok = false;
      o.measureSeconds = parser_.value(measureSeconds_).toDouble(&ok);
      // Written so that not-a-number fails too.
      if (!ok || !(o.measureSeconds > 0 && o.measureSeconds <= kLongestMeasureSeconds))
        return Bad(measureSeconds_, QStringLiteral("seconds more than 0 and up to %1").arg(kLongestMeasureSeconds, 0, 'f', 0));
    }
    if (parser_.isSet(measureSteps_)) {
      const auto n = Whole(parser_.value(measureSteps_), 1, kNoLimit);
      if (!n) return Bad(measureSteps_, "a whole number of steps, " + Range(1, kNoLimit));
      o.measureSteps = *n;
    }
    o.measureStartup = parser_.isSet(measureStartup_);

    // Values are checked before clashes, so a bad value is reported even when the options also
    // clash.
    if (const QString clash = Clash(); !clash.isEmpty()) return Refuse(clash);
    // A measured run given no --scenario loads scenario 1; --measure-startup loads nothing, so its
    // scenario stays 0.
    if (o.Measuring() && !o.measureStartup && o.scenario == 0) o.scenario = 1;
    return line;
  }

 private:
  // The last name is the long one, so help_ is named "--help", not "-h".
  static QString Name(const QCommandLineOption& option) { return "--" + option.names().constLast(); }

  static CommandLine Refuse(const QString& why) { return Refused(why); }

  CommandLine Bad(const QCommandLineOption& option, const QString& takes) const {
    // For --pc-rate 0 this reads: "--pc-rate takes whole milliseconds from 1 to 65535, not '0'."
    return Refuse(QStringLiteral("%1 takes %2, not '%3'.").arg(Name(option), takes, parser_.value(option)));
  }

  // Why the options given cannot go together; empty when they can.
  QString Clash() const {
    // At most one way of running that ends by itself.
    std::vector<const QCommandLineOption*> ends;
    // The order of this list sets which two options are named: --screenshot given with
    // --measure-steps gives "--measure-steps and --screenshot cannot go together."
    for (const QCommandLineOption* option : {&measureSeconds_, &measureSteps_, &measureStartup_, &screenshot_})
      if (parser_.isSet(*option)) ends.push_back(option);
    if (ends.size() > 1) return Name(*ends[0]) + " and " + Name(*ends[1]) + " cannot go together.";
    if (parser_.isSet(measureStartup_)) {
      for (const QCommandLineOption* option : {&scenario_, &steps_, &pcRate_})
        if (parser_.isSet(*option)) return Name(*option) + " cannot go with --measure-startup, which loads nothing.";
    }
    const bool measuredRun = parser_.isSet(measureSeconds_) || parser_.isSet(measureSteps_);
    if (parser_.isSet(steps_) && measuredRun)
      return QStringLiteral("--steps cannot go with %1, which runs the steps itself.")
          .arg(Name(parser_.isSet(measureSeconds_) ? measureSeconds_ : measureSteps_));
    // Without a scenario and without a measured run, which loads scenario 1 itself, there is
    // nothing for these options to act on.
    if (!parser_.isSet(scenario_) && !measuredRun) {
      for (const QCommandLineOption* option : {&steps_, &screenshot_, &pcRate_})
        if (parser_.isSet(*option)) return Name(*option) + " needs --scenario K.";
    }
    return {};
  }

  QString HelpText() const {
    // Qt names the program only when it has a QApplication, made after the options
    // are read; the first line is written here.
    QString text = parser_.helpText();
    // Drops Qt's first line, which would lack the program's name, and keeps everything after it.
    text.remove(0, text.indexOf('\n') + 1);
    return "Usage: qeb [options]\n" + text;
  }

  // The options are built before the constructor's body adds them to the parser, since every
  // member is built before any body runs.
  QCommandLineParser parser_;
  const QCommandLineOption help_{{"h", "help"}, "Shows this help and ends."};
  const QCommandLineOption version_{"version", "Shows the program's version and ends."};
  // The described range follows ScenarioCount at the moment the Reader is built.
  const QCommandLineOption scenario_{
      "scenario", QStringLiteral("The scenario to load, %1.").arg(Range(1, scenarios::ScenarioCount())), "K"};
  const QCommandLineOption steps_{"steps", "Steps to run after the load, 0 or more.", "N"};
  const QCommandLineOption pcRate_{
      "pc-rate",
      QStringLiteral("Milliseconds between two steps, %1, typed into the PC rate box before the load.")
          .arg(Range(kFastestPcRateMs, kSlowestPcRateMs)),
      "MS"};
  const QCommandLineOption screenshot_{"screenshot", "Writes the main window to FILE as a PNG picture and ends.",
                                       "FILE"};
  const QCommandLineOption measureSeconds_{
      "measure-seconds", QStringLiteral("Measures a run of S seconds, up to %1.").arg(kLongestMeasureSeconds, 0, 'f', 0), "S"};
  const QCommandLineOption measureSteps_{"measure-steps", "Measures N steps run back to back, 1 or more.", "N"};
  const QCommandLineOption measureStartup_{"measure-startup", "Measures the time to the first painted frame."};
};

}  // namespace

CommandLine ReadCommandLine(const QByteArrayList& arguments) {
  // Each byte is read as the character of its number, and a value read goes back to
  // exactly its bytes: a file name need not be valid text. The options and the numbers
  // they take are plain ASCII, which reads the same either way.
  QStringList read;
  for (const QByteArray& argument : arguments) read.append(QString::fromLatin1(argument));
  return Reader().Read(read);
}

CommandLine ReadCommandLine(int argc, char** argv) {
  QByteArrayList arguments;
  // argv[0] is kept, because parse expects the program's name first.
  for (int i = 0; i < argc; ++i) arguments.append(QByteArray(argv[i]));
  return ReadCommandLine(arguments);
}

CommandLine Refused(const QString& why) {
  CommandLine line;
  line.answer = CommandLine::Answer::Refuse;
  line.text = why;
  return line;
}

int AnswerCommandLine(const CommandLine& line) {
  switch (line.answer) {
    case CommandLine::Answer::Run: return 0;
    case CommandLine::Answer::Help:
    case CommandLine::Answer::Version:
      // Help and version are written in the local encoding; only the text of a refusal goes out as
      // raw Latin-1 bytes.
      std::fputs(line.text.toLocal8Bit().constData(), stdout);
      std::fflush(stdout);
      return 0;
    case CommandLine::Answer::Refuse:
      // What the reason quotes of the arguments goes out as the bytes that came in.
      std::fprintf(stderr, "qeb: %s\nTry 'qeb --help' for the options.\n", line.text.toLatin1().constData());
      std::fflush(stderr);
      return kRefusedExitCode;
  }
  // Reached only if the answer holds a value outside the enum.
  return 0;
}

QString UsageText() { return QString::fromLatin1(kUsage); }

}  // namespace qtview
