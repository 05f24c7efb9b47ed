// F1 in every dialog: whatever has the focus (a control without a context of its own, the tab
// bar, OK, Cancel, Apply, Close) gives the topic of the dialog or of its current page, never the
// parent window's.
#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/OptionsMain.h"
#include "core/ViewerOptions.h"
#include "core/ui/HelpContext.h"
#include "core/ui/PickDirs.h"
#include "core/ui/SaveSession.h"
#include "support/WindowTest.h"
#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"
#include "ui/help/Help.h"
#include "ui/main/CutOffForm.h"
#include "ui/main/FindFilename.h"
#include "ui/options/MainProperties.h"
#include "ui/options/NewPlugin.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/options/RulesProperties.h"
#include "ui/options/ViewerProperties.h"

using namespace duovex;

namespace {

using TMake = std::function<std::unique_ptr<QWidget>(QWidget* parent)>;

// The widgets F1 may reach in a dialog that have no context of their own nor inside a control
// that has one (notebook pages aside).
QList<QWidget*> Unmarked(QWidget* dialog) {
  auto marked = [](const QWidget* w) {
    return w->property("HelpContext").toInt() &&
           !qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                        : nullptr);
  };
  QList<QWidget*> out{dialog};
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    bool inside = false;
    for (const QWidget* a = w; a && a != dialog; a = a->parentWidget())
      inside = inside || marked(a);
    if (!inside) out << w;
  }
  return out;
}

}  // namespace

Q_DECLARE_METATYPE(TMake)

class DialogHelpTest : public QObject {
  Q_OBJECT

  test::IsolatedHome Home;
  TMainOptions MainOptions;
  TViewerOptions ViewerOptions;
  TViewerListLook Look;
  TFolderCompareRules FolderRules;
  TRulesObject TextRules;

 private slots:
  void init() { ResetWindowTestState(); }

  void f1GivesTheDialogsOrPagesTopic_data() {
    QTest::addColumn<TMake>("make");
    QTest::addColumn<QList<int>>("contexts");  // the dialog's, or one per page
    QTest::newRow("cutoff") << TMake([](QWidget* p) {
      return std::make_unique<TCutOffForm>(0x00210000, false, p);
    }) << QList<int>{40201};
    QTest::newRow("find filename")
        << TMake([](QWidget* p) { return std::make_unique<TFindFilename>(p); })
        << QList<int>{40301};
    QTest::newRow("new plugin") << TMake([](QWidget* p) { return std::make_unique<TNewPlugin>(p); })
                                << QList<int>{40501};
    QTest::newRow("save session") << TMake([](QWidget* p) {
      return std::make_unique<TSaveSession>(QStringList{"a"}, QString(), p);
    }) << QList<int>{41001};
    QTest::newRow("session settings")
        << TMake([](QWidget* p) { return std::make_unique<TPickDirs>(p); }) << QList<int>{3};
    QTest::newRow("main options") << TMake([this](QWidget* p) {
      return std::make_unique<TMainProperties>(MainOptions, Qt::white, p);
    }) << QList<int>{20100, 20200, 20300, 20400, 20500, 20600};
    QTest::newRow("rules") << TMake([this](QWidget* p) {
      return std::make_unique<TRulesProperties>("DUOVEX16.INI", FolderRules, TextRules, p);
    }) << QList<int>{30100, 30200, 30300, 30400, 30500};
    QTest::newRow("viewer options") << TMake([this](QWidget* p) {
      return std::make_unique<TViewerProperties>(ViewerOptions, Look, p);
    }) << QList<int>{50100, 50200};
  }

  void f1GivesTheDialogsOrPagesTopic() {
    QFETCH(TMake, make);
    QFETCH(QList<int>, contexts);
    QWidget owner;  // a parent window with a topic of its own, which must not be given
    SetHelpContext(&owner, FolderWindowHelp);
    std::unique_ptr<QWidget> dialog = make(&owner);
    auto* pages = dialog->findChild<QTabWidget*>();
    QCOMPARE(pages ? pages->count() : 1, contexts.size());
    for (int page = 0; page < contexts.size(); ++page) {
      if (pages) pages->setCurrentIndex(page);
      for (QWidget* w : Unmarked(dialog.get())) {
        // A control on another page belongs to that page's topic.
        QWidget* onPage = nullptr;
        for (int i = 0; pages && i < pages->count(); ++i)
          if (pages->widget(i)->isAncestorOf(w) || pages->widget(i) == w) onPage = pages->widget(i);
        const int expected = onPage ? contexts[pages->indexOf(onPage)] : contexts[page];
        QVERIFY2(HelpContextOf(w) == expected,
                 qPrintable(QString("%1 %2 on page %3: %4")
                                .arg(w->metaObject()->className(), w->objectName())
                                .arg(page)
                                .arg(HelpContextOf(w))));
      }
      if (pages) QCOMPARE(HelpContextOf(pages->tabBar()), contexts[page]);
    }
  }
};

DUOVEX_QTEST_MAIN(DialogHelpTest)
#include "tst_DialogHelp.moc"
