#pragma once
// Layout checks shared by the dialog layout tests: every visible label, button and list entry
// shows its whole text, and a picture of each page goes to $DUOVEX_SHOTS when that is set.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include "ui/options/OptionsTestSupport.h"

namespace duovex::test {

inline QString Scale() {
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  return scale.isEmpty() ? QString("1") : QString::fromLatin1(scale);
}

// Every visible label, button and list entry under root shows its whole text.
inline void ExpectTextsFit(QWidget* root, const QString& where) {
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      const QRect room = label->contentsRect();
      if (label->wordWrap()) {
        QVERIFY2(label->heightForWidth(room.width()) <= room.height(),
                 qPrintable(where + ": " + label->text()));
        continue;
      }
      const QString text = QString(label->text()).remove('&');
      QVERIFY2(metrics.horizontalAdvance(text) <= room.width(), qPrintable(where + ": " + text));
      QVERIFY2(metrics.height() <= room.height(), qPrintable(where + ": " + text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      QVERIFY2(button->minimumSizeHint().width() <= button->width(),
               qPrintable(where + ": " + button->text()));
      QVERIFY2(metrics.height() <= button->height(), qPrintable(where + ": " + button->text()));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      QVERIFY2(!list->horizontalScrollBar()->isVisible(), qPrintable(where + ": scrolls sideways"));
      const int room = list->viewport()->width();
      for (int i = 0; i < list->count(); ++i) {
        const QRect r = list->visualItemRect(list->item(i));
        const QSize hint =
            list->itemDelegate()->sizeHint(QStyleOptionViewItem(), list->model()->index(i, 0));
        QVERIFY2(r.height() >= metrics.height(), qPrintable(where + ": " + list->item(i)->text()));
        QVERIFY2(hint.width() <= room, qPrintable(where + ": " + list->item(i)->text()));
      }
    }
  }
}

// Each page of the dialog's notebook (or the dialog when it has none) checked and pictured.
inline void ExpectPagesFit(QDialog& dialog, const QString& name) {
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* pages = dialog.findChild<QTabWidget*>();
  const int count = pages ? pages->count() : 1;
  for (int i = 0; i < count; ++i) {
    if (pages) pages->setCurrentIndex(i);
    QApplication::processEvents();
    const QString where = name + (pages ? "/" + pages->tabText(i) : QString()) + "@" + Scale();
    ExpectTextsFit(&dialog, where);
    Shot(&dialog, QString(where).replace('/', '-'));
  }
}

}  // namespace duovex::test
