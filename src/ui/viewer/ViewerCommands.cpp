// The file viewer's commands: navigation, search, edits, linking, the clipboard, files, display
// modes, scrolling, the divider, keys and mouse, drag and drop, and change detection.
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

#include "core/Globals.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"
#include "platform/qt/QtText.h"
#include "tools/LaunchApplication.h"
#include "tools/OpenWithMenu.h"
#include "ui/common/SelectOnPress.h"
#include "ui/main/ComparisonInfo.h"
#include "ui/viewer/SyncProgress.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerDialogs.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

// Each of these three hooks is a single slot shared by all viewers. It is returned by reference so
// that other code can assign it, and callers test it before use because it may be empty.
TViewerForm::TViewerDialogHook& TViewerForm::RulesDialog() {
  static TViewerDialogHook hook;
  return hook;
}

TViewerForm::TViewerDialogHook& TViewerForm::OptionsDialog() {
  static TViewerDialogHook hook;
  return hook;
}

TViewerForm::TViewerDialogHook& TViewerForm::DifferencesReport() {
  static TViewerDialogHook hook;
  return hook;
}

void TViewerForm::NextDifference() {
  // The search starts from the focused item. A negative result leaves focus and selection as they
  // were.
  const int item = Document.NextDifference(FocusedItem());
  if (item < 0) {
    MessageDlg("Next difference not found", mkWarning, mbOK);
    return;
  }
  GoToItem(item, Options.DiffSelectStyle == 0);
}

void TViewerForm::PreviousDifference() {
  const int item = Document.PreviousDifference(FocusedItem());
  if (item < 0) {
    MessageDlg("Previous difference not found", mkWarning, mbOK);
    return;
  }
  GoToItem(item, Options.DiffSelectStyle == 0);
}

void TViewerForm::SelectSection(int item) {
  int first, last;
  // Without a section around the item the present selection stays.
  if (!Document.SectionAround(item, first, last)) return;
  QItemSelection selection(Items->index(first), Items->index(last));
  ListBox->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // NoUpdate moves the focus to the item without touching the selection just made; a selecting
  // flag here could reduce the section to one row.
  ListBox->selectionModel()->setCurrentIndex(Items->index(item), QItemSelectionModel::NoUpdate);
  UpdateCommands();
}

bool TViewerForm::GoToLine(int line, TSide side) {
  const int found = Document.FindLine(line, side);
  if (found < 0) {
    MessageDlg("Line number not found", mkWarning, mbOK);
    return false;
  }
  GoToItem(found, false);
  return true;
}

void TViewerForm::GoToLineCommand() {
  TGoToLine dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  GoToLine(dialog.LineNumber(), dialog.Side());
}

void TViewerForm::FindCommand() {
  TFindDialog dialog(this);
  dialog.FindEdit->setText(ToQString(Document.FindString));
  dialog.MatchCase->setChecked(Document.FindMatchCase);
  if (dialog.exec() != QDialog::Accepted) return;
  // Stored before searching, so FindAgain repeats this text even if nothing matched. Cancelling
  // the dialog keeps the previous text and case setting.
  Document.FindString = FromQString(dialog.FindEdit->text());
  Document.FindMatchCase = dialog.MatchCase->isChecked();
  FindText(Document.FindString, Document.FindMatchCase);
}

void TViewerForm::FindAgain() {
  // With no earlier search text there is nothing to repeat, so the dialog asks for it.
  if (Document.FindString.empty()) {
    FindCommand();
    return;
  }
  FindText(Document.FindString, Document.FindMatchCase);
}

bool TViewerForm::FindText(const std::string& text, bool matchCase) {
  const int found = Document.FindText(FocusedItem(), text, matchCase);
  if (found < 0) {
    MessageDlg("Match not found", mkInformation, mbOK);
    return false;
  }
  GoToItem(found, false);
  return true;
}

void TViewerForm::Edit(int mark) {
  // This is a copy, so the loop below can deselect items without disturbing the list it walks. The
  // marks are set before the selection is cleared.
  const std::vector<int> selected = SelectedItems();
  Document.MarkItems(selected, mark);
  for (int item : selected) SetSelected(item, false);
  UpdateStatus();
  UpdateCommands();
  ListBox->viewport()->update();
}

