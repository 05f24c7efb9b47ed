// The options dialogs laid out from their fonts: on every page no label, button, check box or
// list entry is cut, no list scrolls sideways, and the viewer sample shows its four rows. ctest
// runs this program at scale 1, 1.5 and 2 (QT_SCALE_FACTOR). With DUOVEX_SHOTS set, pictures of
// every page are saved there.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "support/WindowTest.h"
#include "ui/LayoutCheck.h"
#include "ui/common/WindowSettings.h"
#include "ui/options/MainProperties.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/options/ToolbarConfig.h"
#include "ui/options/ToolbarControl.h"
#include "ui/options/ViewerProperties.h"

using namespace duovex;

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
    test::ExpectPagesFit(dialog, "ViewerOptions");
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
    test::ExpectPagesFit(dialog, "MainOptions");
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
    test::ExpectPagesFit(dialog, "ToolbarProperties");
    QCOMPARE(dialog.AvailableList->count(), 3);  // a spacer and the two hidden buttons
  }
};

DUOVEX_QTEST_MAIN(tst_OptionsLayout)
#include "tst_OptionsLayout.moc"
