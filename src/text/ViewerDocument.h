#pragma once
// TViewerDocument: the file viewer's model, apart from any window. It owns the two sides and their
// alignment, the display items the current display mode shows (and where sections start), the
// row marks the edits set, the link between a left and a right line, the find state, and writing
// the sides back. Its state changes only through its commands; the window reads it through the
// queries. Navigation answers with the item to go to; the window moves there and shows the
// messages.
#include <array>
#include <string>
#include <vector>

#include "platform/Side.h"
#include "text/RulesObject.h"
#include "text/SideWriter.h"
#include "text/TextComparison.h"
#include "text/ViewerItems.h"
#include "text/ViewerSide.h"

namespace duovex {

class TViewerDocument {
 public:
  TViewerDocument() = default;
  TViewerDocument(const TViewerDocument&) = delete;
  TViewerDocument& operator=(const TViewerDocument&) = delete;

  // A new viewing: the two files (empty for none), the file that saving writes to instead of a
  // side's own (empty for none) and whether edits are refused. Nothing is saved yet; nothing is
  // loaded until LoadSides.
  void Begin(const std::string& left, const std::string& right, const std::string& mergeOutput,
             bool noEdit);
  // The file of side from now on; the next LoadSides reads it, detecting its encoding.
  void SetFileName(TSide side, const std::string& name);
  // The encoding the next LoadSides reads side's file in, in place of the one detected.
  void RequestEncoding(TSide side, const TTextEncoding& encoding);
  // The rules the next alignment uses.
  void SetRules(const TRulesObject& rules);
  // Called as the alignment goes; see TTextComparison::OnProgress.
  void SetProgressHandler(TSyncProgressEvent handler);

  // Loading: each side's file into its stream (see LoadSide), the form header noted, both
  // attached to the comparison. Release empties the rows and items and drops the streams.
  void LoadSides();
  void ReleaseSides();
  // Aligns the sides under the rules set. A stopped alignment leaves both sides not editable;
  // the result is TTextComparison::Synchronize's.
  int Synchronize();

  // The display items of the display mode (see TViewerItemList::Build); a list stopped short
  // leaves the sides not editable.
  void SetDisplayMode(TDisplayMode mode) { Mode = mode; }
  void BuildDisplayList();
  // Empties the display items until the next BuildDisplayList.
  void ClearItems() { ItemList.Clear(); }

  // Edits. Marks are set only while a side is editable; each side's Modified follows its marks.
  // Each call that changes a mark is one step of the undo history; a new step drops the redo
  // steps. Loading, aligning and linking start the history afresh.
  void MarkItems(const std::vector<int>& items, TRowMark mark);
  // The last step taken back (or the last taken back done again): the first row it changed, -1
  // when there was none.
  int UndoLastEdit();
  int RedoEdit();
  bool CanUndo() const { return !UndoSteps.empty(); }
  bool CanRedo() const { return !RedoSteps.empty(); }

  // Linking: the row of side at item becomes that side's link (or stops being it, or nothing for
  // a row without a line there). True once both sides have a link.
  bool ToggleLink(int item, TSide side);
  // Realigns so that the linked lines share a row; the links are cleared whatever happens, and a
  // stopped realignment leaves the sides not editable. TTextComparison::LinkLines's result.
  int LinkLinkedRows();
  void ClearLinks() { Links.Left() = Links.Right() = -1; }

  // The text the find commands look for, and whether its case must match.
  void SetFind(const std::string& text, bool matchCase);
  // The first item after focused with text in either line (A-Z folded unless matchCase; a line
  // is searched in its first 1023 characters then), -1 for none. No wrap to the top.
  int FindText(int focused, const std::string& text, bool matchCase);
  // The clipboard text of items: choice 1 the left lines, 2 the right ones, 3 both (tabs made
  // spaces, the two joined by a tab); each line ends in CR LF; at most 65527 characters.
  std::string ClipboardText(const std::vector<int>& items, int choice);

  // Saving side into target: its backup first when makeBackup (any answer but mrYes stops
  // there, and is returned), then its text as the marks say. Saved turns true once writing
  // begins; written tells how it went. mrYes when the writing was reached.
  int SaveSide(TSide side, const std::string& target, bool makeBackup, TSideWriteResult& written);
  // A side whose file time on disk differs from the one loaded takes the new time; true for any.
  bool TakeChangedFileTimes();

  // Queries.
  const TViewerSide& Side(TSide side) const { return Sides[side]; }
  const TTextComparison& Comparison() const { return Pair; }
  // The comparison, for reading line texts (which loads them into its caches): the painter and
  // the reports read lines through it and change nothing else.
  TTextComparison& LineSource() { return Pair; }
  const TViewerItemList& Items() const { return ItemList; }
  TDisplayMode DisplayMode() const { return Mode; }
  const std::string& MergeOutput() const { return MergeTarget; }
  bool Saved() const { return WroteFile; }
  int LinkRow(TSide side) const { return Links[side]; }  // -1 for none
  const std::string& FindString() const { return FindWhat; }
  bool FindMatchCase() const { return FindCase; }
  // The line number on side of a row, 0 for none.
  int LineOfRow(int row, TSide side) const;
  bool AnyEditable() const { return Sides.Left().Editable || Sides.Right().Editable; }
  // A side is modified while any row carries a mark that changes it.
  bool AnyModified() const { return Sides.Left().Modified || Sides.Right().Modified; }

 private:
  void StopEditing() { Sides.Left().Editable = Sides.Right().Editable = false; }
  // Each side's Modified flag from the marks, after the rows or their marks changed.
  void NoteMarks();
  bool SideModified(TSide side) const;
  // One row's mark before and after an edit step.
  struct TMarkChange {
    int Row;
    TRowMark Before, After;
  };
  using TEditStep = std::vector<TMarkChange>;
  void ForgetEdits();
  int ApplyStep(const TEditStep& step, bool undo);

  TBySide<TViewerSide> Sides;
  TBySide<bool> FormHeader;  // a form file was read with a resource header
  TTextComparison Pair;
  TViewerItemList ItemList{Pair};
  bool NoEdit = false;
  std::string MergeTarget;
  bool WroteFile = false;
  TDisplayMode Mode = dmShowAll;
  TBySide<int> Links{{-1, -1}};
  std::string FindWhat;
  bool FindCase = false;
  std::vector<TEditStep> UndoSteps, RedoSteps;
};

}  // namespace duovex