void TViewerForm::LinkCommand() {
  const int item = FocusedItem();
  // The focused item can be negative or past the end, for instance in an empty list.
  if (item < 0 || item >= ItemCount()) return;
  const bool linked = Document.ToggleLink(item, CurrentSide);
  ListBox->viewport()->update();
  // Only a true result from ToggleLink leads to realignment; otherwise repainting the list is
  // enough.
  if (!linked) return;

  // Realigning and rebuilding can change row and item numbers, so the place is kept as a line
  // number, together with its distance from the top, and looked up again afterwards.
  const int linkedLine = Document.LineOfRow(Document.LinkRow[CurrentSide], CurrentSide);
  RememberPosition();
  const int distance = RememberedDistance;
  // The progress dialog is reused, so a cancel from an earlier run would otherwise still be set.
  SyncProgress->Cancelled = false;
  {
    // Hides the dialog when the block ends, also when the realignment throws.
    TScopeExit hide([this] { SyncProgress->hide(); });
    Document.LinkLinkedRows();
  }
  MaxLineWidth = std::max(MaxLineWidth, Document.Comparison.MaxLineLength);
  BuildDisplayList(TopItem());
  UpdateStatus();
  // A negative result means no item was found for the line; focus and scroll position then stay as
  // the rebuild left them.
  const int i = Document.FirstItemFromLine(linkedLine, CurrentSide);
  if (i >= 0) {
    ListBox->selectionModel()->setCurrentIndex(Items->index(i), QItemSelectionModel::NoUpdate);
    // Puts the line back at its former height in the window: item 120 with a distance of 15 makes
    // item 105 the top one.
    SetTopItem(i - distance);
    UpdateLinePanels();
  }
}

int TViewerForm::ClipboardChoice() {
  TClipboardDlg dialog(this);
  dialog.exec();
  return dialog.Choice;
}

void TViewerForm::CopyToClipboard() {
  const std::vector<int> selected = SelectedItems();
  // The question is asked only if the selection holds differing rows; otherwise choice 1 is taken.
  // A choice of 0 copies nothing and leaves the clipboard alone.
  const int choice = Document.AnyDifferent(selected) ? ClipboardChoice() : 1;
  if (choice == 0) return;
  Platform().ClipboardText->SetText(Document.ClipboardText(selected, choice));
}

bool TViewerForm::LoseModifications() {
  // Any answer other than Yes, closing the box included, counts as a refusal.
  return MessageDlg("Lose modifications?", mkConfirmation, mbYes | mbNo) == mrYes;
}

void TViewerForm::Refresh() {
  UpdateStatus();
  // Taken before Reload so that RestorePosition can return to the same place afterwards.
  RememberPosition();
  if (Document.AnyModified() && !LoseModifications()) return;
  Reload();
  RestorePosition();
}

void TViewerForm::OpenFileCommand() {
  // Held in a local so that the question, the title and the file opened all concern the same side.
  const TSide side = CurrentSide;
  UpdateStatus();
  if (Document.Sides[side].Modified && !LoseModifications()) return;
  const QString title = side == sdLeft ? "Open File - Left Side" : "Open File - Right Side";
  const std::string name = AskFileName(title, Document.Sides[side].FileName, false);
  // An empty name means no file was chosen, and the present one stays loaded.
  if (!name.empty()) OpenFile(side, name);
}

void TViewerForm::OpenFile(TSide side, const std::string& name) {
  Document.Sides[side].FileName = name;
  Reload();
}

void TViewerForm::OpenWithChoice(const QString& caption) {
  // Has to come first, because the remembered line of the current side is passed to the tool
  // below.
  RememberPosition();
  const std::string tool = OpenWithToolName(FromQString(caption));
  const TSide side = CurrentSide;
  UpdateStatus();
  // An unmodified file keeps this answer, so the tool starts without a question and nothing is
  // reloaded. Cancel stops before the launch, and only Yes reloads afterwards.
  int answer = mrNo;
  if (Document.Sides[side].Modified) answer = SaveModified(side, false);
  if (answer == mrCancel) return;
  LaunchApplication(tool, Document.Sides[side].FileName, "",
                    side == sdLeft ? RememberedLeft : RememberedRight);
  if (answer == mrYes) {
    Reload();
    RestorePosition();
  }
}

void TViewerForm::RulesCommand() {
  // The hook is tested first because calling an empty one would fail. Rules are applied only when
  // the dialog returns true.
  if (RulesDialog() && RulesDialog()(*this)) ApplyNewRules();
}

void TViewerForm::ApplyNewRules() {
  Document.Comparison.Rules.Assign(CurrentSession.TextRules);
  const std::string& name = CurrentSession.TextRules.Name;
  // Only a rule set already in the list is updated; an unlisted name is not added. The value is
  // the folder rules, a semicolon, then the text rules.
  if (RulesList.IndexOfName(name) >= 0)
    RulesList.SetValue(name, CurrentSession.FolderRules.SaveToString() + ";" +
                                 CurrentSession.TextRules.SaveToString());
  UpdateStatus();
  // The rules are assigned and stored by now, so refusing skips only the reload and keeps the
  // edits on screen.
  if (Document.AnyModified() &&
      MessageDlg("Apply new rules and lose modifications?", mkConfirmation, mbYes | mbNo) != mrYes)
    return;
  RememberPosition();
  Reload();
  RestorePosition();
}

