#pragma once
// What a pair of entries is under the folder criteria of the current session's rules.
#include <cstdint>
#include <memory>
#include <vector>

namespace duovex {

class TEntry;
class TEntryCompare;

// Pair status of a row.
enum TPairStatus : uint8_t { psMatch = 0, psMismatch = 2, psLeftOnly = 3, psRightOnly = 4 };

enum TTimeOrder : uint8_t { toEqual, toLeftNewer, toLeftOlder };

// The order of two packed file times as a pair's timestamp test sees it: CompareFileTimes, except
// that with fcTimeTolerance set two valid times at most 2 seconds apart are equal (copies through
// file systems that keep times in 2-second steps).
int ComparePairTimes(int32_t left, int32_t right);
// Both entries present: whether a selected criterion finds a difference. Folder pairs never
// differ. The contents test runs last and may show the content comparison's message.
bool EntriesDiffer(const TEntry& left, const TEntry& right);
// Status of a pair; either entry may be null (not both).
uint8_t ClassifyPair(const TEntry* left, const TEntry* right);
// The time relation of a row under fcTimestamp (Equal when the criterion is off or a side is
// missing).
TTimeOrder TimeRelation(const TEntryCompare& row);
// With fcIgnoreExtension set, joins one-sided file rows whose names differ only in the
// extension (rows in pairing order; joined rows are removed and freed).
void PairByBaseName(std::vector<std::unique_ptr<TEntryCompare>>& rows);
// The name less its extension (the text from the last dot).
std::string BaseName(const std::string& name);
// The extension without its dot, or "" when the name has no dot.
std::string ExtensionOf(const std::string& name);

}  // namespace duovex
