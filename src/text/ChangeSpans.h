#pragma once
// The changes within a pair of differing lines, each its own span: the compared parts are split
// into words, blank runs and single signs; the words the two lines share in order (the longest
// common subsequence) stay unmarked, and each run of words between them is narrowed to the
// characters that differ by cutting its common first and last characters. A word pair that
// differs only in the case of A-Z is a minor change when the rules make case minor.
#include <functional>
#include <string>
#include <vector>

#include "text/LineCells.h"

namespace duovex {

// Characters [First, Last) of one line; Minor for a change the rules forgive.
struct TChangeSpan {
  int First = 0;
  int Last = 0;
  bool Minor = false;
  bool operator==(const TChangeSpan&) const = default;
};

struct TLineChanges {
  std::vector<TChangeSpan> Left, Right;
};

// The spans of both lines, in order and apart from each other. A combining mark is never
// parted from the character it follows. caseMinor: a case-only change is minor rather than
// a change.
TLineChanges ChangeSpans(const std::u32string& left, const std::u32string& right,
                         const TColumnRules& rules, bool caseMinor);

// The piece of character i as LineCells takes it: lpSpan or lpMinorSpan inside a span, before
// or after the spans elsewhere. spans must outlive the function.
std::function<TLinePiece(int)> SpanPieces(const std::vector<TChangeSpan>& spans);

}  // namespace duovex
