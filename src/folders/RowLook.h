#pragma once
// What a half of a row in the folder window shows, short of drawing it: its colour category and
// its texts; and the legend's entries, which name the categories.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Side.h"

namespace duovex {

class TEntry;
class TEntryCompare;
class TFolderLink;
class TTreeCompare;

// The colour categories of a half, each one drawn in a colour of the options.
enum THalfLook : uint8_t {
  hlPlain,      // matching files, folders, a missing side: the list's font colour
  hlLinked,     // the linked entry
  hlOlderThan,  // at or before the cutoff
  hlSingleSide,
  hlNewer,  // also a mismatch the times do not explain
  hlOlder,
  hlDiffersInside,  // a folder row something below which differs or is on one side only
};

// The category of side's half of row, by the first rule that applies.
THalfLook HalfLook(const TEntryCompare& row, TSide side, const TFolderLink& link,
                   const TTreeCompare& tree);
// The name as the list shows it: as it is on disk, then "  (" and the attribute letters and ")"
// when any of archive (only with showArchive), system, hidden, read-only, symbolic link ("l")
// applies.
std::string DisplayName(const TEntry& entry, bool showArchive);

// The texts of a half with an entry; folder rows have no size or date.
struct THalfTexts {
  std::string Name;
  std::string Size;
  std::string Date;
};
THalfTexts HalfTexts(const TEntryCompare& row, const TEntry& entry, bool showArchive);

struct TLegendItem {
  std::string Text;
  THalfLook Look;
};
// The legend in its order; the cutoff's entry only while the cutoff is enabled.
std::vector<TLegendItem> LegendItems(const TTreeCompare& tree);

}  // namespace duovex
