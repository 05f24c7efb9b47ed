#include "folders/EntryComparison.h"

#include "content/QuickCompare.h"
#include "core/Globals.h"
#include "folders/CompareRow.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "platform/DosTime.h"
#include "platform/FolderListing.h"

namespace duovex {

namespace {

bool Rule(TFolderRuleBit bit) {
  return CurrentSession.FolderRules.Get(bit);
}

bool BitDiffers(const TEntry& a, const TEntry& b, uint32_t bit) {
  return ((a.Attributes ^ b.Attributes) & bit) != 0;
}

// Seconds since 1 March of year 0 of the local fields of a valid packed time; only differences
// are used, so the time zone does not matter.
int64_t LinearSeconds(uint32_t packed) {
  const TDateTimeFields f = UnpackDosTime(packed);
  const int64_t year = f.Month <= 2 ? f.Year - 1 : f.Year;
  const int64_t dayOfYear = (153 * ((f.Month + 9) % 12) + 2) / 5 + f.Day - 1;
  const int64_t days = year * 365 + year / 4 - year / 100 + year / 400 + dayOfYear;
  return ((days * 24 + f.Hour) * 60 + f.Minute) * 60 + f.Second;
}

}  // namespace

int ComparePairTimes(int32_t left, int32_t right) {
  const int order = CompareFileTimes(left, right);
  if (order == 0 || !Rule(fcTimeTolerance)) return order;
  const auto l = static_cast<uint32_t>(left), r = static_cast<uint32_t>(right);
  if (!ValidDosTime(l) || !ValidDosTime(r)) return order;
  const int64_t apart = LinearSeconds(l) - LinearSeconds(r);
  return apart >= -2 && apart <= 2 ? 0 : order;
}

bool EntriesDiffer(const TEntry& left, const TEntry& right) {
  if (left.IsFolder()) return false;
  if (Rule(fcSize) && left.Size != right.Size) return true;
  if (Rule(fcTimestamp) && ComparePairTimes(left.Time, right.Time) != 0) return true;
  if (Rule(fcArchive) && BitDiffers(left, right, atArchive)) return true;
  if (Rule(fcSystem) && BitDiffers(left, right, atSystem)) return true;
  if (Rule(fcHidden) && BitDiffers(left, right, atHidden)) return true;
  if (Rule(fcReadonly) && BitDiffers(left, right, atReadOnly)) return true;
  if (!Rule(fcContents)) return false;
  std::string leftPath = FullPath(left);
  std::string rightPath = FullPath(right);
  if (leftPath == rightPath) return false;
  return QuickCompareFiles(leftPath, rightPath) != qcIdentical;
}

uint8_t ClassifyPair(const TEntry* left, const TEntry* right) {
  if (!left) return psRightOnly;
  if (!right) return psLeftOnly;
  return EntriesDiffer(*left, *right) ? psMismatch : psMatch;
}

TTimeOrder TimeRelation(const TEntryCompare& row) {
  if (!Rule(fcTimestamp) || !row.Left || !row.Right) return toEqual;
  int c = ComparePairTimes(row.Left->Time, row.Right->Time);
  return c > 0 ? toLeftNewer : (c < 0 ? toLeftOlder : toEqual);
}

std::string BaseName(const std::string& name) {
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ExtensionOf(const std::string& name) {
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

void PairByBaseName(std::vector<std::unique_ptr<TEntryCompare>>& rows) {
  if (!Rule(fcIgnoreExtension)) return;
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    TEntryCompare& row = *rows[r];
    if (row.IsFolderRow() || (row.Left && row.Right)) continue;
    TSide side = row.Left ? sdLeft : sdRight;
    TSide missing = OtherSide(side);
    std::string base = BaseName(row.EntryOn(side)->Name);
    for (size_t k = r + 1; k < rows.size(); ++k) {
      TEntryCompare& other = *rows[k];
      TEntry* candidate = other.EntryOn(missing);
      if (!candidate) continue;
      if (CompareTextIgnoringCase(BaseName(candidate->Name), base) != 0) break;
      if (other.EntryOn(side) || other.IsFolderRow()) continue;
      row.SetEntryOn(missing, candidate);
      row.Status = ClassifyPair(row.Left, row.Right);
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
      break;
    }
  }
}

}  // namespace duovex
