// Qeb on the desktop: the simulator shown in its two windows.
//
//  qeb                          opens the simulator's window
//  qeb --scenario K [--steps N] [--pc-rate MS] [--screenshot FILE]
//                               starts with scenario K loaded and N steps run,
//                               the window alive meanwhile; with FILE, then
//                               writes the main window as a PNG picture there
//                               and ends (offscreen)
//  qeb --measure-seconds S [--scenario K] [--pc-rate MS]
//                               loads scenario K (default 1), runs it for S
//                               seconds and prints the steps per second, the
//                               processor time and the peak memory (offscreen)
//  qeb --measure-steps N [--scenario K] [--pc-rate MS]
//                               loads scenario K (default 1), runs N steps back
//                               to back and prints the peak memory (offscreen)
//  qeb --measure-startup        prints the time from process start to the first
//                               painted frame (offscreen)
//  Offscreen: unless QT_QPA_PLATFORM names a platform (xcb, wayland).
//
// `qeb --help` lists the options; they are read in qt/command_line.cpp.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>

#include "qt/command_line.h"
#include "qt/measure.h"
#include "qt/program.h"
#include "qt/qt_host.h"
#include "qt/screenshot.h"

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  // Read before Qt starts: the options decide the platform.
  qtview::CommandLine line = qtview::ReadCommandLine(argc, argv);
  qtview::RefuseUnwritablePicture(line);
  if (line.answer != qtview::CommandLine::Answer::Run) return qtview::AnswerCommandLine(line);
  const qtview::ProgramOptions& options = line.options;
  if (options.Unattended() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // On X11 the window's few changed pixels go over the connection. Through shared
  // memory, each frame would first wait for the X server to finish reading the last
  // one, which costs this program and the server more than the copy does.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // Whole scale factors only, so on a high-density screen each dot of the drawing
  // surface stays a crisp square.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  // Qt sees the program's name only: every argument has been read as the program's own.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // Qt asks the desktop's accessibility service over the session bus. Where no session
  // bus runs, D-Bus forks a helper to start one, and the fork leaves every page the
  // program holds write-protected until it is next written. Asked now, before the
  // drawing surface and the windows exist, their pages are not among them.
  QAccessible::isActive();
  QApplication::setApplicationName(qtview::kProgramName);
  // One look on every desktop, and one that honours the design's colours.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The main window hides when the exit window opens; the program ends only when told.
  QApplication::setQuitOnLastWindowClosed(false);

  qtview::QtHost host;
  qtview::Program program(host);
  host.SetOnEnd([&program] { program.End(); });
  program.Start();
  if (options.Measuring()) {
    qtview::StartMeasuring(program, options, sinceMain);
  } else {
    qtview::StartScenario(program, options);
  }
  return app.exec();
}
