#pragma once
// The counts "Comparison Info" shows: the file rows of the list by their pair status.
namespace duovex {

class TDisplayList;

struct TComparisonCounts {
  int Matches = 0;
  int Mismatches = 0;
  int LeftOnly = 0;
  int RightOnly = 0;
};

TComparisonCounts CountComparison(const TDisplayList& list);

}  // namespace duovex
