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
#include "platform/DosTime.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/TextCase.h"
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
  const int count = ItemCount();
  for (int i = FocusedItem() + 1; i < count; ++i) {
    if (ItemStartsSection(i) && Comparison.RowKind(ItemRow(i)) != skMatch) {
      GoToItem(i, DiffSelectStyle == 0);
      return;
    }
  }
  MessageDlg("Next difference not found", MsgKind::Warning, mbOK);
}

void TViewerForm::PreviousDifference() {
  int i = std::max(0, FocusedItem());
  if (ItemCount() == 0) i = -1;
  while (i > 0 && !ItemStartsSection(i)) --i;
  for (;;) {
    --i;
    if (i < 0) {
      MessageDlg("Previous difference not found", MsgKind::Warning, mbOK);
      return;
    }
    while (i > 0 && !ItemStartsSection(i)) --i;
    if (Comparison.RowKind(ItemRow(i)) != skMatch) {
      GoToItem(i, DiffSelectStyle == 0);
      return;
    }
  }
}

void TViewerForm::SelectSection(int item) {
  if (item < 0 || item >= ItemCount() || Comparison.RowKind(ItemRow(item)) == skMatch) return;
  int first = item;
  while (first > 0 && !ItemStartsSection(first)) --first;
  int last = item;
  while (last + 1 < ItemCount() && !ItemStartsSection(last + 1)) ++last;
  QItemSelection selection(Items->index(first), Items->index(last));
  ListBox->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  ListBox->selectionModel()->setCurrentIndex(Items->index(item), QItemSelectionModel::NoUpdate);
  UpdateCommands();
}

