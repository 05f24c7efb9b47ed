// The file viewer's command controller: loading and aligning, edits, linking, the clipboard,
// files, rules and options, display modes and dropped files.
#include "ui/viewer/ViewerCommands.h"

#include <QAction>

#include "core/Globals.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "text/TextEncoding.h"
#include "tools/LaunchApplication.h"
#include "tools/OpenWithMenu.h"
#include "ui/main/ComparisonInfo.h"
#include "ui/viewer/SyncProgress.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerDialogs.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

// The order matters: the display list can be built only from a finished alignment, and the status
// is refreshed last, once the new list stands.
void TViewerCommands::LoadSides() {
  Form.Document.LoadSides();
  Form.UpdateTitle();
  SynchronizeForDisplay();
  Form.Display.UpdateStatus();
}

void TViewerCommands::Reload() {
  SetBusyCursor(true);
  // The old pair is let go before the new one is read, so the list shows no rows of a document
  // that is being replaced.
  ReleaseSides();
  {
    // The guard brings the normal cursor back even when loading throws, and its block ends before
    // the header is repainted with the file names.
    TScopeExit idle([] { SetBusyCursor(false); });
    LoadSides();
  }
  Form.Header->update();
}

void TViewerCommands::SynchronizeForDisplay() {
  Form.Document.SetRules(CurrentSession.TextRules);
  // A Cancelled left over from an earlier run would be handed on by ProgressHandler and stop this
  // alignment at its first report, so the flag and both strips are cleared first.
  Form.SyncProgress->Cancelled = false;
  Form.SyncProgress->Strips[0] = Form.SyncProgress->Strips[1] = TSyncProgress::TStrip();
  {
    // Hides the progress window on every way out, exceptions included; for a short pair it was
    // never shown and hiding it changes nothing.
    TScopeExit hide([this] { Form.SyncProgress->hide(); });
    Form.Document.Synchronize();
  }
  Form.Layout.SetMaxLineWidth(Form.Document.Comparison().MaxLineLength);
  Form.Display.BuildDisplayList(0);
}

// Reports the state of a running alignment and passes the user's wish to stop back through cancel.
// Below 500 lines in total it returns without touching cancel: 200 + 299 does nothing, 250 + 250
// goes on to the window.
void TViewerCommands::ProgressHandler(int leftCount, int rightCount, int lastLeft, int lastRight,
                                      int searchLeft, int searchRight, int currentMatch,
                                      bool& cancel) {
  if (leftCount + rightCount < 500) return;
  Form.SyncProgress->SetCount(sdLeft, leftCount);
  Form.SyncProgress->SetCount(sdRight, rightCount);
  Form.SyncProgress->SetLast(sdLeft, lastLeft);
  Form.SyncProgress->SetLast(sdRight, lastRight);
  Form.SyncProgress->SetSearch(sdLeft, searchLeft);
  Form.SyncProgress->SetSearch(sdRight, searchRight);
  Form.SyncProgress->SetCurrentMatch(currentMatch);
  Form.SyncProgress->RepaintChanged();
  // Done at the first report that gets this far. Modality has to be set before show, since Qt does
  // not apply it to a window already visible; show returns at once, where exec would hold up the
  // alignment.
  if (!Form.SyncProgress->isVisible()) {
    SetBusyCursor(false);
    Form.SyncProgress->setModal(true);
    Form.SyncProgress->show();
  }
  // The alignment keeps the event loop waiting, so a click on Cancel is handled only here.
  // Cancelled is read afterwards, so that a click just handled counts at once.
  ProcessMessages();
  cancel = Form.SyncProgress->Cancelled;
}

// The document is emptied first because the list model takes its new row count from the document
// when it is reset.
void TViewerCommands::ReleaseSides() {
  Form.Document.ReleaseSides();
  Form.Items->Reset();
}

void TViewerCommands::Edit(TRowMark mark) {
  // The selection is copied before anything changes, as the loop below takes items out of it one
  // by one. UpdateCommands comes after the loop and so sees the selection already cleared.
  const std::vector<int> selected = Form.Display.SelectedItems();
  Form.Document.MarkItems(selected, mark);
  for (int item : selected) Form.Display.SetSelected(item, false);
  Form.Display.UpdateStatus();
  Form.Display.UpdateCommands();
  Form.ListBox->viewport()->update();
}

void TViewerCommands::DeleteOnCurrentSide() {
  const TSide side = Form.Layout.CurrentSide();
  if (!Form.Document.Side(side).Editable) return;
  Edit(side == sdLeft ? rmDeleteLeft : rmDeleteRight);
}

