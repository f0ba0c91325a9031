// A run the program drives itself, its window meanwhile, and the window's picture
// written at its end: its file checked before the run and named by the bytes given.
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
#include <string>
#include <string_view>
#include <vector>

#include "qt/canvas.h"
#include "qt/program.h"
#include "qt/screenshot.h"
#include "qt/scripted_run.h"
#include "sim/fake_host.h"
#include "sim/file_text.h"
#include "sim/temp_folder.h"
#include "sim/long_values.h"
#include "qt_printers.h"

namespace {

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

}  // namespace
