// A run the program drives itself, its window meanwhile, and the window's picture
// written at its end: its file checked before the run and named by the bytes given,
// the mode the user set on it kept, and what a killed write left cleared away.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qt/canvas.h"
#include "qt/program.h"
#include "qt/screenshot.h"
#include "qt/scripted_run.h"
#include "sim/another_user.h"
#include "sim/fake_host.h"
#include "sim/file_mode.h"
#include "sim/file_text.h"
#include "sim/temp_folder.h"
#include "sim/unnamed_files.h"
#include "sim/long_values.h"
#include "qt_printers.h"

namespace {

namespace fs = std::filesystem;
using testing_support::SameText;

// Whether the canvas holds every pixel of the model's drawing surface.
bool ShowsTheSurface(const QImage& image, const forms::Surface& surface) {
  for (int y = 0; y < forms::Surface::kHeightPx; ++y) {
    const auto* shown = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    const forms::Color* drawn = surface.Pixels() + static_cast<size_t>(y) * forms::Surface::kWidthPx;
    for (int x = 0; x < forms::Surface::kWidthPx; ++x) {
      if ((shown[x] & 0xFFFFFFu) != (drawn[x] & 0xFFFFFFu)) return false;
    }
  }
  return true;
}

// The names in a folder, as the bytes the system has for them.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class ScriptedRun : public testing::Test {
 protected:
  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;
  std::optional<int64_t> ran;  // what RunSteps reported, once it has

  void SetUp() override { program.Start(); }
  bool StepTimerWakes() { return program.Timers().TimerOf(kvora.Ti)->isActive(); }
  void Run(int64_t steps) {
    qtview::RunSteps(program, steps, [this](int64_t n) { ran = n; });
  }
};

TEST_F(ScriptedRun, RunsExactlyTheStepsAskedWhileTheEventLoopTurns) {
  qtview::LoadScenario(program, 1, 1);  // a 1 ms step timer, which would join in if it could
  ASSERT_EQ(kvora.Ti.Interval(), 1);
  ASSERT_TRUE(StepTimerWakes());
  Run(3000);
  // The first stretch has run; the rest follow in later turns of the event loop, the
  // step timer held meanwhile.
  EXPECT_FALSE(ran.has_value());
  EXPECT_FALSE(StepTimerWakes());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran.has_value(); }, 120000));
  EXPECT_EQ(*ran, 3000);
  EXPECT_EQ(kvora.TXiterations.Text(), "3000");
  EXPECT_EQ(program.Timers().Runs(kvora.Ti), 0);
  // Then the step timer takes over.
  EXPECT_TRUE(StepTimerWakes());
}

TEST_F(ScriptedRun, StopsWhenTheRunEndsOrTheProgramDoes) {
  qtview::LoadScenario(program, 1, std::nullopt);
  kvora.Ti.SetEnabled(false);  // as at the end of a run
  Run(500);
  ASSERT_TRUE(ran.has_value());
  EXPECT_EQ(*ran, 0);

  ran.reset();
  qtview::LoadScenario(program, 1, std::nullopt);
  Run(100000);
  program.End();
  QTest::qWait(50);
  EXPECT_FALSE(ran.has_value());
  EXPECT_EQ(kvora.TXiterations.Text(), "256");  // one stretch, then nothing more
}

TEST_F(ScriptedRun, TypesTheRateBeforeTheLoadAsTheUserDoes) {
  qtview::LoadScenario(program, 4, 500);
  EXPECT_EQ(kvora.TXt.Text(), "500");
  EXPECT_EQ(kvora.Optim(1).Value(), 1);
  EXPECT_EQ(kvora.Ti.Interval(), 500);
  EXPECT_TRUE(kvora.Ti.Enabled());
}

// While the steps run the window shows the dots as they come, but its texts wait: a
// frame meanwhile lays out none of them. At the end every one shows the last step.
TEST_F(ScriptedRun, TheTextsWaitForTheEndAndTheDotsDoNot) {
  qtview::LoadScenario(program, 1, std::nullopt);
  auto* steps = qobject_cast<QLineEdit*>(program.KvoraView().WidgetOf(kvora.TXiterations));
  ASSERT_NE(steps, nullptr);
  const QString atLoad = steps->text();
  const QImage dotsAtLoad = program.KvoraView().GetCanvas()->Image().copy();
  Run(3000);
  EXPECT_EQ(kvora.TXiterations.Text(), "256");  // the first stretch has run
  program.Frame();                              // as the frame clock brings one
  EXPECT_EQ(steps->text().toStdString(), atLoad.toStdString());
  EXPECT_NE(program.KvoraView().GetCanvas()->Image(), dotsAtLoad);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran.has_value(); }, 120000));
  EXPECT_EQ(steps->text().toStdString(), "3000");
}