void TViewerForm::OptionsCommand() {
  if (OptionsDialog() && OptionsDialog()(*this)) ListBox->viewport()->update();
}

void TViewerForm::ComparisonInfoCommand() {
  // Five row kinds become four counts, with minor and major differences added together: 3 minor
  // and 4 different rows show as 7.
  const std::array<int, 5> counts = Document.ShownKindCounts();
  const TComparisonCounts shown{counts[skMatch], counts[skMinor] + counts[skDifferent],
                                counts[skLeftOnly], counts[skRightOnly]};
  TComparisonInfo dialog(shown, this);
  dialog.exec();
}

void TViewerForm::SetDisplayMode(TDisplayMode mode) {
  Document.DisplayMode = mode;
  ShowAllAct->setChecked(mode == dmShowAll);
  JustChangesAct->setChecked(mode == dmJustChanges);
  JustMajorChangesAct->setChecked(mode == dmJustMajorChanges);
  // The position is saved before the rebuild, which starts from item 0, and restored once the new
  // list exists.
  RememberPosition();
  SetBusyCursor(true);
  BuildDisplayList(0);
  SetBusyCursor(false);
  RestorePosition();
}

void TViewerForm::ToggleWhitespace() {
  ShowWhitespace = WhitespaceAct->isChecked();
  ListBox->viewport()->update();
}

void TViewerForm::ScrollHorizontally(int columns) {
  int offset = HorizontalOffset + columns;
  if (offset < 0) offset = 0;
  const int limit = MaxScrollOffset();
  // Scrolling right stops at the limit but does not jump back when already past it: with limit 80
  // and offset 100, a step of 10 stays at 100. Scrolling left is bounded only by 0.
  if (columns > 0 && offset > limit) offset = std::max(limit, HorizontalOffset);
  // The maximum has to grow first, since setValue would cut the offset down to the old one.
  if (offset > ScrollBar->maximum()) ScrollBar->setMaximum(offset);
  ScrollBar->setValue(offset);
  HorizontalOffset = offset;
  ListBox->viewport()->update();
}

void TViewerForm::MoveDivider(int pixels) {
  const int half = ListBox->viewport()->width() / 2;
  // Keeps the divider at least 8 pixels from either edge: in a viewport 800 wide the offset stays
  // within -392 to 392.
  DividerOffset = std::clamp(DividerOffset + pixels, -half + 8, half - 8);
  ListBox->viewport()->update();
  Header->update();
}

void TViewerForm::SetCurrentSide(TSide side) {
  CurrentSide = side;
  Header->update();
}

void TViewerForm::CheckFilesChanged() {
  // Shared by all viewers. The message box runs its own event loop, which could lead back here and
  // ask a second time.
  static bool checking = false;
  if (checking || !isVisible()) return;
  checking = true;
  const bool changed = Document.TakeChangedFileTimes();
  try {
    if (changed &&
        MessageDlg("File(s) changed on disk.  Reload?", mkConfirmation, mbYes | mbNo) == mrYes)
      Refresh();
  } catch (const EDuovexError& e) {
    // A failed reload is reported here, so execution goes on to clear the flag below.
    MessageDlg(e.what(), mkError, mbOK);
  }
  checking = false;
}

void TViewerForm::DropFiles(const std::vector<std::string>& names, TSide side) {
  UpdateStatus();
  bool taken = false;
  for (size_t i = 0; i < names.size() && i < 2; ++i) {
    // The first name goes to the side it was dropped on and the second to the other; further names
    // are ignored. Refusing the second still loads the first.
    const TSide target = i == 0 ? side : OtherSide(side);
    if (Document.Sides[target].Modified && !LoseModifications()) break;
    Document.Sides[target].FileName = names[i];
    taken = true;
  }
  if (taken) Reload();
}

TSide TViewerForm::SideOfPoint(const QPoint& globalPos) const {
  for (const QWidget* w :
       {static_cast<const QWidget*>(Header), static_cast<const QWidget*>(ListBox)}) {
    const QPoint local = w->mapFromGlobal(globalPos);
    if (w->rect().contains(local)) {
      const int split = w->width() / 2;
      return local.x() < split ? sdLeft : sdRight;
    }
  }
  // A point outside both the header and the list counts as the current side.
  return CurrentSide;
}

void TViewerForm::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the drop only if the drag was accepted here. Whether the URLs are local files is
  // checked in dropEvent.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TViewerForm::dropEvent(QDropEvent* event) {
  std::vector<std::string> names;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  if (names.empty()) return;
  event->acceptProposedAction();
  // The event position is relative to the form, while SideOfPoint expects global coordinates.
  const TSide side = SideOfPoint(mapToGlobal(event->position().toPoint()));
  // An exception must not escape into Qt's event delivery, so a failed load is shown as a message.
  try {
    DropFiles(names, side);
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), mkError, mbOK);
  }
}

