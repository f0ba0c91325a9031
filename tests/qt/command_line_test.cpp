// The program's command line: what it runs, what it refuses and how it says so.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "qt/command_line.h"
#include "scenarios/scenario_table.h"
#include "qt_printers.h"
#include "sim/long_values.h"

namespace {

using Answer = qtview::CommandLine::Answer;

qtview::CommandLine Read(const QStringList& args) {
  QByteArrayList arguments{"qeb"};
  for (const QString& arg : args) arguments.append(arg.toUtf8());
  return qtview::ReadCommandLine(arguments);
}

TEST(CommandLine, ReadsEachWayOfRunning) {
  const qtview::ProgramOptions none = Read({}).options;
  EXPECT_EQ(Read({}).answer, Answer::Run);
  EXPECT_FALSE(none.Unattended());
  EXPECT_EQ(none.scenario, 0);

  const qtview::ProgramOptions shot =
      Read({"--scenario", "31", "--steps", "4000", "--screenshot", "a.png", "--pc-rate", "75"}).options;
  EXPECT_EQ(shot.scenario, 31);
  EXPECT_EQ(shot.steps, 4000);
  EXPECT_EQ(shot.screenshot, "a.png");
  EXPECT_EQ(shot.pcRate, 75);
  EXPECT_TRUE(shot.Unattended());
  EXPECT_FALSE(shot.Measuring());

  const qtview::ProgramOptions window = Read({"-scenario=5", "--steps=0"}).options;
  EXPECT_EQ(window.scenario, 5);
  EXPECT_FALSE(window.Unattended());

  const qtview::ProgramOptions run = Read({"--measure-seconds", "2.5", "--pc-rate", "1"}).options;
  EXPECT_EQ(run.measureSeconds, 2.5);
  EXPECT_EQ(run.scenario, 1);  // a measured run loads scenario 1 unless told
  EXPECT_EQ(run.pcRate, 1);
  EXPECT_TRUE(run.Measuring());

  const qtview::ProgramOptions steps = Read({"--scenario", "25", "--measure-steps", "1200000"}).options;
  EXPECT_EQ(steps.measureSteps, 1200000);
  EXPECT_EQ(steps.scenario, 25);
  EXPECT_FALSE(steps.pcRate.has_value());

  const qtview::ProgramOptions startup = Read({"--measure-startup"}).options;
  EXPECT_TRUE(startup.measureStartup);
  EXPECT_EQ(startup.scenario, 0);

  const QString last = QString::number(scenarios::ScenarioCount());
  EXPECT_EQ(Read({"--scenario", last}).options.scenario, scenarios::ScenarioCount());
}

TEST(CommandLine, HelpAndVersionAnswerWhateverElseIsGiven) {
  for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--scenario", "99", "--help"}}) {
    const qtview::CommandLine line = Read(args);
    EXPECT_EQ(line.answer, Answer::Help) << args.join(' ').toStdString();
    EXPECT_TRUE(line.text.startsWith("Usage: qeb [options]\n"));
    EXPECT_TRUE(line.text.contains(qtview::UsageText()));
    EXPECT_TRUE(line.text.contains("The scenario to load, from 1 to " + QString::number(scenarios::ScenarioCount()) +
                                   "."));
  }
  const qtview::CommandLine version = Read({"--version"});
  EXPECT_EQ(version.answer, Answer::Version);
  EXPECT_TRUE(version.text.startsWith("Qeb version ")) << version.text.toStdString();
}

struct Refusal {
  QStringList args;
  QString message;
};