TEST_F(ScriptedRun, ThePictureIsTheWholeWindowAsItShows) {
  qtview::LoadScenario(program, 1, std::nullopt);
  Run(300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran.has_value(); }, 120000));
  // The window shows the values of the step the run stands at.
  auto* steps = qobject_cast<QLineEdit*>(program.KvoraView().WidgetOf(kvora.TXiterations));
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->text().toStdString(), "300");
  EXPECT_TRUE(ShowsTheSurface(program.KvoraView().GetCanvas()->Image(), kvora.surface));
  testing_support::TempFolder dir;
  // Named by its bytes, which need not be text.
  const std::string name = "caf\xe9-\xff.png";
  ASSERT_EQ(qtview::WriteScreenshot(program, QByteArray::fromStdString((dir.path() / name).string())), "");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{name});
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(QByteArray::fromStdString(testing_support::FileText(dir.path() / name)), "PNG"));
  // In the screen's own pixels: at a scale factor of 2, each way twice the window's size.
  ASSERT_EQ(picture.size(), QSize(1024, 768) * program.KvoraView().devicePixelRatio());
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
            program.KvoraView().grab().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(qtview::WriteScreenshot(program, QByteArray::fromStdString((dir.path() / "no/such/window.png").string())),
            "no such file or directory");
}

// A picture that could not be written is refused before anything runs, with its cause;
// one that can is left as it was found, and the check leaves nothing behind.
TEST(PictureFile, IsCheckedBeforeTheRun) {
  testing_support::TempFolder dir;
  const QByteArray folder = QByteArray::fromStdString(dir.path().string());
  std::ofstream(dir.path() / "old.png", std::ios::binary) << "an older picture";
  ::symlink("old.png", (dir.path() / "to-old.png").c_str());
  ::symlink("missing.png", (dir.path() / "to-missing.png").c_str());
  ::symlink((dir.path() / "no" / "such.png").c_str(), (dir.path() / "to-no-folder.png").c_str());
  ::symlink("loop-b.png", (dir.path() / "loop-a.png").c_str());
  ::symlink("loop-a.png", (dir.path() / "loop-b.png").c_str());
  ::mkfifo((dir.path() / "fifo.png").c_str(), 0666);
  const std::vector<std::string> before = Names(dir.path());
  const struct {
    QByteArray file;
    QByteArray refusal;  // empty: none
  } cases[] = {
      {folder + "/new-\xff.png", ""},
      {folder + "/old.png", ""},
      {folder + "/to-old.png", ""},
      // A link that leads nowhere yet: the file it names is made.
      {folder + "/to-missing.png", ""},
      {folder + "/no/such/folder/s.png", "': no such file or directory."},
      {folder + "/to-no-folder.png", "' (a link to '" + folder + "/no/such.png'): no such file or directory."},
      {folder + "/loop-a.png", "': too many levels of symbolic links."},
      {folder + "/fifo.png", "': it is not a plain file."},
      {folder, "': is a directory."},
      {folder + "/", "': is a directory."},
      {folder + "/" + QByteArray(300, 'p') + ".png", "': file name too long."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    qtview::CommandLine line;
    line.options.scenario = 1;
    line.options.screenshot = c.file;
    qtview::RefuseUnwritablePicture(line);
    if (c.refusal.isEmpty()) {
      EXPECT_EQ(line.answer, qtview::CommandLine::Answer::Run);
    } else {
      ASSERT_EQ(line.answer, qtview::CommandLine::Answer::Refuse);
      EXPECT_EQ(line.text.toLatin1().toStdString(), ("--screenshot cannot write '" + c.file + c.refusal).toStdString());
    }
  }
  EXPECT_EQ(Names(dir.path()), before);
  EXPECT_EQ(testing_support::FileText(dir.path() / "old.png"), "an older picture");
}

// Puts the bytes it has room for and then fails as the disk would, or never fails.
struct FillingWriter {
  std::size_t room;
  int error;
  int operator()(int file, std::string_view bytes) const {
    const std::size_t put = std::min(room, bytes.size());
    if (::write(file, bytes.data(), put) != static_cast<ssize_t>(put)) return errno;
    return put == bytes.size() ? 0 : error;
  }
};

TEST(PictureFile, IsReplacedWholeOrNotAtAll) {
  const QByteArray png(5000, 'x');
  const std::string older = "an older picture";
  const struct {
    std::size_t room;
    int error;
    const char* why;
  } failures[] = {
      {0, ENOSPC, "the disk is full"},
      {2500, ENOSPC, "the disk is full"},
      {4999, EDQUOT, "the disk is full"},
      {100, EIO, "input/output error"},
  };
  for (const auto& f : failures) {
    for (const char* named : {"old.png", "link.png"}) {
      SCOPED_TRACE(std::string(named) + ", " + f.why + " after " + std::to_string(f.room) + " bytes");
      testing_support::TempFolder dir;
      std::ofstream(dir.path() / "old.png", std::ios::binary) << older;
      ::symlink("old.png", (dir.path() / "link.png").c_str());
      const QByteArray file = QByteArray::fromStdString((dir.path() / named).string());
      EXPECT_EQ(qtview::WritePicture(file, png, FillingWriter{f.room, f.error}), f.why);
      EXPECT_TRUE(SameText(testing_support::FileText(dir.path() / "old.png"), older));
      EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"link.png", "old.png"})) << "nothing left behind";

      // With room, the picture replaces the file the name leads to, and a link stays.
      EXPECT_EQ(qtview::WritePicture(file, png, FillingWriter{static_cast<std::size_t>(png.size()), 0}), "");
      EXPECT_TRUE(SameText(testing_support::FileText(dir.path() / "old.png"), png.toStdString()));
      EXPECT_EQ(std::filesystem::read_symlink(dir.path() / "link.png"), "old.png");
      EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"link.png", "old.png"}));
    }
  }
}