bool TViewerForm::ListKeyPress(QKeyEvent* event) {
  // Other modifiers, such as the keypad one, are dropped so that keypad arrows match the tests
  // below as well.
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = event->key();
  // Half the viewport in columns, less 4 so that some text stays in view: 800 pixels at 8 per
  // character give 50 - 4 = 46.
  const int step = (ListBox->viewport()->width() / 2) / CharWidth() - 4;
  if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::NoModifier) {
    SetCurrentSide(key == Qt::Key_Left ? sdLeft : sdRight);
  } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::ControlModifier) {
    ScrollHorizontally(key == Qt::Key_Left ? -step : step);
  } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::AltModifier) {
    MoveDivider(key == Qt::Key_Left ? -100 : 100);
  } else if ((key == Qt::Key_C || key == Qt::Key_Insert) && mods == Qt::ControlModifier) {
    CopyToClipboard();
  } else if (key == Qt::Key_Menu && mods == Qt::ShiftModifier) {
    // Without a focused item the menu opens at the first row. It appears 10 pixels inside the half
    // of the current side.
    const int item = std::max(0, FocusedItem());
    const QRect r = ListBox->visualRect(Items->index(item));
    const int divider = ListBox->viewport()->width() / 2 + DividerOffset;
    const int x = CurrentSide == sdLeft ? 10 : divider + 10;
    UpdateCommands();
    FunctionsPopup->popup(ListBox->viewport()->mapToGlobal(QPoint(x, r.center().y())));
  } else if (key == Qt::Key_Escape) {
    reject();
  } else if (key == Qt::Key_Space && mods == Qt::NoModifier) {
    LinkCommand();
  } else {
    // Keys not handled here, such as Up and Down, go on to the list view.
    return false;
  }
  return true;
}

void TViewerForm::ListMousePress(QMouseEvent* event) {
  TItemViewRows rows(ListBox);
  int pressed = -1, side = CurrentSide;
  // Fills in the pressed row and side through its arguments; a row still at -1 means none was hit,
  // and nothing changes.
  SelectOnPress(rows, event->position().toPoint(), pressed, side);
  if (pressed < 0) return;
  // NoUpdate keeps the selection that SelectOnPress has just settled.
  ListBox->selectionModel()->setCurrentIndex(Items->index(pressed), QItemSelectionModel::NoUpdate);
  SetCurrentSide(side == sdLeft ? sdLeft : sdRight);
}

void TViewerForm::ListContextMenu(const QPoint& pos) {
  UpdateCommands();
  FunctionsPopup->popup(ListBox->viewport()->mapToGlobal(pos));
}

bool TViewerForm::eventFilter(QObject* watched, QEvent* event) {
  try {
    if (watched == ListBox && event->type() == QEvent::KeyPress)
      return ListKeyPress(static_cast<QKeyEvent*>(event));
    // Accepting the override makes Qt send the copy key as an ordinary key press, which
    // ListKeyPress handles, rather than trigger a shortcut.
    if (watched == ListBox && event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
      }
    }
    // Keys arrive at the list itself but mouse events at its viewport, so everything below
    // concerns the viewport only.
    if (watched != ListBox->viewport()) return QDialog::eventFilter(watched, event);
    const int divider = ListBox->viewport()->width() / 2 + DividerOffset;
    if (event->type() == QEvent::MouseMove) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int x = static_cast<int>(mouse->position().x());
      if (DividerDragging) {
        // Measured from the press and not from the previous move, so no error builds up: pressed
        // at 420 with offset 20, a pointer at 450 gives 50.
        DividerOffset = DragStartOffset + (x - DragStartX);
        ListBox->viewport()->update();
        Header->update();
        return true;
      }
      if (std::abs(x - divider) <= 2)
        ListBox->viewport()->setCursor(Qt::SplitHCursor);
      else
        ListBox->viewport()->unsetCursor();
    } else if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int x = static_cast<int>(mouse->position().x());
      // The grip is 5 pixels wide, 2 on either side of the divider. Returning true keeps the list
      // from selecting a row when a drag starts.
      if (mouse->button() == Qt::LeftButton && std::abs(x - divider) <= 2) {
        DividerDragging = true;
        DragStartX = x;
        DragStartOffset = DividerOffset;
        return true;
      }
      if (mouse->button() == Qt::RightButton) {
        ListMousePress(mouse);
        return true;
      }
      // The event is not consumed, so after the side is set the list view still makes its own
      // selection.
      SetCurrentSide(x > ListBox->viewport()->width() / 2 ? sdRight : sdLeft);
    } else if (event->type() == QEvent::MouseButtonRelease && DividerDragging) {
      DividerDragging = false;
      return true;
    }
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), mkError, mbOK);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace duovex
