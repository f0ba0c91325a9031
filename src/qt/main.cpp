// Qeb on the desktop: the simulator shown in its two windows.
//
//   qeb                                  the program
//   qeb --measure-seconds N [--scenario K] [--pc-rate MS]
//                                        loads scenario K (default 1), runs it for N
//                                        seconds (offscreen unless a platform is chosen)
//                                        and prints the steps per second, the processor
//                                        time and the peak memory
//   qeb --measure-steps N [--scenario K] runs N steps back to back and prints the
//                                        peak memory
//   qeb --measure-startup                prints the time from process start to the
//                                        first painted frame
//   qeb --scenario K [--steps N] [--screenshot FILE]
//                                        starts with scenario K loaded and N steps run;
//                                        with FILE, writes the main window as a PNG
//                                        picture there and ends (offscreen)
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>

#include "qt/measure.h"
#include "qt/program.h"
#include "qt/qt_host.h"
#include "qt/screenshot.h"

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  const qtview::MeasureOptions options = qtview::ReadMeasureOptions(argc, argv);
  const qtview::ScreenshotOptions shot = qtview::ReadScreenshotOptions(argc, argv);
  const bool measuring = options.seconds > 0 || options.steps > 0 || options.startup;
  if ((measuring || !shot.file.isEmpty()) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // On X11 the window's few changed pixels go over the connection. Through shared
  // memory, each frame would first wait for the X server to finish reading the last
  // one, which costs this program and the server more than the copy does.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // Whole scale factors only, so on a high-density screen each dot of the drawing
  // surface stays a crisp square.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication app(argc, argv);
  // Qt asks the desktop's accessibility service over the session bus. Where no session
  // bus runs, D-Bus forks a helper to start one, and the fork leaves every page the
  // program holds write-protected until it is next written. Asked now, before the
  // drawing surface and the windows exist, their pages are not among them.
  QAccessible::isActive();
  QApplication::setApplicationName("Qeb");
  // One look on every desktop, and one that honours the design's colours.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The main window hides when the exit window opens; the program ends only when told.
  QApplication::setQuitOnLastWindowClosed(false);

  qtview::QtHost host;
  qtview::Program program(host);
  host.SetOnEnd([&program] { program.End(); });
  program.Start();
  if (measuring) {
    qtview::StartMeasuring(program, options, sinceMain);
  } else {
    qtview::StartScenario(program, shot);
  }
  return app.exec();
}
