// The folder window's and its dialogs' texts laid out from their fonts: no label cut, the active
// header's time-zone button readable and wide enough, the legend whole at the designed width.
// Run with DUOVEX_SCREENSHOTS=FOLDER to save pictures of what is checked.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "core/Globals.h"
#include "folders/TreeCompare.h"
#include "support/TempTree.h"
#include "support/WindowTest.h"
#include "ui/common/Contrast.h"
#include "ui/main/CutOffForm.h"
#include "ui/main/FindFilename.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainDisplay.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainFormFixture.h"
#include "ui/main/MainMenus.h"
#include "ui/main/PaintBox.h"

using namespace duovex;

namespace {

// Every visible label, push button and check box of root shows its whole text: one line fits its
// width and height, a wrapped text the height it needs at its width.
void ExpectTextsFit(QWidget* root) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    QString text;
    QRect room;
    bool wrap = false;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
      room = label->contentsRect();
      wrap = label->wordWrap();
      if (wrap) {
        QVERIFY2(label->heightForWidth(room.width()) <= room.height(), qPrintable(text));
        continue;
      }
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      QVERIFY2(check->sizeHint().width() <= check->width(), qPrintable(check->text()));
      continue;
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      text = button->text();
      const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      room = button->rect().adjusted(margin, 0, -margin, 0);
    } else {
      continue;
    }
    text.remove('&');
    if (text.isEmpty()) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    QVERIFY2(metrics.horizontalAdvance(text.trimmed()) <= room.width(), qPrintable(text));
    QVERIFY2(metrics.height() <= room.height(), qPrintable(text));
  }
}

void Shoot(QWidget* widget, const char* name) {
  const QByteArray folder = qgetenv("DUOVEX_SCREENSHOTS");
  if (folder.isEmpty()) return;
  widget->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

}  // namespace

class MainFormLayoutTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUpHome();
    CurrentSession.Filters.Add("*.*");
    SessionList.Add("<untitled>=././*.*");
    const std::time_t when = test::LocalTime(2024, 6, 1, 12, 0, 0);
    SetUpTrees({{"README", "upper", when},
                {"readme", "lower", when},
                {"caf\xC3\xA9 r\xC3\xA9sum\xC3\xA9.txt", "u", when},
                {"sub/", "", 0}},
               {{"README", "upper", when}, {"readme", "lower!", when}, {"sub/", "", 0}});
  }
  void cleanup() {
    Form.reset();
    ResetWindowTestState();
  }

  void cutoffDialogTextsWhole() {
    TCutOffForm form(DefaultCutoff, false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ExpectTextsFit(&form);
    Shoot(&form, "cutoff");
  }

  void findFilenameTextsWhole() {
    TFindFilename find;
    find.show();
    ExpectTextsFit(&find);
  }

  void activeHeaderAndLegendWhole() {
    Open(Left->Root(), Right->Root());
    Form->Commands->TimeZoneClick(sdLeft);
    Form->Menus->TimeZonePopup->hide();
    Form->Commands->TimeZoneChosen(12);
    QToolButton* zone = Form->TimeZoneAdjust[sdLeft];
    QCOMPARE(zone->text(), QString("+12:00"));
    QVERIFY(zone->isVisible());
    QVERIFY(zone->sizeHint().width() <= zone->width());
    QVERIFY(zone->geometry().bottom() < Form->Header[sdLeft]->height());
    // The active header is drawn in the highlight; the button in its own colours, readable.
    const QPalette& own = zone->palette();
    QVERIFY(ContrastRatio(own.color(QPalette::ButtonText), own.color(QPalette::Button)) >= 4.5);
    QCOMPARE(Form->Header[sdLeft]->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Highlight));
    // The legend, the cutoff's item included, fits its box.
    QVERIFY(!ComparisonTree.CutoffDisabled);
    QTRY_VERIFY(Form->LegendBox->width() > 0);
    const int box = Form->LegendBox->width();
    QVERIFY2(Form->Display->LegendWidth(Form->Display->LegendGap(box)) <= box,
             qPrintable(QString("%1 > %2")
                            .arg(Form->Display->LegendWidth(Form->Display->LegendGap(box)))
                            .arg(box)));
    QVERIFY(QFontMetrics(Form->LegendBox->font()).height() <= Form->LegendBox->height());
    ExpectTextsFit(Form.get());
    Shoot(Form.get(), "folder-window");
  }
};

DUOVEX_QTEST_MAIN(MainFormLayoutTest)
#include "tst_MainFormLayout.moc"