TEST(CommandLine, RefusesWhatItCannotRunAndSaysWhy) {
  const QString scenarioTakes =
      "--scenario takes a scenario number from 1 to " + QString::number(scenarios::ScenarioCount()) + ", not ";
  const QString past = QString::number(scenarios::ScenarioCount() + 1);
  const std::vector<Refusal> refusals = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"--scen", "3"}, "Unknown option 'scen'."},
      {{"-platform", "xcb"}, "Unknown option 'platform'."},  // Qt's own options are not taken
      {{"picture.png"}, "Unexpected argument 'picture.png'."},
      {{"--scenario"}, "Missing value after '--scenario'."},
      {{"--scenario", "0"}, scenarioTakes + "'0'."},
      {{"--scenario", past}, scenarioTakes + "'" + past + "'."},
      {{"--scenario", "abc"}, scenarioTakes + "'abc'."},
      {{"--scenario", "2.0"}, scenarioTakes + "'2.0'."},
      {{"--scenario", "3", "--scenario", "4"}, "--scenario is given more than once."},
      {{"--scenario", "3", "--steps", "-5"}, "--steps takes a whole number of steps, 0 or more, not '-5'."},
      {{"--scenario", "3", "--steps", "99999999999999999999"},
       "--steps takes a whole number of steps, 0 or more, not '99999999999999999999'."},
      {{"--scenario", "3", "--screenshot", ""}, "--screenshot takes the name of a PNG file, not ''."},
      {{"--scenario", "3", "--pc-rate", "0"}, "--pc-rate takes whole milliseconds from 1 to 65535, not '0'."},
      {{"--scenario", "3", "--pc-rate", "65536"},
       "--pc-rate takes whole milliseconds from 1 to 65535, not '65536'."},
      {{"--scenario", "3", "--pc-rate", "15.5"}, "--pc-rate takes whole milliseconds from 1 to 65535, not '15.5'."},
      {{"--measure-seconds", "0"}, "--measure-seconds takes seconds more than 0 and up to 1000000, not '0'."},
      {{"--measure-seconds", "nan"}, "--measure-seconds takes seconds more than 0 and up to 1000000, not 'nan'."},
      {{"--measure-seconds", "inf"}, "--measure-seconds takes seconds more than 0 and up to 1000000, not 'inf'."},
      {{"--measure-seconds", "1e7"}, "--measure-seconds takes seconds more than 0 and up to 1000000, not '1e7'."},
      {{"--measure-steps", "0"}, "--measure-steps takes a whole number of steps, 1 or more, not '0'."},
      {{"--measure-seconds", "2", "--scenario", "0"}, scenarioTakes + "'0'."},
      // A picture needs a scenario to show.
      {{"--screenshot", "x.png"}, "--screenshot needs --scenario K."},
      {{"--steps", "100"}, "--steps needs --scenario K."},
      {{"--pc-rate", "15"}, "--pc-rate needs --scenario K."},
      {{"--measure-seconds", "2", "--measure-steps", "9"}, "--measure-seconds and --measure-steps cannot go together."},
      {{"--measure-steps", "9", "--measure-startup"}, "--measure-steps and --measure-startup cannot go together."},
      {{"--scenario", "1", "--screenshot", "x.png", "--measure-seconds", "2"},
       "--measure-seconds and --screenshot cannot go together."},
      {{"--measure-startup", "--scenario", "3"}, "--scenario cannot go with --measure-startup, which loads nothing."},
      {{"--measure-startup", "--pc-rate", "15"}, "--pc-rate cannot go with --measure-startup, which loads nothing."},
      {{"--measure-steps", "9", "--scenario", "3", "--steps", "4"},
       "--steps cannot go with --measure-steps, which runs the steps itself."},
      {{"--measure-seconds", "9", "--steps", "4"},
       "--steps cannot go with --measure-seconds, which runs the steps itself."},
  };
  for (const Refusal& r : refusals) {
    const qtview::CommandLine line = Read(r.args);
    EXPECT_EQ(line.answer, Answer::Refuse) << r.args.join(' ').toStdString();
    EXPECT_EQ(line.text.toStdString(), r.message.toStdString()) << r.args.join(' ').toStdString();
  }
}

