#pragma once
// Shared by the options dialog tests: an isolated settings folder, key sending, and screenshots
// of a dialog into $DUOVEX_SHOTS when that is set.
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <set>

#include "core/ui/HelpContext.h"

namespace duovex::test {

class IsolatedHome {
 public:
  IsolatedHome() { qputenv("DUOVEX_HOME", Dir.path().toLocal8Bit()); }
  ~IsolatedHome() { qunsetenv("DUOVEX_HOME"); }
  QString Ini() const { return Dir.path() + "/DUOVEX16.INI"; }
  QTemporaryDir Dir;
};

inline void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
}

// The help context numbers the dialog's controls carry.
inline std::set<int> HelpContexts(QWidget* dialog) {
  std::set<int> contexts;
  for (QWidget* child : dialog->findChildren<QWidget*>()) {
    const int context = child->property("HelpContext").toInt();
    if (context) contexts.insert(context);
  }
  return contexts;
}

// Grabs the visible dialog (or one of its pages) into $DUOVEX_SHOTS/<name>.png.
inline void Shot(QWidget* widget, const QString& name) {
  const QByteArray folder = qgetenv("DUOVEX_SHOTS");
  if (folder.isEmpty()) return;
  widget->show();
  QTest::qWait(50);
  widget->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

}  // namespace duovex::test