bool TViewerForm::GoToLine(int line, int side) {
  auto lineOf = [&](int item) {
    const int row = ItemRow(item);
    return side == 1 ? Comparison.LeftLineNumber(row) : Comparison.RightLineNumber(row);
  };
  int lo = 0, hi = ItemCount() - 1, found = -1;
  while (lo <= hi && found < 0) {
    const int mid = (lo + hi) / 2;
    const int n = lineOf(mid);
    if (n == 0) {
      // Items without a line on this side break the order: search what is left item by item.
      for (int i = lo; i <= hi && found < 0; ++i)
        if (lineOf(i) == line) found = i;
      break;
    }
    if (n == line)
      found = mid;
    else if (n < line)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  if (found < 0) {
    MessageDlg("Line number not found", MsgKind::Warning, mbOK);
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
  dialog.FindEdit->setText(ToQString(FindString));
  dialog.MatchCase->setChecked(FindMatchCase);
  if (dialog.exec() != QDialog::Accepted) return;
  FindString = FromQString(dialog.FindEdit->text());
  FindMatchCase = dialog.MatchCase->isChecked();
  FindText(FindString, FindMatchCase);
}

void TViewerForm::FindAgain() {
  if (FindString.empty()) {
    FindCommand();
    return;
  }
  FindText(FindString, FindMatchCase);
}

namespace {

std::string Upper(const char* text, size_t limit) {
  std::string result;
  for (const char* p = text; *p && result.size() < limit; ++p) result += AsciiUpperChar(*p);
  return result;
}

}  // namespace

bool TViewerForm::FindText(const std::string& text, bool matchCase) {
  const std::string wanted = matchCase ? text : Upper(text.c_str(), std::string::npos);
  auto contains = [&](const char* line) {
    if (!line) return false;
    if (matchCase) return std::strstr(line, wanted.c_str()) != nullptr;
    return Upper(line, 1023).find(wanted) != std::string::npos;
  };
  for (int i = FocusedItem() + 1; i < ItemCount(); ++i) {
    const int row = ItemRow(i);
    if (contains(Comparison.LeftText(row)) || contains(Comparison.RightText(row))) {
      GoToItem(i, false);
      return true;
    }
  }
  MessageDlg("Match not found", MsgKind::Information, mbOK);
  return false;
}

void TViewerForm::Edit(int mark) {
  const bool editable = Sides[1].Editable || Sides[2].Editable;
  for (int item : SelectedItems()) {
    if (editable) Comparison.SetRowMark(ItemRow(item), mark);
    SetSelected(item, false);
  }
  UpdateStatus();
  UpdateCommands();
  ListBox->viewport()->update();
}

void TViewerForm::LinkCommand() {
  const int item = FocusedItem();
  if (item < 0 || item >= ItemCount()) return;
  const int row = ItemRow(item);
  int& link = CurrentSide == 1 ? LinkLeftRow : LinkRightRow;
  const int line =
      CurrentSide == 1 ? Comparison.LeftLineNumber(row) : Comparison.RightLineNumber(row);
  link = (link == row || line == 0) ? -1 : row;
  ListBox->viewport()->update();
  if (LinkLeftRow < 0 || LinkRightRow < 0) return;

  const int linkedLine = CurrentSide == 1 ? Comparison.LeftLineNumber(LinkLeftRow)
                                          : Comparison.RightLineNumber(LinkRightRow);
  RememberPosition();
  const int distance = RememberedDistance;
  SyncProgress->Cancelled = false;
  int result;
  try {
    result = Comparison.LinkLines(LinkLeftRow, LinkRightRow);
  } catch (...) {
    SyncProgress->hide();
    LinkLeftRow = LinkRightRow = -1;
    throw;
  }
  SyncProgress->hide();
  if (result == -1) Sides[1].Editable = Sides[2].Editable = false;
  LinkLeftRow = LinkRightRow = -1;
  MaxLineWidth = std::max(MaxLineWidth, Comparison.MaxLineLength);
  BuildDisplayList(TopItem());
  UpdateStatus();
  for (int i = 0; i < ItemCount(); ++i) {
    const int r = ItemRow(i);
    const int n = CurrentSide == 1 ? Comparison.LeftLineNumber(r) : Comparison.RightLineNumber(r);
    if (n >= linkedLine) {
      ListBox->selectionModel()->setCurrentIndex(Items->index(i), QItemSelectionModel::NoUpdate);
      SetTopItem(i - distance);
      UpdateLinePanels();
      break;
    }
  }
}

int TViewerForm::ClipboardChoice() {
  TClipboardDlg dialog(this);
  dialog.exec();
  return dialog.Choice;
}

void TViewerForm::CopyToClipboard() {
  const std::vector<int> selected = SelectedItems();
  bool differs = false;
  for (int item : selected)
    if (Comparison.RowKind(ItemRow(item)) != skMatch) differs = true;
  const int choice = differs ? ClipboardChoice() : 1;
  if (choice == 0) return;
  constexpr size_t kLimit = 65527;
  std::string text;
  auto untabbed = [](const char* line) {
    std::string s = line ? line : "";
    for (char& c : s)
      if (c == '\t') c = ' ';
    return s;
  };
  for (int item : selected) {
    const int row = ItemRow(item);
    const char* left = Comparison.LeftText(row);
    std::string piece;
    bool appended = false;
    if (choice == 1 && left) {
      piece = left;
      appended = true;
    } else if (choice == 2) {
      if (const char* right = Comparison.RightText(row)) {
        piece = right;
        appended = true;
      }
    } else if (choice == 3) {
      piece = untabbed(Comparison.LeftText(row)) + '\t' + untabbed(Comparison.RightText(row));
      appended = true;
    }
    if (appended) piece += "\r\n";
    text += piece;
    if (text.size() >= kLimit) {
      text.resize(kLimit);
      break;
    }
  }
  Platform().ClipboardText->SetText(text);
}

bool TViewerForm::LoseModifications() {
  return MessageDlg("Lose modifications?", MsgKind::Confirmation, mbYes | mbNo) == mrYes;
}

void TViewerForm::Refresh() {
  UpdateStatus();
  RememberPosition();
  if (AnySideModified() && !LoseModifications()) return;
  Reload();
  RestorePosition();
}

void TViewerForm::OpenFileCommand() {
  const int side = CurrentSide;
  UpdateStatus();
  if (Sides[side].Modified && !LoseModifications()) return;
  const QString title = side == 1 ? "Open File - Left Side" : "Open File - Right Side";
  const std::string name = AskFileName(title, Sides[side].FileName, false);
  if (!name.empty()) OpenFile(side, name);
}

void TViewerForm::OpenFile(int side, const std::string& name) {
  Sides[side].FileName = name;
  Reload();
}

void TViewerForm::OpenWithChoice(const QString& caption) {
  RememberPosition();
  const std::string tool = OpenWithToolName(FromQString(caption));
  const int side = CurrentSide;
  UpdateStatus();
  int answer = mrNo;
  if (Sides[side].Modified) answer = SaveModified(side, false);
  if (answer == mrCancel) return;
  LaunchApplication(tool, Sides[side].FileName, "", side == 1 ? RememberedLeft : RememberedRight);
  if (answer == mrYes) {
    Reload();
    RestorePosition();
  }
}

void TViewerForm::RulesCommand() {
  if (RulesDialog() && RulesDialog()(*this)) ApplyNewRules();
}

void TViewerForm::ApplyNewRules() {
  Comparison.Rules.Assign(CurrentSession.TextRules);
  const std::string& name = CurrentSession.TextRules.Name;
  if (RulesList.IndexOfName(name) >= 0)
    RulesList.SetValue(name, CurrentSession.FolderRules.SaveToString() + ";" +
                                 CurrentSession.TextRules.SaveToString());
  UpdateStatus();
  if (AnySideModified() && MessageDlg("Apply new rules and lose modifications?",
                                      MsgKind::Confirmation, mbYes | mbNo) != mrYes)
    return;
  RememberPosition();
  Reload();
  RestorePosition();
}

void TViewerForm::OptionsCommand() {
  if (OptionsDialog() && OptionsDialog()(*this)) ListBox->viewport()->update();
}

void TViewerForm::ComparisonInfoCommand() {
  int counts[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < ItemCount(); ++i) ++counts[Comparison.RowKind(ItemRow(i))];
  const TComparisonCounts shown{counts[skMatch], counts[skMinor] + counts[skDifferent],
                                counts[skLeftOnly], counts[skRightOnly]};
  TComparisonInfo dialog(shown, this);
  dialog.exec();
}

void TViewerForm::SetDisplayMode(TDisplayMode mode) {
  DisplayMode = mode;
  ShowAllAct->setChecked(mode == dmShowAll);
  JustChangesAct->setChecked(mode == dmJustChanges);
  JustMajorChangesAct->setChecked(mode == dmJustMajorChanges);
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
  if (columns > 0 && offset > limit) offset = std::max(limit, HorizontalOffset);
  if (offset > ScrollBar->maximum()) ScrollBar->setMaximum(offset);
  ScrollBar->setValue(offset);
  HorizontalOffset = offset;
  ListBox->viewport()->update();
}

void TViewerForm::MoveDivider(int pixels) {
  const int half = ListBox->viewport()->width() / 2;
  DividerOffset = std::clamp(DividerOffset + pixels, -half + 8, half - 8);
  ListBox->viewport()->update();
  Header->update();
}

void TViewerForm::SetCurrentSide(int side) {
  CurrentSide = side;
  Header->update();
}

void TViewerForm::CheckFilesChanged() {
  static bool checking = false;
  if (checking || !isVisible()) return;
  checking = true;
  bool changed = false;
  for (int side = 1; side <= 2; ++side) {
    if (Sides[side].FileName.empty()) continue;
    const uint32_t time = FileDosTime(Sides[side].FileName);
    if (time != 0 && time != Sides[side].FileTime) {
      Sides[side].FileTime = time;
      changed = true;
    }
  }
  try {
    if (changed && MessageDlg("File(s) changed on disk.  Reload?", MsgKind::Confirmation,
                              mbYes | mbNo) == mrYes)
      Refresh();
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), MsgKind::Error, mbOK);
  }
  checking = false;
}

