// The options dialogs laid out from their fonts: on every page no label, button, check box or
// list entry is cut, no list scrolls sideways, and the viewer sample shows its four rows. ctest
// runs this program at scale 1, 1.5 and 2 (QT_SCALE_FACTOR). With DUOVEX_SHOTS set, pictures of
// every page are saved there.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "support/WindowTest.h"
#include "ui/common/WindowSettings.h"
#include "ui/options/MainProperties.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/options/ToolbarConfig.h"
#include "ui/options/ToolbarControl.h"
#include "ui/options/ViewerProperties.h"

using namespace duovex;

namespace {

QString Scale() {
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  return scale.isEmpty() ? QString("1") : QString::fromLatin1(scale);
}

// Every visible label, button and list entry under root shows its whole text.
void ExpectTextsFit(QWidget* root, const QString& where) {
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
void ExpectPagesFit(QDialog& dialog, const QString& name) {
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* pages = dialog.findChild<QTabWidget*>();
  const int count = pages ? pages->count() : 1;
  for (int i = 0; i < count; ++i) {
    if (pages) pages->setCurrentIndex(i);
    QApplication::processEvents();
    const QString where = name + (pages ? "/" + pages->tabText(i) : QString()) + "@" + Scale();
    ExpectTextsFit(&dialog, where);
    test::Shot(&dialog, QString(where).replace('/', '-'));
  }
}

}  // namespace

class tst_OptionsLayout : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ResetWindowTestState(); }

  void viewerOptions() {
    TViewerOptions running;
    TViewerListLook look;
    look.Font = QFont("Courier New", 14);
    running.ReportFont1 = "Arial;10";
    running.ReportFont2 = "Courier New;10";
    TViewerProperties dialog(running, look);
    ExpectPagesFit(dialog, "ViewerOptions");
    // The sample's fourth row is whole, in the dialog's font and in a larger one.
    auto* pages = dialog.findChild<QTabWidget*>();
    pages->setCurrentIndex(0);
    QApplication::processEvents();
    QVERIFY(dialog.findChild<QWidget*>("Sample")->height() >= 4 * dialog.SampleItemHeight);
    const TFontChooser saved = FontChooser();
    FontChooser() = [](QFont& font, bool, QWidget*) {
      font = QFont("Courier New", 24);
      return true;
    };
    dialog.FontBtn->click();
    FontChooser() = saved;
    QApplication::processEvents();
    QVERIFY(dialog.findChild<QWidget*>("Sample")->height() >= 4 * dialog.SampleItemHeight);
  }

  void mainOptions() {
    test::IsolatedHome home;
    TMainOptions running;
    running.FontText = "Arial;9";
    running.ReportFont = "Arial;10";
    TMainProperties dialog(running, QColor(Qt::white));
    ExpectPagesFit(dialog, "MainOptions");
  }

  // The folder window's own hints are long: the lists widen for the longest, in bold.
  void toolbarProperties() {
    test::IsolatedHome home;
    QMainWindow window;
    auto* bar = new TToolbarControl("LayoutToolbar");
    std::vector<std::unique_ptr<QAction>> actions;
    const char* hints[] = {"Compare the Selected Files Side by Side in the Viewer",
                           "Copy the Selected Files to the Other Side", "Refresh",
                           "Synchronise Both Folders Using the Current Rules"};
    int i = 0;
    for (const char* hint : hints) {
      actions.push_back(std::make_unique<QAction>(
          QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton), hint));
      bar->AddButton(QString("Btn%1").arg(i), actions.back().get(), i < 2);
      if (i++ == 0) bar->AddSpacer();
    }
    window.setCentralWidget(new QWidget);
    bar->InstallIn(&window);
    bar->Loaded();
    window.show();
    TToolbarConfig dialog(bar);
    ExpectPagesFit(dialog, "ToolbarProperties");
    QCOMPARE(dialog.AvailableList->count(), 3);  // a spacer and the two hidden buttons
  }
};

DUOVEX_QTEST_MAIN(tst_OptionsLayout)
#include "tst_OptionsLayout.moc"
