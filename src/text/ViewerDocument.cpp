/*
 * Keeps the state of a two-sided file view: each side's file is loaded into a stream, both streams
 * are attached to one comparison, and the rows of that comparison are then marked, linked,
 * searched, copied and saved. An edit here is a mark on a row, and the undo steps hold row numbers
 * with the marks before and after, so they hold good for one alignment only. Commands that take
 * items turn them into rows through the display list, which is why LoadSides, Synchronize and
 * BuildDisplayList come first, in that order.
 */
#include "text/ViewerDocument.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/DosTime.h"
#include "platform/FormConverter.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"
#include "platform/TextCase.h"
#include "text/SaveBackup.h"

namespace duovex {

namespace {

// The first limit bytes of text, a-z in upper case.
std::string Upper(std::string_view text, size_t limit) {
  // A limit of npos keeps the whole text, since substr cuts the length to what is there.
  std::string result(text.substr(0, limit));
  for (char& c : result) c = AsciiUpperChar(c);
  return result;
}

}  // namespace

void TViewerDocument::Begin(const std::string& left, const std::string& right,
                            const std::string& mergeOutput, bool noEdit) {
  Sides.Left().FileName = left;
  Sides.Right().FileName = right;
  Sides.Left().RequestedEncoding.reset();
  Sides.Right().RequestedEncoding.reset();
  MergeTarget = mergeOutput;
  NoEdit = noEdit;
  WroteFile = false;
}

void TViewerDocument::SetFileName(TSide side, const std::string& name) {
  Sides[side].FileName = name;
  // A requested encoding belongs to the file named before; kept, it would be applied to the new
  // one.
  Sides[side].RequestedEncoding.reset();
}

void TViewerDocument::RequestEncoding(TSide side, const TTextEncoding& encoding) {
  Sides[side].RequestedEncoding = encoding;
}

void TViewerDocument::SetRules(const TRulesObject& rules) {
  Pair.Rules.Assign(rules);
}

void TViewerDocument::SetProgressHandler(TSyncProgressEvent handler) {
  Pair.OnProgress = std::move(handler);
}

void TViewerDocument::SetFind(const std::string& text, bool matchCase) {
  FindWhat = text;
  FindCase = matchCase;
}

void TViewerDocument::LoadSides() {
  for (TSide side : BothSides) {
    LoadSide(Sides[side], NoEdit);
    // Cleared first, so that a side that is no form, has no stream or cannot be opened again keeps
    // no flag from an earlier load.
    FormHeader[side] = false;
    if (Sides[side].IsFormFile && Sides[side].Stream) {
      // Saving writes the form back in the layout it was read in.
      FILE* f = fopen(Sides[side].FileName.c_str(), "rb");
      if (f) {
        char head[64];
        size_t n = fread(head, 1, sizeof head, f);
        fclose(f);
        FormHeader[side] = HasFormResourceHeader(std::string_view(head, n));
      }
    }
  }
  // The comparison gets bare pointers while Sides keeps ownership; a side without a stream is
  // attached as null.
  Pair.AttachLeft(Sides.Left().Stream.get());
  Pair.AttachRight(Sides.Right().Stream.get());
}

void TViewerDocument::ReleaseSides() {
  ItemList.Clear();
  Pair.ClearRows();
  // Detached before the streams are reset, or the comparison would be left pointing at destroyed
  // ones.
  Pair.AttachLeft(nullptr);
  Pair.AttachRight(nullptr);
  Sides.Left().Stream.reset();
  Sides.Right().Stream.reset();
  ForgetEdits();
  NoteMarks();
}

int TViewerDocument::Synchronize() {
  // The steps name rows of the old alignment; replayed after a new one they would mark other
  // lines.
  ForgetEdits();
  const int result = Pair.Synchronize();
  if (result == -1) StopEditing();
  NoteMarks();
  return result;
}

void TViewerDocument::BuildDisplayList() {
  if (!ItemList.Build(Mode)) StopEditing();
}

int TViewerDocument::LineOfRow(int row, TSide side) const {
  return side == sdLeft ? Pair.LeftLineNumber(row) : Pair.RightLineNumber(row);
}

int TViewerDocument::FindText(int focused, const std::string& text, bool matchCase) {
  const std::string wanted = matchCase ? text : Upper(text, std::string::npos);
  auto contains = [&](std::string_view line) {
    // Null data means the row has no line on this side, unlike an empty line, which has data and
    // length 0.
    if (!line.data()) return false;
    if (matchCase) return line.find(wanted) != std::string_view::npos;
    return Upper(line, 1023).find(wanted) != std::string::npos;
  };
  // The focused item itself is skipped, so repeating a find moves on; a focus of -1 starts at item
  // 0.
  for (int i = focused + 1; i < ItemList.Count(); ++i) {
    const int row = ItemList.Row(i);
    if (contains(Pair.LeftText(row)) || contains(Pair.RightText(row))) return i;
  }
  return -1;
}

void TViewerDocument::MarkItems(const std::vector<int>& items, TRowMark mark) {
  if (!AnyEditable()) return;
  TEditStep step;
  for (int item : items) {
    const int row = ItemList.Row(item);
    const TRowMark before = Pair.RowMark(row);
    Pair.SetRowMark(row, mark);
    // The mark is read back after setting, so the step records what the row really holds. Marking
    // three rows of which one already has the mark gives a step of two changes, and none at all
    // adds no step.
    if (Pair.RowMark(row) != before) step.push_back({row, before, Pair.RowMark(row)});
  }
  if (!step.empty()) {
    UndoSteps.push_back(std::move(step));
    RedoSteps.clear();
  }
  NoteMarks();
}

int TViewerDocument::ApplyStep(const TEditStep& step, bool undo) {
  for (const TMarkChange& change : step)
    Pair.SetRowMark(change.Row, undo ? change.Before : change.After);
  NoteMarks();
  // The result is a row of the comparison, not an item of the display list.
  return step.empty() ? -1 : step.front().Row;
}

int TViewerDocument::UndoLastEdit() {
  if (UndoSteps.empty() || !AnyEditable()) return -1;
  // The step changes stacks before it is applied; the reference to its new place stays valid
  // because ApplyStep leaves both stacks alone.
  RedoSteps.push_back(std::move(UndoSteps.back()));
  UndoSteps.pop_back();
  return ApplyStep(RedoSteps.back(), true);
}

int TViewerDocument::RedoEdit() {
  if (RedoSteps.empty() || !AnyEditable()) return -1;
  UndoSteps.push_back(std::move(RedoSteps.back()));
  RedoSteps.pop_back();
  return ApplyStep(UndoSteps.back(), false);
}

void TViewerDocument::ForgetEdits() {
  UndoSteps.clear();
  RedoSteps.clear();
}

bool TViewerDocument::SideModified(TSide side) const {
  // The rows of a run share their mark.
  for (int row = 0; row < Pair.RowCount();) {
    const TLineControl::TRowsFrom rows = Pair.Rows.From(row);
    const auto mark = static_cast<TRowMark>(rows.Row.Mark);
    if (side == sdLeft && (mark == rmCopyLeft || mark == rmDeleteLeft)) return true;
    if (side == sdRight && (mark == rmCopyRight || mark == rmDeleteRight)) return true;
    // Skips to the end of the run, so 500 rows sharing a mark cost one look.
    row += rows.Count;
  }
  return false;
}

void TViewerDocument::NoteMarks() {
  for (TSide side : BothSides) Sides[side].Modified = SideModified(side);
}

bool TViewerDocument::ToggleLink(int item, TSide side) {
  const int row = ItemList.Row(item);
  int& link = Links[side];
  // The link is kept as a row rather than an item, so rebuilding the display list in another mode
  // does not shift it.
  link = (link == row || LineOfRow(row, side) == 0) ? -1 : row;
  return Links.Left() >= 0 && Links.Right() >= 0;
}

int TViewerDocument::LinkLinkedRows() {
  // Runs on leaving the method, after LinkLines has read both links. The caller must have set
  // both, as a true result from ToggleLink tells; nothing here checks for -1.
  TScopeExit clear([this] { ClearLinks(); });
  ForgetEdits();
  const int result = Pair.LinkLines(Links.Left(), Links.Right());
  if (result == -1) StopEditing();
  NoteMarks();
  return result;
}

std::string TViewerDocument::ClipboardText(const std::vector<int>& items, int choice) {
  constexpr size_t limit = 65527;
  std::string text;
  auto untabbed = [](std::string_view line) {
    std::string s(line);
    for (char& c : s)
      if (c == '\t') c = ' ';
    return s;
  };
  for (int item : items) {
    const int row = ItemList.Row(item);
    const std::string_view left = Pair.LeftText(row);
    std::string piece;
    // Tells an empty line from a missing one: the first still adds its CR LF, the second adds
    // nothing.
    bool appended = false;
    if (choice == 1 && left.data()) {
      piece = left;
      appended = true;
    } else if (choice == 2) {
      if (const std::string_view right = Pair.RightText(row); right.data()) {
        piece = right;
        appended = true;
      }
    } else if (choice == 3) {
      // Both sides give a piece for each row, a missing line being empty. Tabs inside the lines
      // become spaces, so the one tab left separates the two.
      piece = untabbed(Pair.LeftText(row)) + '\t' + untabbed(Pair.RightText(row));
      appended = true;
    }
    if (appended) piece += "\r\n";
    text += piece;
    // The limit counts bytes, line ends included: with 65520 bytes gathered, a line of 10 and its
    // CR LF make 65532, and the last 5 are cut off.
    if (text.size() >= limit) {
      text.resize(limit);
      break;
    }
  }
  return text;
}

int TViewerDocument::SaveSide(TSide side, const std::string& target, bool makeBackup,
                              TSideWriteResult& written) {
  if (makeBackup) {
    const int answer = KeepBackupBeforeSave(target);
    if (answer != mrYes) return answer;
  }
  // Set before the writing, so Saved is true even when written reports a failure; a save stopped
  // at the backup leaves it as it was.
  WroteFile = true;
  written = WriteViewerSide(Pair, side, target, Sides[side].IsFormFile, FormHeader[side],
                            Sides[side].Encoding);
  return mrYes;
}

bool TViewerDocument::TakeChangedFileTimes() {
  bool changed = false;
  for (TSide side : BothSides) {
    if (Sides[side].FileName.empty()) continue;
    const uint32_t time = FileDosTime(Sides[side].FileName);
    // A time of 0 is passed over and the stored time stays. Taking over a new time makes each
    // change count once, and the loop goes on to the other side so that both are brought up to
    // date in one call.
    if (time != 0 && time != Sides[side].FileTime) {
      Sides[side].FileTime = time;
      changed = true;
    }
  }
  return changed;
}

}  // namespace duovex