void TViewerForm::DropFiles(const std::vector<std::string>& names, int side) {
  UpdateStatus();
  bool taken = false;
  for (size_t i = 0; i < names.size() && i < 2; ++i) {
    const int target = i == 0 ? side : 3 - side;
    if (Sides[target].Modified && !LoseModifications()) break;
    Sides[target].FileName = names[i];
    taken = true;
  }
  if (taken) Reload();
}

int TViewerForm::SideOfPoint(const QPoint& globalPos) const {
  for (const QWidget* w :
       {static_cast<const QWidget*>(Header), static_cast<const QWidget*>(ListBox)}) {
    const QPoint local = w->mapFromGlobal(globalPos);
    if (w->rect().contains(local)) {
      const int split = w->width() / 2;
      return local.x() < split ? 1 : 2;
    }
  }
  return CurrentSide;
}

void TViewerForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TViewerForm::dropEvent(QDropEvent* event) {
  std::vector<std::string> names;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  if (names.empty()) return;
  event->acceptProposedAction();
  const int side = SideOfPoint(mapToGlobal(event->position().toPoint()));
  try {
    DropFiles(names, side);
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), MsgKind::Error, mbOK);
  }
}

bool TViewerForm::ListKeyPress(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = event->key();
  const int step = (ListBox->viewport()->width() / 2) / CharWidth() - 4;
  if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::NoModifier) {
    SetCurrentSide(key == Qt::Key_Left ? 1 : 2);
  } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::ControlModifier) {
    ScrollHorizontally(key == Qt::Key_Left ? -step : step);
  } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::AltModifier) {
    MoveDivider(key == Qt::Key_Left ? -100 : 100);
  } else if ((key == Qt::Key_C || key == Qt::Key_Insert) && mods == Qt::ControlModifier) {
    CopyToClipboard();
  } else if (key == Qt::Key_Menu && mods == Qt::ShiftModifier) {
    const int item = std::max(0, FocusedItem());
    const QRect r = ListBox->visualRect(Items->index(item));
    const int divider = ListBox->viewport()->width() / 2 + DividerOffset;
    const int x = CurrentSide == 1 ? 10 : divider + 10;
    UpdateCommands();
    FunctionsPopup->popup(ListBox->viewport()->mapToGlobal(QPoint(x, r.center().y())));
  } else if (key == Qt::Key_Escape) {
    reject();
  } else if (key == Qt::Key_Space && mods == Qt::NoModifier) {
    LinkCommand();
  } else {
    return false;
  }
  return true;
}

