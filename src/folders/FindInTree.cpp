#include "folders/FindInTree.h"

#include <vector>

#include "folders/CompareRow.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/FolderListing.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"

namespace duovex {

bool FileNameMatches(const std::string& text, const std::string& name) {
  if (text.empty()) return false;
  if (text.find_first_of("*?") != std::string::npos) return MaskMatches(text, name);
  if (text.size() > name.size()) return false;
  for (size_t start = 0; start + text.size() <= name.size(); ++start)
    if (SameTextIgnoringCase(name.substr(start, text.size()), text)) return true;
  return false;
}

namespace {

// The names of a pair: what finds its row again once its folder is listed anew.
struct TPairNames {
  std::string Left, Right;
};

TPairNames NamesOf(const TEntry* left, const TEntry* right) {
  return {left ? left->Name : std::string(), right ? right->Name : std::string()};
}

bool Matches(const std::string& text, const TEntry* left, const TEntry* right) {
  return (left && FileNameMatches(text, left->Name)) ||
         (right && FileNameMatches(text, right->Name));
}

TFolder* AsFolder(TEntry* entry) {
  return entry && entry->IsFolder() ? static_cast<TFolder*>(entry) : nullptr;
}

bool ThroughLink(const TEntry* left, const TEntry* right) {
  return (left && left->Link) || (right && right->Link);
}

// Where a match lies: a shown row, or a closed folder row and the names down from it.
struct TMatch {
  TEntryCompare* Row = nullptr;
  TFolderCompare* Closed = nullptr;
  std::vector<TPairNames> Path;
};

// One walk in the list's order. Matches before `after` count only as the wrap-around match.
class TSearch {
 public:
  TSearch(const std::string& text, const TEntryCompare* after) : Text(text), After(after) {}

  // False when cancelled.
  bool Rows(TFolderCompare& folder) {
    for (const auto& child : folder.Children) {
      if (Done()) return true;
      TEntryCompare& row = *child;
      if (!row.IsFolderRow()) {
        // Taken before the row searched from is passed: it is found again only by wrapping round.
        if (row.DisplayIndex >= 0 && Matches(Text, row.Left, row.Right)) Take({&row, nullptr, {}});
        if (&row == After) Passed = true;
        continue;
      }
      if (&row == After) Passed = true;  // what the folder holds comes after it
      auto& sub = static_cast<TFolderCompare&>(row);
      if (sub.Expanded) {
        if (!Rows(sub)) return false;
      } else if (!ThroughLink(row.Left, row.Right)) {
        std::vector<TPairNames> path;
        if (!Entries(sub, AsFolder(row.Left), AsFolder(row.Right), path)) return false;
      }
    }
    return true;
  }

  bool Done() const { return Found.Row || Found.Closed; }
  TMatch Result() const { return Done() ? Found : Wrapped; }

 private:
  void Take(TMatch match) {
    if (Passed || !After)
      Found = std::move(match);
    else if (!Wrapped.Row && !Wrapped.Closed)
      Wrapped = std::move(match);
  }

  // The entries of a closed folder row's folders, listed when they were not.
  bool Entries(TFolderCompare& closed, TFolder* left, TFolder* right,
               std::vector<TPairNames>& path) {
    ProcessMessages();
    if (CancelRequested) return false;
    if ((left && !left->Loaded) || (right && !right->Loaded)) {
      if (TProgressWindow* progress = Platform().Progress) {
        progress->SetItem(RelativePath(left ? *left : *right));
        progress->Show();
      }
      LoadChildrenOfBoth(left && !left->Loaded ? left : nullptr,
                         right && !right->Loaded ? right : nullptr);
    }
    bool ok = true;
    PairChildren(left, right, [&](TEntry* l, TEntry* r) {
      if (Done()) return true;
      path.push_back(NamesOf(l, r));
      if ((l && l->IsFolder()) || (r && r->IsFolder())) {
        if (!ThroughLink(l, r) && !Entries(closed, AsFolder(l), AsFolder(r), path)) ok = false;
      } else if (Matches(Text, l, r)) {
        Take({nullptr, &closed, path});
      }
      path.pop_back();
      return !ok || Done();
    });
    return ok;
  }

  const std::string& Text;
  const TEntryCompare* After;
  bool Passed = false;
  TMatch Found;
  TMatch Wrapped;
};

TEntryCompare* ChildNamed(TFolderCompare& folder, const TPairNames& names) {
  for (const auto& child : folder.Children)
    if (NamesOf(child->Left, child->Right).Left == names.Left &&
        NamesOf(child->Left, child->Right).Right == names.Right)
      return child.get();
  return nullptr;
}

// Opens the folders from the closed row down the path; the row of the match, or null when the
// listing no longer holds it.
TEntryCompare* OpenPath(TTreeCompare& tree, TFolderCompare& closed,
                        const std::vector<TPairNames>& path) {
  TFolderCompare* folder = &closed;
  for (size_t i = 0; i < path.size(); ++i) {
    if (!folder->Expanded) tree.ExpandRow(*folder);
    TEntryCompare* row = ChildNamed(*folder, path[i]);
    if (!row || i + 1 == path.size()) return row;
    if (!row->IsFolderRow()) return nullptr;
    folder = static_cast<TFolderCompare*>(row);
  }
  return nullptr;
}

}  // namespace

TFindResult FindNextFile(TTreeCompare& tree, const std::string& text, const TEntryCompare* after) {
  TFindResult result;
  if (text.empty()) return result;
  CancelRequested = false;
  if (Platform().Progress) Platform().Progress->SetCaption("Searching...");
  if (Platform().EnableMainWindow) Platform().EnableMainWindow(false);
  const TScopeExit finish([] {
    if (Platform().EnableMainWindow) Platform().EnableMainWindow(true);
    if (Platform().Progress) Platform().Progress->Hide();
  });
  // A match opened into a row the display filter hides is passed over: the search goes on from
  // it. Each round opens a closed folder or ends, so the rounds are few.
  for (;;) {
    TSearch search(text, after);
    if (!search.Rows(*tree.Root)) {
      result.Outcome = foCancelled;
      return result;
    }
    TMatch match = search.Result();
    if (match.Row) {
      result.Outcome = foFound;
      result.Row = match.Row;
      return result;
    }
    if (!match.Closed) return result;
    TEntryCompare* row = OpenPath(tree, *match.Closed, match.Path);
    if (!row) return result;
    if (row->DisplayIndex >= 0) {
      result.Outcome = foFound;
      result.Row = row;
      return result;
    }
    after = row;
  }
}

}  // namespace duovex