// How the names in a folder differ from those expected, in few words: empty when
// they do not.
std::string Difference(const fs::path& folder, const std::set<std::string>& expected) {
  const std::vector<std::string> listed = Names(folder);
  const std::set<std::string> there(listed.begin(), listed.end());
  std::string missing;
  std::string beyond;
  for (const std::string& name : expected) {
    if (!there.count(name)) missing += " " + name;
  }
  for (const std::string& name : there) {
    if (!expected.count(name)) beyond += " " + name;
  }
  if (missing.empty() && beyond.empty()) return "";
  return "missing:" + missing + "; there besides:" + beyond;
}

// Puts every byte and tells the permission bits of the file they went to.
struct ModeTellingWriter {
  std::string* mode;
  int operator()(int file, std::string_view bytes) const {
    *mode = testing_support::OpenFileMode(file);
    return FillingWriter{bytes.size(), 0}(file, bytes);
  }
};

// The picture takes the permission bits of the file it replaces before a byte of it is
// written, through a link as well; a new picture takes the default.
TEST(PictureFile, KeepsTheModeTheUserSetOnIt) {
  const QByteArray png(100, 'x');
  const testing_support::ScopedUmask umask(022);
  for (const auto& c : testing_support::kKeptModes) {
    for (const char* named : {"old.png", "link.png"}) {
      SCOPED_TRACE(std::string(c.what) + ", written to " + named);
      testing_support::TempFolder dir;
      if (c.old) {
        std::ofstream(dir.path() / "old.png", std::ios::binary) << "an older picture";
        ASSERT_EQ(::chmod((dir.path() / "old.png").c_str(), *c.old), 0);
      }
      ::symlink("old.png", (dir.path() / "link.png").c_str());
      const QByteArray file = QByteArray::fromStdString((dir.path() / named).string());
      for (const char* time : {"first", "second"}) {
        std::string before;
        EXPECT_EQ(qtview::WritePicture(file, png, ModeTellingWriter{&before}), "");
        EXPECT_EQ(before, c.mode) << "the fresh copy, the " << time << " time";
        EXPECT_EQ(testing_support::FileMode(dir.path() / "old.png"), c.mode) << "the picture, the " << time << " time";
      }
    }
  }
}

