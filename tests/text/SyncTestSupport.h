/*
 * Turns lists of lines into texts, attaches two of them to a comparison under given rules and
 * renders the resulting rows as one string that a test can compare whole. The caller still has to
 * run Synchronize before asking for the layout.
 */
#pragma once
// Two texts attached to a comparison, for the alignment tests.
#include <memory>
#include <string>
#include <vector>

#include "text/TextComparison.h"

namespace duovex::test {

// The last line gets a terminator too, and an empty list gives an empty text.
inline std::string JoinLines(const std::vector<std::string>& lines,
                             const std::string& term = "\n") {
  std::string out;
  for (const std::string& l : lines) out += l + term;
  return out;
}

struct Pair {
  Pair(const std::string& left, const std::string& right, const std::string& rules = "")
      : Left(std::make_unique<TMemoryStream>(left)), Right(std::make_unique<TMemoryStream>(right)) {
    Comparison.Rules.LoadFromString(rules);
    Comparison.AttachLeft(Left.get());
    Comparison.AttachRight(Right.get());
  }
  // Rows as "left,right,kind" with 1-based line numbers (0 for none), blank-separated.
  std::string Layout() {
    std::string out;
    for (int r = 0; r < Comparison.RowCount(); ++r) {
      if (r) out += ' ';
      out += std::to_string(Comparison.LeftLineNumber(r)) + ',' +
             std::to_string(Comparison.RightLineNumber(r)) + ',' +
             std::to_string(Comparison.RowKind(r));
    }
    return out;
  }
  // The comparison holds raw pointers to these streams. Members are destroyed in reverse order, so
  // declaring the streams first keeps them alive until the comparison is gone.
  std::unique_ptr<TMemoryStream> Left, Right;
  TTextComparison Comparison;
};

// n distinct lines "prefix1" .. "prefixn".
inline std::vector<std::string> Numbered(const std::string& prefix, int n, int from = 1) {
  std::vector<std::string> out;
  for (int i = from; i < from + n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

}  // namespace duovex::test
