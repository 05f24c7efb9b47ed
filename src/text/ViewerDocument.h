#pragma once
// TViewerDocument: the file viewer's model, apart from any window. It owns the two sides and their
// alignment, the display items the current display mode shows (and where sections start), the
// row marks the edits set, the link between a left and a right line, the find state, and writing
// the sides back. Navigation answers with the item to go to; the window moves there and shows
// the messages.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Side.h"
#include "text/SideWriter.h"
#include "text/TextComparison.h"
#include "text/ViewerSide.h"

namespace duovex {

// Which rows the viewer shows: all, all but matches, or just the rows that differ in more than
// minor ways.
enum TDisplayMode : uint8_t { dmShowAll = 0, dmJustChanges = 1, dmJustMajorChanges = 2 };

// One shown row; SectionStart where a run of matching or of differing rows begins.
struct TViewerItem {
  int Row = 0;
  bool SectionStart = false;
};

class TViewerDocument {
 public:
  // Loading: each side's file into its stream (see LoadSide), the form header noted, both
  // attached to the comparison. Release empties the rows and items and drops the streams.
  void LoadSides();
  void ReleaseSides();
  // Aligns the sides (Comparison.Rules set by the caller). A stopped alignment leaves both sides
  // not editable; the result is Comparison.Synchronize's.
  int Synchronize();

  // The display items of DisplayMode, counting the differing sections. More than 2000 rows show
  // the platform's progress window; a cancel there stops the list short (ListComplete false) and
  // leaves the sides not editable.
  void BuildDisplayList();
  static bool RowShown(TSyncKind kind, TDisplayMode mode);
  int ItemCount() const { return static_cast<int>(Items.size()); }
  int ItemRow(int item) const { return Items[static_cast<size_t>(item)].Row; }
  bool ItemStartsSection(int item) const { return Items[static_cast<size_t>(item)].SectionStart; }
  // The line number on side of a row or item, 0 for none.
  int LineOfRow(int row, TSide side) const;
  int LineOfItem(int item, TSide side) const { return LineOfRow(ItemRow(item), side); }

  // Navigation from the focused item (-1 for none): the item to go to, or -1 when there is none.
  int NextDifference(int focused) const;
  int PreviousDifference(int focused) const;
  // The items of the differing section around item; false for a matching row or no item.
  bool SectionAround(int item, int& first, int& last) const;
  // The item showing line on side, -1 for none.
  int FindLine(int line, TSide side) const;
  // The first item after focused with text in either line (A-Z folded unless matchCase; a line
  // is searched in its first 1023 characters then), -1 for none. No wrap to the top.
  int FindText(int focused, const std::string& text, bool matchCase);
  // The item to restore a position to: the first with the left line, else the first with the
  // right line, -1 for neither.
  int ItemOfLines(int leftLine, int rightLine) const;
  // The first item whose line on side is line or later, -1 for none.
  int FirstItemFromLine(int line, TSide side) const;

  // Edits. Marks are set only while a side is editable.
  bool AnyEditable() const { return Sides.Left().Editable || Sides.Right().Editable; }
  void MarkItems(const std::vector<int>& items, int mark);
  bool AnyMarked(const std::vector<int>& items) const;
  bool AnyDifferent(const std::vector<int>& items) const;
  // A side is modified while any row carries a mark that changes it.
  bool SideModified(TSide side) const;
  void UpdateModified();
  bool AnyModified() const { return SideModified(sdLeft) || SideModified(sdRight); }

  // Linking: the row of side at item becomes that side's link (or stops being it, or nothing for
  // a row without a line there). True once both sides have a link.
  bool ToggleLink(int item, TSide side);
  // Realigns so that the linked lines share a row; the links are cleared whatever happens, and a
  // stopped realignment leaves the sides not editable. Comparison.LinkLines's result.
  int LinkLinkedRows();
  void ClearLinks() { LinkRow.Left() = LinkRow.Right() = -1; }

  // The rows of the shown items by kind (indexed by TSyncKind).
  std::array<int, 5> ShownKindCounts() const;
  // The clipboard text of items: choice 1 the left lines, 2 the right ones, 3 both (tabs made
  // spaces, the two joined by a tab); each line ends in CR LF; at most 65527 characters.
  std::string ClipboardText(const std::vector<int>& items, int choice);

  // Saving side into target: its backup first when makeBackup (any answer but mrYes stops
  // there, and is returned), then its text as the marks say. Saved turns true once writing
  // begins; written tells how it went. mrYes when the writing was reached.
  int SaveSide(TSide side, const std::string& target, bool makeBackup, TSideWriteResult& written);
  // A side whose file time on disk differs from the one loaded takes the new time; true for any.
  bool TakeChangedFileTimes();

  TBySide<TViewerSide> Sides;
  TBySide<bool> FormHeader;  // a form file was read with a resource header
  TTextComparison Comparison;
  bool NoEdit = false;
  std::string MergeOutput;
  bool Saved = false;
  TDisplayMode DisplayMode = dmShowAll;
  std::vector<TViewerItem> Items;
  int Sections = 0;
  bool ListComplete = false;  // the last BuildDisplayList went through every row
  TBySide<int> LinkRow{{-1, -1}};
  std::string FindString;
  bool FindMatchCase = false;
};

}  // namespace duovex
