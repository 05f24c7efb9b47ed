#include "ui/WindowLibrary.h"

#include <QApplication>
#include <QLabel>

extern "C" int DuovexRunWindows(int argc, char** argv, const char*) {
  QApplication app(argc, argv);
  QLabel label("Duovex");
  label.show();
  return app.exec();
}