void TViewerForm::ListMousePress(QMouseEvent* event) {
  ItemViewRows rows(ListBox);
  int pressed = -1, side = CurrentSide;
  SelectOnPress(rows, event->position().toPoint(), pressed, side);
  if (pressed < 0) return;
  ListBox->selectionModel()->setCurrentIndex(Items->index(pressed), QItemSelectionModel::NoUpdate);
  SetCurrentSide(side);
}

void TViewerForm::ListContextMenu(const QPoint& pos) {
  UpdateCommands();
  FunctionsPopup->popup(ListBox->viewport()->mapToGlobal(pos));
}

bool TViewerForm::eventFilter(QObject* watched, QEvent* event) {
  try {
    if (watched == ListBox && event->type() == QEvent::KeyPress)
      return ListKeyPress(static_cast<QKeyEvent*>(event));
    if (watched == ListBox && event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
      }
    }
    if (watched != ListBox->viewport()) return QDialog::eventFilter(watched, event);
    const int divider = ListBox->viewport()->width() / 2 + DividerOffset;
    if (event->type() == QEvent::MouseMove) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int x = static_cast<int>(mouse->position().x());
      if (DividerDragging) {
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
      SetCurrentSide(x > ListBox->viewport()->width() / 2 ? 2 : 1);
    } else if (event->type() == QEvent::MouseButtonRelease && DividerDragging) {
      DividerDragging = false;
      return true;
    }
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), MsgKind::Error, mbOK);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace duovex
