// Word-level alignment first, characters second: a plain LCS over tokens (quadratic, so pairs
// with more than MaxCells token pairs take one span per side from common ends instead), then
// each unmatched stretch trimmed of its common prefix and suffix.
#include "text/ChangeSpans.h"

#include <algorithm>

#include "platform/TextCase.h"

namespace duovex {

namespace {

constexpr size_t MaxCells = 4'000'000;

bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t';
}

bool IsCombining(char32_t c) {
  return IsCombiningMark(c);
}

// Letters and digits of any script are word characters, except the ideographs and kana, which
// are words of one character each (their text has no blanks between words).
bool IsWordChar(char32_t c) {
  if (c < 0x80)
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  return c >= 0xC0 && !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x9FFF) &&
         !(c >= 0xF900 && c <= 0xFAFF) && !(c >= 0xFF00 && c <= 0xFFEF) && c < 0x20000;
}

struct TToken {
  int First, Last;
};

int Extend(const std::u32string& text, int i, int last) {
  while (i < last && IsCombining(text[size_t(i)])) ++i;
  return i;
}

std::vector<TToken> Tokens(const std::u32string& text, int first, int last) {
  std::vector<TToken> tokens;
  int i = first;
  while (i < last) {
    const int start = i;
    const char32_t c = text[size_t(i)];
    if (IsBlank(c)) {
      while (i < last && IsBlank(text[size_t(i)])) ++i;
    } else if (IsWordChar(c)) {
      while (i < last && (IsWordChar(text[size_t(i)]) || IsCombining(text[size_t(i)]))) ++i;
    } else {
      i = Extend(text, i + 1, last);
    }
    tokens.push_back({start, i});
  }
  return tokens;
}

bool SameChars(const std::u32string& a, TToken x, const std::u32string& b, TToken y, bool fold) {
  if (x.Last - x.First != y.Last - y.First) return false;
  for (int k = 0; k < x.Last - x.First; ++k) {
    const char32_t p = a[size_t(x.First + k)], q = b[size_t(y.First + k)];
    if (p != q && (!fold || AsciiLowerChar(p) != AsciiLowerChar(q))) return false;
  }
  return true;
}

// The start of the character holding index i (a mark belongs to the character before it).
int BaseOf(const std::u32string& text, int i, int first) {
  while (i > first && IsCombining(text[size_t(i)])) --i;
  return i;
}

void Add(std::vector<TChangeSpan>& spans, int first, int last, bool minor) {
  if (first >= last) return;
  if (!spans.empty() && spans.back().Last >= first && spans.back().Minor == minor) {
    spans.back().Last = std::max(spans.back().Last, last);
    return;
  }
  spans.push_back({first, last, minor});
}

// Characters [lf, ll) against [rf, rl) less their common ends, kept whole with their marks.
void AddStretch(TLineChanges& out, const std::u32string& left, int lf, int ll,
                const std::u32string& right, int rf, int rl) {
  const int leftStart = lf, rightStart = rf;
  while (lf < ll && rf < rl && left[size_t(lf)] == right[size_t(rf)]) ++lf, ++rf;
  while (ll > lf && rl > rf && left[size_t(ll - 1)] == right[size_t(rl - 1)]) --ll, --rl;
  if (lf == ll && rf == rl) return;
  // Cut points inside a character and its marks move out to the character's edges.
  if (lf < ll) {
    lf = BaseOf(left, lf, leftStart);
    ll = Extend(left, ll, static_cast<int>(left.size()));
  }
  if (rf < rl) {
    rf = BaseOf(right, rf, rightStart);
    rl = Extend(right, rl, static_cast<int>(right.size()));
  }
  Add(out.Left, lf, ll, false);
  Add(out.Right, rf, rl, false);
}

// A pair of tokens equal but for case: the characters from the first to the last that differ.
void AddCaseChange(TLineChanges& out, const std::u32string& left, TToken x,
                   const std::u32string& right, TToken y, bool minor) {
  int first = -1, last = -1;
  for (int k = 0; k < x.Last - x.First; ++k)
    if (left[size_t(x.First + k)] != right[size_t(y.First + k)]) {
      if (first < 0) first = k;
      last = k + 1;
    }
  if (first < 0) return;
  Add(out.Left, x.First + first, x.First + last, minor);
  Add(out.Right, y.First + first, y.First + last, minor);
}

void TrimBlanks(const std::u32string& text, int& first, int& last) {
  while (first < last && IsBlank(text[size_t(first)])) ++first;
  while (last > first && IsBlank(text[size_t(last - 1)])) --last;
}

}  // namespace

TLineChanges ChangeSpans(const std::u32string& left, const std::u32string& right,
                         const TColumnRules& rules, bool caseMinor) {
  int lf, ll, rf, rl;
  ComparedRange(left, rules, lf, ll);
  ComparedRange(right, rules, rf, rl);
  TrimBlanks(left, lf, ll);
  TrimBlanks(right, rf, rl);
  TLineChanges out;
  const std::vector<TToken> a = Tokens(left, lf, ll), b = Tokens(right, rf, rl);
  const size_t n = a.size(), m = b.size();
  if ((n + 1) * (m + 1) > MaxCells) {
    AddStretch(out, left, lf, ll, right, rf, rl);
    return out;
  }
  // Tokens equal but for case pair up in the alignment, so that each is one change.
  std::vector<int> lcs((n + 1) * (m + 1), 0);
  auto at = [&](size_t i, size_t j) -> int& { return lcs[i * (m + 1) + j]; };
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      at(i, j) = SameChars(left, a[i], right, b[j], true) ? at(i + 1, j + 1) + 1
                                                          : std::max(at(i + 1, j), at(i, j + 1));
  size_t i = 0, j = 0;
  int stretchLeft = lf, stretchRight = rf;
  auto closeStretch = [&](int leftEnd, int rightEnd) {
    AddStretch(out, left, stretchLeft, leftEnd, right, stretchRight, rightEnd);
  };
  while (i < n && j < m) {
    if (SameChars(left, a[i], right, b[j], true) && at(i, j) == at(i + 1, j + 1) + 1) {
      closeStretch(a[i].First, b[j].First);
      AddCaseChange(out, left, a[i], right, b[j], caseMinor);
      stretchLeft = a[i].Last;
      stretchRight = b[j].Last;
      ++i, ++j;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  closeStretch(ll, rl);
  return out;
}

}  // namespace duovex

namespace duovex {

std::function<TLinePiece(int)> SpanPieces(const std::vector<TChangeSpan>& spans) {
  return [&spans](int i) {
    for (const TChangeSpan& span : spans) {
      if (i < span.First) return lpBeforeSpan;
      if (i < span.Last) return span.Minor ? lpMinorSpan : lpSpan;
    }
    return spans.empty() ? lpBeforeSpan : lpAfterSpan;
  };
}

}  // namespace duovex
