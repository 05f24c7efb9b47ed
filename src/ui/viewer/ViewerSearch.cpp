/*
 * Moves the list to a difference, a line or a text match. The jumps share one path: the document
 * is asked for an item index, a negative answer brings up a message, and any other goes to
 * GoToItem. The dialog commands only gather input and then call GoToLine or FindText. The search
 * text and its case setting live in the document, which is how FindAgain can repeat a search
 * without the dialog.
 */
#include "ui/viewer/ViewerSearch.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>

#include "platform/Platform.h"
#include "platform/qt/QtText.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerDialogs.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

void TViewerSearch::NextDifference() {
  const int item = Form.Document.Items().NextDifference(Form.Display.FocusedItem());
  if (item < 0) {
    MessageDlg("Next difference not found", mkWarning, mbOK);
    return;
  }
  // DiffSelectStyle affects only jumps between differences; GoToLine and FindText pass false.
  Form.Display.GoToItem(item, Form.Options.DiffSelectStyle == 0);
}

void TViewerSearch::PreviousDifference() {
  const int item = Form.Document.Items().PreviousDifference(Form.Display.FocusedItem());
  if (item < 0) {
    MessageDlg("Previous difference not found", mkWarning, mbOK);
    return;
  }
  Form.Display.GoToItem(item, Form.Options.DiffSelectStyle == 0);
}

void TViewerSearch::SelectSection(int item) {
  int first, last;
  // first and last are uninitialised until SectionAround succeeds, so they must not be read before
  // this test.
  if (!Form.Document.Items().SectionAround(item, first, last)) return;
  QItemSelection selection(Form.Items->index(first), Form.Items->index(last));
  // Selecting through the selection model does not move the focus, so that is set separately. With
  // a section of items 5 to 8 and item 6 given, all four are selected and 6 has the focus.
  Form.ListBox->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  Form.Display.SetFocusedItem(item);
  Form.Display.UpdateCommands();
}

bool TViewerSearch::GoToLine(int line, TSide side) {
  const int found = Form.Document.Items().FindLine(line, side);
  if (found < 0) {
    MessageDlg("Line number not found", mkWarning, mbOK);
    return false;
  }
  Form.Display.GoToItem(found, false);
  return true;
}

void TViewerSearch::GoToLineCommand() {
  TGoToLine dialog(&Form);
  if (dialog.exec() != QDialog::Accepted) return;
  GoToLine(dialog.LineNumber(), dialog.Side());
}

void TViewerSearch::FindCommand() {
  TFindDialog dialog(&Form);
  dialog.FindEdit->setText(ToQString(Form.Document.FindString()));
  dialog.MatchCase->setChecked(Form.Document.FindMatchCase());
  if (dialog.exec() != QDialog::Accepted) return;
  // Stored before searching, so FindAgain repeats this text even when the first search finds
  // nothing.
  Form.Document.SetFind(FromQString(dialog.FindEdit->text()), dialog.MatchCase->isChecked());
  FindText(Form.Document.FindString(), Form.Document.FindMatchCase());
}

void TViewerSearch::FindAgain() {
  // Without an earlier search text the dialog opens instead, and FindCommand runs the search
  // itself.
  if (Form.Document.FindString().empty()) {
    FindCommand();
    return;
  }
  FindText(Form.Document.FindString(), Form.Document.FindMatchCase());
}

bool TViewerSearch::FindText(const std::string& text, bool matchCase) {
  const int found = Form.Document.FindText(Form.Display.FocusedItem(), text, matchCase);
  if (found < 0) {
    MessageDlg("Match not found", mkInformation, mbOK);
    return false;
  }
  Form.Display.GoToItem(found, false);
  return true;
}

}  // namespace duovex