// A program killed between naming the picture's fresh copy and moving it over the
// picture leaves that copy; the next picture of that name clears away every such copy
// of its own, and nothing else; its own copy too has such a name where the file system
// makes no unnamed files.
TEST(PictureFile, ClearsAwayWhatAKilledWriteLeftAndNothingElse) {
  for (const testing_support::FileSystemKind& kind : testing_support::kFileSystemKinds) {
    SCOPED_TRACE(kind.what);
    testing_support::TempFolder dir;
    const fs::path folder = dir.path();
    auto plainFile = [&](const std::string& name) { std::ofstream(folder / name, std::ios::binary) << "kept"; };
    std::ofstream(folder / "shot.png", std::ios::binary) << "an older picture";
    std::ofstream(folder / "outside.txt", std::ios::binary) << "kept";
    const std::set<std::string> stale = {".shot.png.qeb-fresh-AbC123xy", ".shot.png.qeb-fresh-00000000"};
    for (const std::string& name : stale) plainFile(name);
    // Marked copies of other pictures, a person's look-alikes, and marked names that are a
    // link, a folder or a file with a second name.
    const std::set<std::string> keptFiles = {".other.png.qeb-fresh-AbC123xy",
                                             ".shot.pn.qeb-fresh-AbC123xy",
                                             "shot.png.qeb-fresh-AbC123xy",
                                             ".shot.png.qeb-fresh-AbC123x",
                                             ".shot.png.qeb-fresh-AbC123xyz",
                                             ".shot.png.qeb-fresh-AbC-23xy",
                                             ".shot.png.qeb-freshAbC123xy",
                                             "shot.png.bak",
                                             "shot.png~"};
    for (const std::string& name : keptFiles) plainFile(name);
    fs::create_symlink(folder / "outside.txt", folder / ".shot.png.qeb-fresh-Link1234");
    fs::create_directory(folder / ".shot.png.qeb-fresh-Folder12");
    fs::create_hard_link(folder / "outside.txt", folder / ".shot.png.qeb-fresh-Twin1234");
    std::set<std::string> kept = keptFiles;
    kept.insert({"shot.png", "outside.txt", ".shot.png.qeb-fresh-Link1234", ".shot.png.qeb-fresh-Folder12",
                 ".shot.png.qeb-fresh-Twin1234"});
    std::set<std::string> all = kept;
    all.insert(stale.begin(), stale.end());

    // Checking a picture before the run makes nothing and removes nothing.
    const QByteArray file = QByteArray::fromStdString((folder / "shot.png").string());
    qtview::CommandLine line;
    line.options.scenario = 1;
    line.options.screenshot = file;
    qtview::RefuseUnwritablePicture(line);
    EXPECT_EQ(line.answer, qtview::CommandLine::Answer::Run);
    EXPECT_EQ(Difference(folder, all), "") << "after the check";

    const QByteArray png(100, 'x');
    EXPECT_EQ(qtview::WritePicture(file, png, FillingWriter{static_cast<std::size_t>(png.size()), 0}, kind.openUnnamed),
              "");
    EXPECT_EQ(Difference(folder, kept), "") << "after the picture";
    EXPECT_EQ(testing_support::FileText(folder / "shot.png").size(), png.size());
    std::error_code noLink;
    EXPECT_EQ(fs::read_symlink(folder / ".shot.png.qeb-fresh-Link1234", noLink), folder / "outside.txt");
    for (const std::string& name : keptFiles) EXPECT_EQ(testing_support::FileText(folder / name), "kept") << name;
    EXPECT_EQ(testing_support::FileText(folder / "outside.txt"), "kept");
  }
}

// A marked name of another user's is no copy of this user's, beside one that is.
TEST(PictureFile, LeavesAMarkedFileOfAnotherUser) {
  testing_support::TempFolder dir;
  const fs::path others = dir.path() / ".shot.png.qeb-fresh-Others12";
  std::ofstream(others, std::ios::binary) << "kept";
  std::ofstream(dir.path() / ".shot.png.qeb-fresh-Own12345", std::ios::binary) << "stale";
  if (const std::string why = testing_support::GiveToAnotherUser(others); !why.empty()) GTEST_SKIP() << why;
  const QByteArray png(100, 'x');
  const QByteArray file = QByteArray::fromStdString((dir.path() / "shot.png").string());
  EXPECT_EQ(qtview::WritePicture(file, png, FillingWriter{static_cast<std::size_t>(png.size()), 0}), "");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{".shot.png.qeb-fresh-Others12", "shot.png"}));
  EXPECT_EQ(testing_support::FileText(others), "kept");
}

}  // namespace
