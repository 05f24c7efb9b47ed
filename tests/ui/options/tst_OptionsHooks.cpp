// The dialogs opened from the running windows: the viewer's rules and options commands, with the
// modal dialogs answered by clicking their buttons.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/Globals.h"
#include "app/SettingsKeys.h"
#include "platform/SettingsFile.h"
#include "ui/options/RulesProperties.h"
#include "ui/options/ViewerProperties.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

// Runs change on the modal dialog of type T as soon as it shows.
template <typename T>
void WhenShown(std::function<void(T&)> change) {
  QTimer::singleShot(0, [change] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    change(*dialog);
  });
}

}  // namespace

class tst_OptionsHooks : public QObject {
  Q_OBJECT

 private slots:
  void ViewerRulesCommandEditsTheSessionSet() {
    test::ViewerFixture f;
    RulesList.Lines = {"<default>=f30;t8;s1F40A00;mE", "Mine=f30;t4"};
    CurrentSession.FolderRules.LoadFromString("f30;t4");
    CurrentSession.TextRules.LoadFromString("f30;t4");
    CurrentSession.TextRules.Name = "Mine";
    TViewerForm& viewer = f.OpenTexts("a\nb\n", "a\nB\n");
    WhenShown<TRulesProperties>([](TRulesProperties& d) {
      QCOMPARE(d.windowTitle(), QString("File Comparison Rules - Mine"));
      d.IgnoreCase->setChecked(true);
      d.IgnoreMinorDiff->setChecked(true);
      d.OkBtn->click();
    });
    viewer.RulesCommand();
    QVERIFY(CurrentSession.TextRules.GetMinor(mdIgnoreMinor));
    QVERIFY(viewer.Comparison.Rules.GetMinor(mdIgnoreMinor));
    const std::string stored = TSettingsFile().ReadString(settings::RulesSection, "Mine", "");
    QCOMPARE(stored, CurrentSession.FolderRules.SaveToString() + ";" +
                         CurrentSession.TextRules.SaveToString());
    QCOMPARE(RulesList.Value("Mine"), stored);
    RulesList.Clear();
  }

  void ViewerOptionsApplyToTheRunningViewer() {
    test::ViewerFixture f;
    TViewerForm& viewer = f.OpenTexts("a\n", "b\n");
    viewer.MissingStyle = 1;
    WhenShown<TViewerProperties>([](TViewerProperties& d) {
      d.SimilarColor->setCurrentIndex(2);
      d.MatchColor->setCurrentIndex(4);
      d.HorizLines->setChecked(true);
      d.OkBtn->click();
    });
    viewer.OptionsCommand();
    QCOMPARE(viewer.SimilarColor, QColor(0, 128, 0));
    QCOMPARE(viewer.GetFontColor(), QColor(0, 0, 128));
    QVERIFY(viewer.HorizLines);
    QCOMPARE(viewer.MissingStyle, 1);
    QVERIFY(viewer.FontText.find(";$800000") != std::string::npos);

    WhenShown<TViewerProperties>([](TViewerProperties& d) {
      d.DifferentColor->setCurrentIndex(0);
      d.CancelBtn->click();
    });
    viewer.OptionsCommand();
    QCOMPARE(viewer.DifferentColor, QColor(255, 0, 0));
  }
};

QTEST_MAIN(tst_OptionsHooks)
#include "tst_OptionsHooks.moc"