// A file name is the bytes given, valid text or not, and a refusal quotes the bytes given.
TEST(CommandLine, ArgumentsAreKeptAsTheirBytes) {
  for (const QByteArray& name : {QByteArray("caf\xe9-\xff.png"), QByteArray("caf\xc3\xa9.png"), QByteArray("a.png")}) {
    std::vector<QByteArray> args = {"qeb", "--scenario", "3", "--screenshot", name};
    std::vector<char*> argv;
    for (QByteArray& arg : args) argv.push_back(arg.data());
    const qtview::CommandLine line = qtview::ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(line.answer, Answer::Run) << name.toHex().toStdString();
    EXPECT_EQ(line.options.screenshot, name) << name.toHex().toStdString();
  }
  const qtview::CommandLine refused = qtview::ReadCommandLine({"qeb", "--scenario", "\xff\xe9"});
  ASSERT_EQ(refused.answer, Answer::Refuse);
  EXPECT_TRUE(refused.text.toLatin1().endsWith("not '\xff\xe9'.")) << refused.text.toLatin1().toHex().toStdString();
}

// The usage text in --help, at the top of main.cpp and in the README say the same.
TEST(CommandLine, TheReadmeAndMainShowTheUsageOfHelp) {
  for (const char* file : {"README.md", "src/qt/main.cpp"}) {
    QFile source(QStringLiteral(QEB_SOURCE_DIR "/") + file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file;
    QString text = QString::fromUtf8(source.readAll());
    text.replace("\n//", "\n");  // main.cpp holds it as a comment
    EXPECT_TRUE(text.contains(qtview::UsageText())) << file;
  }
}

// The program itself: its exit code, what it prints where, and a picture that is
// written or not. A refused command line ends before any window is made.
struct ProgramRun {
  QStringList args;
  int exitCode;
  QString out;  // in standard output
  QString err;  // in standard error
  bool picture;     // picture.png written
};

TEST(CommandLine, TheProgramEndsWithTheExitCodeAndMessageOfEachCommandLine) {
  const QString past = QString::number(scenarios::ScenarioCount() + 1);
  const QString kForHours = "100000000000";
  const std::vector<ProgramRun> runs = {
      {{"--help"}, 0, "Usage: qeb [options]", "", false},
      {{"--version"}, 0, "Qeb version ", "", false},
      {{"--bogus"}, 2, "", "qeb: Unknown option 'bogus'.\nTry 'qeb --help' for the options.\n", false},
      {{"--measure-seconds", "2", "--scenario", "0"}, 2, "", "--scenario takes a scenario number", false},
      // A picture without a scenario to show ends at once with the reason.
      {{"--screenshot", "picture.png"}, 2, "", "--screenshot needs --scenario K.", false},
      {{"--screenshot", "picture.png", "--scenario", "0"}, 2, "", "not '0'", false},
      {{"--screenshot", "picture.png", "--scenario", past}, 2, "", "not '" + past + "'", false},
      {{"--screenshot", "picture.png", "--scenario", "abc"}, 2, "", "not 'abc'", false},
      {{"--screenshot", "picture.png", "--scenario", "2", "--steps", "40"}, 0, "wrote picture.png", "", true},
      // A picture that could not be written is refused before a step runs (these would run for hours).
      {{"--screenshot", "no/such/folder/picture.png", "--scenario", "2", "--steps", kForHours},
       2,
       "",
       "qeb: --screenshot cannot write 'no/such/folder/picture.png': no such file or directory.\n"
       "Try 'qeb --help' for the options.\n",
       false},
      {{"--screenshot", ".", "--scenario", "2", "--steps", kForHours},
       2,
       "",
       "cannot write '.': is a directory.",
       false},
      {{"--screenshot", QString(300, 'p'), "--scenario", "2", "--steps", kForHours},
       2,
       "",
       "': file name too long.",
       false},
      // The measuring modes end by themselves.
      // All the steps asked ran: no note of a run that ended first.
      {{"--measure-steps", "40", "--scenario", "2", "--pc-rate", "75"}, 0, "steps run: 40 of 40 in ", "", false},
      {{"--measure-seconds", "0.2"}, 0, "steps per second: ", "", false},
      {{"--measure-startup"}, 0, "first frame painted: ", "", false},
  };
  for (const ProgramRun& r : runs) {
    SCOPED_TRACE(r.args.join(' ').toStdString());
    QTemporaryDir dir;
    QProcess qeb;
    qeb.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // a picture is made offscreen by itself
    env.remove("DISPLAY");
    qeb.setProcessEnvironment(env);
    qeb.start(QStringLiteral(QEB_PROGRAM), r.args);
    // Only a guard against a program that never ends.
    ASSERT_TRUE(qeb.waitForFinished(120000));
    EXPECT_EQ(qeb.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(qeb.exitCode(), r.exitCode);
    const QString out = QString::fromLocal8Bit(qeb.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(qeb.readAllStandardError());
    EXPECT_TRUE(out.contains(r.out)) << testing_support::Brief(out.toStdString());
    EXPECT_TRUE(err.contains(r.err)) << testing_support::Brief(err.toStdString());
    if (r.exitCode != 0) {
      EXPECT_TRUE(out.isEmpty()) << testing_support::Brief(out.toStdString());
    }
    const QImage picture(dir.filePath("picture.png"));
    EXPECT_EQ(!picture.isNull(), r.picture);
    if (r.picture) {
      // In the screen's pixels, at the scale factor the program shares with the test.
      EXPECT_EQ(picture.size(), QSize(1024, 768) * qApp->devicePixelRatio());
    }
  }
}

// On a full disk the older picture stays byte for byte, and the program says why and
// ends with exit code 1. The disk is a real one: a small tmpfs, filled up, mounted in
// a namespace of the test's own, where what the test needs to know is printed before
// the namespace and its disk go (skipped where the system gives no such namespace).
TEST(CommandLine, OnAFullDiskTheOlderPictureStaysAndTheProgramSaysWhy) {
  QTemporaryDir dir;
  const QString script = QStringLiteral(
      "mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 0\n"
      "echo mounted\n"
      "printf 'an older picture' > \"$1/picture.png\"\n"
      "dd if=/dev/zero of=\"$1/filler\" bs=4096 2>/dev/null\n"
      "\"$2\" --scenario 2 --steps 10 --screenshot \"$1/picture.png\" 2>\"$1/../err\"\n"
      "echo \"exit $?\"\n"
      "echo \"kept $(cat \"$1/picture.png\")\"\n"
      "echo \"names $(ls -A \"$1\" | tr '\\n' ' ')\"\n");
  const QString disk = dir.filePath("disk");
  ASSERT_TRUE(QDir().mkdir(disk));
  QProcess shell;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  shell.setProcessEnvironment(env);
  shell.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", disk,
                          QStringLiteral(QEB_PROGRAM)});
  ASSERT_TRUE(shell.waitForFinished(120000));
  const QString out = QString::fromLocal8Bit(shell.readAllStandardOutput());
  if (!out.startsWith("mounted\n")) GTEST_SKIP() << "no tmpfs of the test's own here";
  EXPECT_EQ(out.toStdString(), "mounted\nexit 1\nkept an older picture\nnames filler picture.png \n");
  QFile err(dir.filePath("err"));
  ASSERT_TRUE(err.open(QIODevice::ReadOnly));
  const std::string said = err.readAll().toStdString();
  EXPECT_NE(said.find("qeb: could not write '" + disk.toStdString() + "/picture.png': the disk is full.\n"),
            std::string::npos)
      << said;
}

// A picture's name need not be text: it is written under exactly the bytes given.
TEST(CommandLine, ThePictureIsWrittenUnderTheBytesOfItsName) {
  QTemporaryDir dir;
  QProcess shell;
  shell.setWorkingDirectory(dir.path());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  shell.setProcessEnvironment(env);
  // The shell makes the byte 0xE9 that no argument of QProcess can hold.
  shell.start("/bin/sh",
              {"-c", QStringLiteral("exec \"%1\" --scenario 2 --steps 10 --screenshot \"$(printf 'caf\\351.png')\"")
                         .arg(QStringLiteral(QEB_PROGRAM))});
  ASSERT_TRUE(shell.waitForFinished(120000));
  EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
  EXPECT_EQ(shell.readAllStandardOutput(), QByteArray("wrote caf\xe9.png\n"));
  const QByteArray written = QFile::encodeName(dir.path()) + "/caf\xe9.png";
  struct stat st {};
  EXPECT_EQ(::stat(written.constData(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  ::unlink(written.constData());  // a name the temporary folder cannot remove
}

}  // namespace
