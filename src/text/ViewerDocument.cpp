#include "text/ViewerDocument.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/CancelRequested.h"
#include "platform/DosTime.h"
#include "platform/FormConverter.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"
#include "platform/TextCase.h"
#include "text/SaveBackup.h"

namespace duovex {

namespace {

std::string Upper(const char* text, size_t limit) {
  std::string result;
  for (const char* p = text; *p && result.size() < limit; ++p) result += AsciiUpperChar(*p);
  return result;
}

}  // namespace

void TViewerDocument::LoadSides() {
  for (TSide side : BothSides) {
    LoadSide(Sides[side], NoEdit);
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
  Comparison.AttachLeft(Sides.Left().Stream.get());
  Comparison.AttachRight(Sides.Right().Stream.get());
}

void TViewerDocument::ReleaseSides() {
  Items.clear();
  Comparison.ClearRows();
  Comparison.AttachLeft(nullptr);
  Comparison.AttachRight(nullptr);
  Sides.Left().Stream.reset();
  Sides.Right().Stream.reset();
}

int TViewerDocument::Synchronize() {
  const int result = Comparison.Synchronize();
  if (result == -1) Sides.Left().Editable = Sides.Right().Editable = false;
  return result;
}

bool TViewerDocument::RowShown(TSyncKind kind, TDisplayMode mode) {
  if (mode == dmJustChanges) return kind != skMatch;
  if (mode == dmJustMajorChanges)
    return kind == skDifferent || kind == skLeftOnly || kind == skRightOnly;
  return true;
}

void TViewerDocument::BuildDisplayList() {
  const int count = Comparison.RowCount();
  TProgressWindow* progress = count > 2000 ? Platform().Progress : nullptr;
  if (progress) {
    CancelRequested = false;
    progress->SetCaption("Formatting Text for Display...");
    progress->SetItem("0% complete");
    progress->Show();
  }
  // Built apart and put in place at the end: a list painted while the progress lets messages
  // run still shows the items it was given.
  std::vector<TViewerItem> items;
  items.reserve(static_cast<size_t>(count));
  int sections = 0;
  bool previousMatch = true;
  int shownPercent = -1;
  bool complete = true;
  for (int row = 0; row < count; ++row) {
    const TSyncKind kind = Comparison.RowKind(row);
    const bool match = kind == skMatch;
    const bool start = match != previousMatch;
    if (start && !match) ++sections;
    previousMatch = match;
    if (RowShown(kind, DisplayMode)) items.push_back({row, start});
    if (progress) {
      // The text changes a hundred times; messages run whenever it does.
      const int percent = static_cast<int>((row + 1) * 100LL / count);
      if (percent != shownPercent) {
        shownPercent = percent;
        progress->SetItem(std::to_string(percent) + "% complete");
        ProcessMessages();
      }
      if (CancelRequested) {
        Sides.Left().Editable = Sides.Right().Editable = false;
        complete = false;
        break;
      }
    }
  }
  if (progress) progress->Hide();
  Items = std::move(items);
  Sections = sections;
  ListComplete = complete;
}

int TViewerDocument::LineOfRow(int row, TSide side) const {
  return side == sdLeft ? Comparison.LeftLineNumber(row) : Comparison.RightLineNumber(row);
}

int TViewerDocument::NextDifference(int focused) const {
  for (int i = focused + 1; i < ItemCount(); ++i)
    if (ItemStartsSection(i) && Comparison.RowKind(ItemRow(i)) != skMatch) return i;
  return -1;
}

int TViewerDocument::PreviousDifference(int focused) const {
  int i = std::max(0, focused);
  if (ItemCount() == 0) i = -1;
  while (i > 0 && !ItemStartsSection(i)) --i;
  for (;;) {
    --i;
    if (i < 0) return -1;
    while (i > 0 && !ItemStartsSection(i)) --i;
    if (Comparison.RowKind(ItemRow(i)) != skMatch) return i;
  }
}

bool TViewerDocument::SectionAround(int item, int& first, int& last) const {
  if (item < 0 || item >= ItemCount() || Comparison.RowKind(ItemRow(item)) == skMatch) return false;
  first = item;
  while (first > 0 && !ItemStartsSection(first)) --first;
  last = item;
  while (last + 1 < ItemCount() && !ItemStartsSection(last + 1)) ++last;
  return true;
}

int TViewerDocument::FindLine(int line, TSide side) const {
  int lo = 0, hi = ItemCount() - 1, found = -1;
  while (lo <= hi && found < 0) {
    const int mid = (lo + hi) / 2;
    const int n = LineOfItem(mid, side);
    if (n == 0) {
      // Items without a line on this side break the order: search what is left item by item.
      for (int i = lo; i <= hi && found < 0; ++i)
        if (LineOfItem(i, side) == line) found = i;
      break;
    }
    if (n == line)
      found = mid;
    else if (n < line)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return found;
}

int TViewerDocument::FindText(int focused, const std::string& text, bool matchCase) {
  const std::string wanted = matchCase ? text : Upper(text.c_str(), std::string::npos);
  auto contains = [&](const char* line) {
    if (!line) return false;
    if (matchCase) return std::strstr(line, wanted.c_str()) != nullptr;
    return Upper(line, 1023).find(wanted) != std::string::npos;
  };
  for (int i = focused + 1; i < ItemCount(); ++i) {
    const int row = ItemRow(i);
    if (contains(Comparison.LeftText(row)) || contains(Comparison.RightText(row))) return i;
  }
  return -1;
}

int TViewerDocument::ItemOfLines(int leftLine, int rightLine) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (LineOfItem(i, sdLeft) == leftLine) return i;
  for (int i = 0; i < ItemCount(); ++i)
    if (LineOfItem(i, sdRight) == rightLine) return i;
  return -1;
}

int TViewerDocument::FirstItemFromLine(int line, TSide side) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (LineOfItem(i, side) >= line) return i;
  return -1;
}

void TViewerDocument::MarkItems(const std::vector<int>& items, int mark) {
  if (!AnyEditable()) return;
  for (int item : items) Comparison.SetRowMark(ItemRow(item), static_cast<TRowMark>(mark));
}

bool TViewerDocument::AnyMarked(const std::vector<int>& items) const {
  for (int item : items)
    if (item < ItemCount() && Comparison.RowMark(ItemRow(item)) != rmNone) return true;
  return false;
}

bool TViewerDocument::AnyDifferent(const std::vector<int>& items) const {
  for (int item : items)
    if (Comparison.RowKind(ItemRow(item)) != skMatch) return true;
  return false;
}

bool TViewerDocument::SideModified(TSide side) const {
  for (int row = 0; row < Comparison.RowCount(); ++row) {
    const int mark = Comparison.RowMark(row);
    if (side == sdLeft && (mark == rmCopyLeft || mark == rmDeleteLeft)) return true;
    if (side == sdRight && (mark == rmCopyRight || mark == rmDeleteRight)) return true;
  }
  return false;
}

void TViewerDocument::UpdateModified() {
  for (TSide side : BothSides) Sides[side].Modified = SideModified(side);
}

bool TViewerDocument::ToggleLink(int item, TSide side) {
  const int row = ItemRow(item);
  int& link = LinkRow[side];
  link = (link == row || LineOfRow(row, side) == 0) ? -1 : row;
  return LinkRow.Left() >= 0 && LinkRow.Right() >= 0;
}

int TViewerDocument::LinkLinkedRows() {
  TScopeExit clear([this] { ClearLinks(); });
  const int result = Comparison.LinkLines(LinkRow.Left(), LinkRow.Right());
  if (result == -1) Sides.Left().Editable = Sides.Right().Editable = false;
  return result;
}

std::array<int, 5> TViewerDocument::ShownKindCounts() const {
  std::array<int, 5> counts{};
  for (int i = 0; i < ItemCount(); ++i) ++counts[Comparison.RowKind(ItemRow(i))];
  return counts;
}

std::string TViewerDocument::ClipboardText(const std::vector<int>& items, int choice) {
  constexpr size_t limit = 65527;
  std::string text;
  auto untabbed = [](const char* line) {
    std::string s = line ? line : "";
    for (char& c : s)
      if (c == '\t') c = ' ';
    return s;
  };
  for (int item : items) {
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
  Saved = true;
  written = WriteViewerSide(Comparison, side, target, Sides[side].IsFormFile, FormHeader[side]);
  return mrYes;
}

bool TViewerDocument::TakeChangedFileTimes() {
  bool changed = false;
  for (TSide side : BothSides) {
    if (Sides[side].FileName.empty()) continue;
    const uint32_t time = FileDosTime(Sides[side].FileName);
    if (time != 0 && time != Sides[side].FileTime) {
      Sides[side].FileTime = time;
      changed = true;
    }
  }
  return changed;
}

}  // namespace duovex
