// One QApplication for every offscreen window test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "qt/picture_images.h"

int main(int argc, char** argv) {
  // As the program does: the large pictures are drawn on other threads meanwhile.
  qtview::StartDrawingPictures();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setQuitOnLastWindowClosed(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