namespace {

// Redraws after an undo or redo and goes to the first item at or after the given row, since a
// display mode may leave that very row out. With items on rows 3, 7 and 12, row 5 leads to the
// item on row 7. A negative row, or one past the last item, leaves the view where it is.
void ShowEditedRow(TViewerForm& form, int row) {
  form.Display.UpdateStatus();
  form.Display.UpdateCommands();
  form.ListBox->viewport()->update();
  if (row < 0) return;
  for (int item = 0; item < form.Display.ItemCount(); ++item)
    if (form.Display.ItemRow(item) >= row) {
      form.Display.GoToItem(item, true);
      return;
    }
}

}  // namespace

void TViewerCommands::UndoLastEdit() {
  ShowEditedRow(Form, Form.Document.UndoLastEdit());
}

void TViewerCommands::RedoEdit() {
  ShowEditedRow(Form, Form.Document.RedoEdit());
}

// Toggles the link mark on the focused item for the current side. Unless ToggleLink returns true a
// repaint is enough; otherwise the rows are aligned anew and the view is put back around the
// linked line.
void TViewerCommands::LinkCommand() {
  const int item = Form.Display.FocusedItem();
  if (item < 0 || item >= Form.Display.ItemCount()) return;
  const bool linked = Form.Document.ToggleLink(item, Form.Layout.CurrentSide());
  Form.ListBox->viewport()->update();
  if (!linked) return;

  // The line number is taken before the rows are linked, because aligning and rebuilding renumber
  // both rows and items while a line of the file keeps its number.
  const int linkedLine = Form.Document.LineOfRow(Form.Document.LinkRow(Form.Layout.CurrentSide()),
                                                 Form.Layout.CurrentSide());
  Form.Display.RememberPosition();
  const int distance = Form.Display.RememberedDistance();
  Form.SyncProgress->Cancelled = false;
  {
    TScopeExit hide([this] { Form.SyncProgress->hide(); });
    Form.Document.LinkLinkedRows();
  }
  Form.Layout.WidenLines(Form.Document.Comparison().MaxLineLength);
  Form.Display.BuildDisplayList(Form.Display.TopItem());
  Form.Display.UpdateStatus();
  const int i = Form.Document.Items().FirstItemFromLine(linkedLine, Form.Layout.CurrentSide());
  if (i >= 0) {
    Form.Display.SetFocusedItem(i);
    // Puts the linked line as far below the top as the remembered distance: item 40 with a
    // distance of 12 makes item 28 the top one.
    Form.Display.SetTopItem(i - distance);
    Form.Display.UpdateLinePanels();
  }
}

int TViewerCommands::ClipboardChoice() {
  TClipboardDlg dialog(&Form);
  dialog.exec();
  return dialog.Choice;
}

void TViewerCommands::CopyToClipboard() {
  const std::vector<int> selected = Form.Display.SelectedItems();
  // The user is asked for a side only when the selection holds a differing item; otherwise choice
  // 1, the left text, is taken.
  const int choice = Form.Document.Items().AnyDifferent(selected) ? ClipboardChoice() : 1;
  if (choice == 0) return;
  Platform().ClipboardText->SetText(Form.Document.ClipboardText(selected, choice));
}

// Any answer but Yes, closing the box included, counts as a refusal.
bool TViewerCommands::LoseModifications() {
  return MessageDlg("Lose modifications?", mkConfirmation, mbYes | mbNo) == mrYes;
}

void TViewerCommands::Refresh() {
  Form.Display.UpdateStatus();
  // The position has to be remembered before Reload, which empties the list, and is restored once
  // the new list is built.
  Form.Display.RememberPosition();
  if (Form.Document.AnyModified() && !LoseModifications()) return;
  Reload();
  Form.Display.RestorePosition();
}

void TViewerCommands::OpenFileCommand() {
  const TSide side = Form.Layout.CurrentSide();
  Form.Display.UpdateStatus();
  if (Form.Document.Side(side).Modified && !LoseModifications()) return;
  const QString title =
      side == sdLeft ? TTr::tr("Open File - Left Side") : TTr::tr("Open File - Right Side");
  const std::string name = Form.AskFileName(title, Form.Document.Side(side).FileName, false);
  if (!name.empty()) OpenFile(side, name);
}

void TViewerCommands::ReopenWithEncoding() {
  const TSide side = Form.Layout.CurrentSide();
  if (Form.Document.Side(side).FileName.empty()) return;
  const QString title = side == sdLeft ? TTr::tr("Reopen with Encoding - Left Side")
                                       : TTr::tr("Reopen with Encoding - Right Side");
  const std::string name = Form.AskEncoding(title, Form.Document.Side(side).Encoding.Label());
  if (name.empty()) return;
  TTextEncoding encoding;
  // The name is checked before the question about modifications, so a mistyped one ends here with
  // the edits and the remembered position untouched.
  if (!ParseEncodingName(name, encoding)) {
    MessageDlg("Unknown encoding: " + name, mkError, mbOK);
    return;
  }
  Form.Display.UpdateStatus();
  if (Form.Document.Side(side).Modified && !LoseModifications()) return;
  Form.Display.RememberPosition();
  // The request goes to the document ahead of Reload, because that is what reads the files again.
  Form.Document.RequestEncoding(side, encoding);
  Reload();
  Form.Display.RestorePosition();
}

