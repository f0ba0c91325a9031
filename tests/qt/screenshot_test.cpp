// Starting at a point of a run and writing the window's picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <vector>

#include "qt/program.h"
#include "qt/screenshot.h"
#include "sim/fake_host.h"

namespace {

qtview::ScreenshotOptions Read(std::vector<const char*> args) {
  args.insert(args.begin(), "qeb");
  return qtview::ReadScreenshotOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(ScreenshotOptions, ReadsScenarioStepsAndFileAndRefusesWhatIsNoScenario) {
  const qtview::ScreenshotOptions shot = Read({"--scenario", "31", "--steps", "4000", "--screenshot", "a.png"});
  EXPECT_EQ(shot.scenario, 31);
  EXPECT_EQ(shot.steps, 4000);
  EXPECT_EQ(shot.file, "a.png");
  // Beside the measuring options, which read their own.
  EXPECT_EQ(Read({"--measure-seconds", "5", "--scenario", "13"}).scenario, 13);
  for (const char* scenario : {"0", "34", "-1", "x"}) EXPECT_EQ(Read({"--scenario", scenario}).scenario, 0) << scenario;
  EXPECT_EQ(Read({"--steps", "-5"}).steps, 0);
  EXPECT_EQ(Read({"--steps"}).steps, 0);
  EXPECT_TRUE(Read({}).file.isEmpty());
}

TEST(Screenshot, RunsTheScenarioThenWritesTheWholeWindowAsItShows) {
  testing_support::FakeHost host;
  qtview::Program program(host);
  program.Start();
  EXPECT_EQ(qtview::RunScenario(program, 1, 300), 300);
  EXPECT_EQ(program.sim.kvora.TXiterations.Text(), "300");
  // The window shows the values of that very step.
  auto* steps = qobject_cast<QLineEdit*>(program.KvoraView().WidgetOf(program.sim.kvora.TXiterations));
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->text().toStdString(), "300");

  QTemporaryDir dir;
  const QString file = dir.filePath("window.png");
  ASSERT_TRUE(qtview::WriteScreenshot(program, file));
  QImage picture(file);
  // In the screen's own pixels: at a scale factor of 2, each way twice the window's size.
  ASSERT_EQ(picture.size(), QSize(1024, 768) * program.KvoraView().devicePixelRatio());
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
            program.KvoraView().grab().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(qtview::WriteScreenshot(program, dir.filePath("no/such/folder/window.png")));
}

}  // namespace
