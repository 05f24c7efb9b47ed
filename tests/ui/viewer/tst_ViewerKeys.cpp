// The file viewer from the keyboard alone: rows selected with Shift and the movement keys, the
// focused row kept in view, the edit keys, and the undo history of edits.
#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "ViewerTestSupport.h"
#include "support/WindowTest.h"
#include "ui/viewer/ViewerControls.h"

using namespace duovex;
using namespace duovex::test;

namespace {

// 200 lines; the right side has lines 50 to 52 and line 120 changed.
QByteArray ChangedRight() {
  QByteArray text;
  for (int i = 1; i <= 200; ++i)
    text += (i >= 50 && i <= 52) || i == 120 ? "other " + QByteArray::number(i) + "\n"
                                             : "line " + QByteArray::number(i) + "\n";
  return text;
}

}  // namespace

class ViewerKeysTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ViewerFixture> f;

  TViewerForm& OpenActive(const QByteArray& left, const QByteArray& right) {
    TViewerForm& form = f->OpenTexts(left, right);
    form.activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&form)); }();
    form.ListBox->setFocus();
    return form;
  }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(f->Form->ListBox, Qt::Key(key), mods);
  }
  // Whether the focused row lies wholly inside the list's viewport.
  bool FocusVisible() const {
    TViewerForm& form = *f->Form;
    const QRect r = form.ListBox->visualRect(form.Items->index(form.Display.FocusedItem()));
    return form.ListBox->viewport()->rect().contains(r);
  }
  TRowMark MarkOfLine(TSide side, int line) const {
    return f->Form->Document.Comparison().RowMark(
        f->Form->Display.ItemRow(f->ItemOfLine(side, line)));
  }

 private slots:
  void init() { f = std::make_unique<ViewerFixture>(); }
  void cleanup() { f.reset(); }

  void everyFocusMoveKeepsTheRowInView() {
    TViewerForm& form = OpenActive(Numbered(1000), Numbered(1000));
    form.Display.GoToItem(0, true);
    const struct {
      int Key;
      Qt::KeyboardModifiers Mods;
    } moves[] = {{Qt::Key_End, Qt::ControlModifier},
                 {Qt::Key_Home, Qt::ControlModifier},
                 {Qt::Key_PageDown, {}},
                 {Qt::Key_PageDown, {}},
                 {Qt::Key_End, {}},
                 {Qt::Key_PageUp, {}},
                 {Qt::Key_Home, {}}};
    for (const auto& move : moves) {
      Key(move.Key, move.Mods);
      QVERIFY2(FocusVisible(), qPrintable(QString("after key %1").arg(move.Key, 0, 16)));
    }
    Key(Qt::Key_End);
    QCOMPARE(form.LineNum1->text(), QString("1000"));
    QVERIFY(FocusVisible());
  }

  void shiftSelectsRowsAndTheEditsWorkOnThem() {
    TViewerForm& form = OpenActive(Numbered(200), ChangedRight());
    QVERIFY(!form.Actions.CopyRightAct->isEnabled());
    Key(Qt::Key_Down, Qt::AltModifier);  // next difference
    const int first = f->ItemOfLine(sdLeft, 50);
    QCOMPARE(form.Display.FocusedItem(), first);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(form.Display.SelectedItems(), (std::vector<int>{first, first + 1, first + 2}));
    QVERIFY(form.Actions.CopyRightAct->isEnabled() && form.Actions.CopyLeftAct->isEnabled());
    Key(Qt::Key_Right, Qt::AltModifier);
    for (int line : {50, 51, 52}) QCOMPARE(MarkOfLine(sdLeft, line), rmCopyRight);
    QCOMPARE(form.Info2->text(), QString("Modified"));
    QCOMPARE(form.Layout.DividerOffset(), 0);  // the key copied, the divider stayed
    // Nothing selected now: Alt+Right is the divider's again.
    Key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(form.Layout.DividerOffset(), 100);

    Key(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdLeft, 120));
    Key(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(form.Display.FocusedItem(), first);
    Key(Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(int(form.Display.SelectedItems().size()), 200 - first);
    QVERIFY(FocusVisible());
    Key(Qt::Key_Left);  // the current side: left
    Key(Qt::Key_Delete, Qt::AltModifier);
    QCOMPARE(MarkOfLine(sdLeft, 200), rmDeleteLeft);
    QCOMPARE(MarkOfLine(sdLeft, 50), rmDeleteLeft);  // a mark replaces the copy
    QCOMPARE(form.Info1->text(), QString("Modified"));
    QCOMPARE(form.Info2->text(), QString());
  }

  void undoAndRedoWalkTheHistoryWhateverIsSelected() {
    TViewerForm& form = OpenActive(Numbered(200), ChangedRight());
    QVERIFY(!form.Actions.UndoLastAct->isEnabled() && !form.Actions.RedoAct->isEnabled());
    const int a = f->ItemOfLine(sdLeft, 50), b = f->ItemOfLine(sdLeft, 120);
    f->Select({a, a + 1});
    form.Actions.CopyRightAct->trigger();
    f->Select({b});
    form.Actions.CopyLeftAct->trigger();
    f->Select({a});
    form.Actions.DeleteLeftAct->trigger();  // replaces the copy on one row of the first step
    f->Select({10});                        // a selection the history does not care about

    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MarkOfLine(sdLeft, 50), rmCopyRight);
    QCOMPARE(MarkOfLine(sdRight, 120), rmCopyLeft);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MarkOfLine(sdRight, 120), rmNone);
    QVERIFY(FocusVisible());  // the undone row is brought into view
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MarkOfLine(sdLeft, 50), rmNone);
    QCOMPARE(MarkOfLine(sdLeft, 51), rmNone);
    QVERIFY(!form.Document.AnyModified());
    QVERIFY(!form.Actions.UndoLastAct->isEnabled() && !form.Actions.SaveAct->isEnabled());
    Key(Qt::Key_Z, Qt::ControlModifier);  // past the loaded state: nothing
    QVERIFY(!form.Document.AnyModified());

    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(MarkOfLine(sdLeft, 51), rmCopyRight);
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(MarkOfLine(sdRight, 120), rmCopyLeft);
    QVERIFY(form.Actions.RedoAct->isEnabled());
    // A new edit drops what could be redone.
    f->Select({f->ItemOfLine(sdLeft, 1)});
    form.Actions.DeleteRightAct->trigger();
    QVERIFY(!form.Actions.RedoAct->isEnabled());
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(MarkOfLine(sdLeft, 50), rmCopyRight);

    // The selected rows' own "Undo Edit" is a step of the history too.
    f->Select({a, a + 1});
    form.Actions.UndoAct->trigger();
    QCOMPARE(MarkOfLine(sdLeft, 50), rmNone);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MarkOfLine(sdLeft, 50), rmCopyRight);
  }

  void keyboardOnlyEditAndSave() {
    const std::string left = f->Write("l.txt", Numbered(200));
    const std::string right = f->Write("r.txt", ChangedRight());
    TViewerForm& form = f->Open(left, right);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ListBox->setFocus();
    Key(Qt::Key_N, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::AltModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form.Document.AnyModified());
    Key(Qt::Key_Y, Qt::ControlModifier);
    f->Script.Answer(mrYes);  // "Save changes to ...?"
    Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f->Read(right), Numbered(200).replace("line 120\n", "other 120\n"));
  }
};

DUOVEX_QTEST_MAIN(ViewerKeysTest)
#include "tst_ViewerKeys.moc"