void TViewerCommands::OpenFile(TSide side, const std::string& name) {
  Form.Document.SetFileName(side, name);
  Reload();
}

void TViewerCommands::OpenWithChoice(const QString& caption) {
  Form.Display.RememberPosition();
  const std::string tool = OpenWithToolName(FromQString(caption));
  const TSide side = Form.Layout.CurrentSide();
  Form.Display.UpdateStatus();
  // Starting from mrNo lets an unmodified side go straight to the tool. Cancel stops before the
  // launch, No opens the file as it is on disk, and only Yes reloads the pair afterwards.
  int answer = mrNo;
  if (Form.Document.Side(side).Modified) answer = Form.Saving.SaveModified(side, false);
  if (answer == mrCancel) return;
  LaunchApplication(tool, Form.Document.Side(side).FileName, "", Form.Display.RememberedLine(side));
  if (answer == mrYes) {
    Reload();
    Form.Display.RestorePosition();
  }
}

void TViewerCommands::RulesCommand() {
  // Without a dialog set the command does nothing; the new rules are applied only when the dialog
  // returns true.
  if (TViewerForm::RulesDialog() && TViewerForm::RulesDialog()(Form)) ApplyNewRules();
}

void TViewerCommands::ApplyNewRules() {
  Form.Document.SetRules(CurrentSession.TextRules);
  const std::string& name = CurrentSession.TextRules.Name;
  // Only a name already in the rules list is updated. Its value is the folder rules, a semicolon,
  // then the text rules, so both parts must be written together.
  if (RulesList.IndexOfName(name) >= 0)
    RulesList.SetValue(name, CurrentSession.FolderRules.SaveToString() + ";" +
                                 CurrentSession.TextRules.SaveToString());
  Form.Display.UpdateStatus();
  // A refusal skips only the new alignment: the document and the rules list have the new rules by
  // now, and the next Reload aligns by them.
  if (Form.Document.AnyModified() &&
      MessageDlg("Apply new rules and lose modifications?", mkConfirmation, mbYes | mbNo) != mrYes)
    return;
  Form.Display.RememberPosition();
  Reload();
  Form.Display.RestorePosition();
}

void TViewerCommands::OptionsCommand() {
  if (TViewerForm::OptionsDialog() && TViewerForm::OptionsDialog()(Form))
    Form.ListBox->viewport()->update();
}

void TViewerCommands::ComparisonInfoCommand() {
  const std::array<int, 5> counts = Form.Document.Items().KindCounts();
  // Minor and full differences are shown as one figure: 3 minor and 4 different give 7.
  const TComparisonCounts shown{counts[skMatch], counts[skMinor] + counts[skDifferent],
                                counts[skLeftOnly], counts[skRightOnly]};
  TComparisonInfo dialog(shown, &Form);
  dialog.exec();
}

void TViewerCommands::SetDisplayMode(TDisplayMode mode) {
  Form.Document.SetDisplayMode(mode);
  Form.Actions.ShowDisplayMode(mode);
  // Remembered before the list is rebuilt, since another mode can show other rows and give the
  // same line a new item number.
  Form.Display.RememberPosition();
  SetBusyCursor(true);
  Form.Display.BuildDisplayList(0);
  SetBusyCursor(false);
  Form.Display.RestorePosition();
}

void TViewerCommands::ToggleWhitespace() {
  Form.Layout.SetShowWhitespace(Form.Actions.WhitespaceAct->isChecked());
  Form.ListBox->viewport()->update();
}

// The first file goes to the side it was dropped on, the second to the other side, and further
// ones are ignored: two files dropped on the right become right, then left. A refusal ends the
// loop, but a file already set is still loaded. One Reload at the end serves both.
void TViewerCommands::DropFiles(const std::vector<std::string>& names, TSide side) {
  Form.Display.UpdateStatus();
  bool taken = false;
  for (size_t i = 0; i < names.size() && i < 2; ++i) {
    const TSide target = i == 0 ? side : OtherSide(side);
    if (Form.Document.Side(target).Modified && !LoseModifications()) break;
    Form.Document.SetFileName(target, names[i]);
    taken = true;
  }
  if (taken) Reload();
}

}  // namespace duovex
