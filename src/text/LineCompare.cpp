/*
 * Decides whether two lines match, differ in minor ways only or differ, and what weight the pair
 * gets. CompareLineTexts settles missing and identical lines itself and gives the rest to a
 * TWalker. Its Run picks the character ranges to compare, tests them for plain equality, and only
 * then strips the outer blanks and walks both ranges side by side. The walk collects each minor
 * difference as a bit in Flags, using the same bits as the rules' MinorFlags, so that Run can
 * judge them all at the end.
 */
#include "text/LineCompare.h"

#include <algorithm>
#include <cstring>

#include "platform/TextCase.h"

namespace duovex {

namespace {

// One line with its length. A byte reads as 0..255 and any index outside the line as -1, which
// no byte equals: a NUL of the text never passes for the line's end.
struct TText {
  const char* S;
  int Len;
  int At(int i) const { return (i >= 0 && i < Len) ? static_cast<unsigned char>(S[i]) : -1; }
};

bool IsBlank(int c) {
  return c == ' ' || c == '\t';
}
// Passes -1 through: cast to char it would become byte 255, and the line's end could equal a real
// character.
int Upper(int c) {
  return c < 0 ? c : static_cast<unsigned char>(AsciiUpperChar(static_cast<char>(c)));
}

// Walks a line column by column with tab expansion: the character under the cursor covers
// columns First..Last.
struct TColumnCursor {
  const TText& T;
  int Tab;
  int Index = 0;
  int First = 1;
  int Last = 1;
  TColumnCursor(const TText& t, int tab) : T(t), Tab(tab) { Span(); }
  bool Done() const { return Index >= T.Len; }
  void Span() {
    Last = First;
    if (!Done() && T.S[Index] == '\t') Last = (First + Tab - 1) / Tab * Tab;
  }
  void Next() {
    First = Last + 1;
    ++Index;
    Span();
  }
  // Moves to the character under column c (or the end of the line).
  void SeekColumn(int c) {
    while (!Done() && Last < c) Next();
  }
};

// The range of columns start..end of a line: its first and last character indexes. A line shorter
// than start gives the empty range at its end.
void ColumnRange(const TText& t, int tab, int start, int end, int& first, int& last) {
  TColumnCursor c(t, tab);
  c.SeekColumn(start);
  first = c.Index;
  last = first;
  if (c.Done()) return;
  // Both indexes are inclusive, and a tab that starts by end counts whole. With tab stop 8 and
  // columns 3..5, the tab of ab, tab, c covers 3..8, so first and last are both 2.
  while (!c.Done() && c.First <= end) {
    last = c.Index;
    c.Next();
  }
}

// True when the characters under every column start..end are equal on both lines.
bool ColumnsEqual(const TText& l, const TText& r, int tab, int start, int end) {
  TColumnCursor a(l, tab), b(r, tab);
  a.SeekColumn(start);
  b.SeekColumn(start);
  int col = start;
  while (col <= end) {
    if (a.Done() && b.Done()) return true;
    if (a.Done() != b.Done() || a.T.S[a.Index] != b.T.S[b.Index]) return false;
    // Goes on to the first column after the current characters, so a tab is compared once, and
    // indexes may differ between the lines. With tab stop 4 and start 3, ab, tab, c equals a, tab,
    // c: both tabs reach column 4 and both c stand at 5.
    col = (a.Last < b.Last ? a.Last : b.Last) + 1;
    if (a.Last < col) a.Next();
    if (b.Last < col) b.Next();
  }
  return true;
}

// The comparison of one pair of lines. It refers to the rules and texts it is given, which must
// outlive it, and Run does not reset Flags or Kind, so each pair needs a new walker.
class TWalker {
 public:
  TWalker(const TRulesObject& rules, const TText& l, const TText& r)
      : Rules(rules), M(rules.MinorFlags), L(l), R(r) {
    constexpr uint32_t comments = mdBraceComments | mdSlashStarComments | mdParenStarComments |
                                  mdBangComments | mdTokenComments;
    AnyComment = (M & comments) != 0;
    AnyLiteral = (M & (mdSingleQuoteLiterals | mdDoubleQuoteLiterals)) != 0;
    TokenFirst =
        rules.CommentToken.empty() ? -1 : static_cast<unsigned char>(rules.CommentToken[0]);
  }
  TSyncKind Run(int& weight);

 private:
  bool MayStartComment(int c) const {
    // A quick test that spares most characters CommentStart; the first character of every comment
    // style must be listed here. Without c >= 0, the line's end would equal a TokenFirst of -1.
    return c == '{' || c == '/' || c == '(' || c == '!' || (c == TokenFirst && c >= 0);
  }
  uint32_t CommentStart(const TText& t, int p) const;
  static uint32_t CommentEnd(const TText& t, int p, uint32_t style);
  uint32_t LiteralStart(const TText& t, int p) const;
  static uint32_t LiteralEnd(const TText& t, int p, uint32_t kind) {
    const int quote = kind == mdSingleQuoteLiterals ? int{'\''} : int{'"'};
    return t.At(p) == quote ? 0 : kind;
  }
  void StripEnds();
  void Walk();

  const TRulesObject& Rules;
  uint32_t M;
  const TText& L;
  const TText& R;
  int Ls = 0, Le = 0, Rs = 0, Re = 0;
  uint32_t Flags = 0;
  TSyncKind Kind = skMinor;
  bool AnyComment = false, AnyLiteral = false;
  int TokenFirst = -1;  // the comment token's first byte, -1 for none
};

uint32_t TWalker::CommentStart(const TText& t, int p) const {
  const int c = t.At(p);
  if (c == '{' && (M & mdBraceComments)) return mdBraceComments;
  if (c == '/' && t.At(p + 1) == '*' && (M & mdSlashStarComments)) return mdSlashStarComments;
  if (c == '(' && t.At(p + 1) == '*' && (M & mdParenStarComments)) return mdParenStarComments;
  if (c == '!' && (M & mdBangComments)) return mdBangComments;
  const std::string& token = Rules.CommentToken;
  // Walk asks only where MayStartComment accepted a real character, so p lies inside the line and
  // Len - p is positive. The length test then keeps memcmp within the text. The token must match
  // in case too.
  if ((M & mdTokenComments) && !token.empty() && p >= 0 &&
      static_cast<size_t>(t.Len - p) >= token.size() &&
      std::memcmp(t.S + p, token.data(), token.size()) == 0)
    return mdTokenComments;
  return 0;
}

uint32_t TWalker::CommentEnd(const TText& t, int p, uint32_t style) {
  const int c = t.At(p);
  if (style == mdBraceComments && c == '}') return 0;
  if (style == mdSlashStarComments && c == '/' && t.At(p - 1) == '*') return 0;
  if (style == mdParenStarComments && c == ')' && t.At(p - 1) == '*') return 0;
  // Bang and token comments have no closing character, so they run on to the end of the range.
  return style;
}

uint32_t TWalker::LiteralStart(const TText& t, int p) const {
  const int c = t.At(p);
  if (c == '\'' && (M & mdSingleQuoteLiterals)) return mdSingleQuoteLiterals;
  if (c == '"' && (M & mdDoubleQuoteLiterals)) return mdDoubleQuoteLiterals;
  return 0;
}

// Leading and trailing blanks and tabs of the two ranges.
void TWalker::StripEnds() {
  while (IsBlank(L.At(Ls)) && Ls <= Le) {
    // A blank equal to the right's is paired off without a flag; only the surplus counts. Two
    // spaces against one leave one unpaired and set mdLeadingSpace.
    if (L.At(Ls) == R.At(Rs))
      ++Rs;
    else
      Flags |= mdLeadingSpace;
    ++Ls;
  }
  while (IsBlank(R.At(Rs)) && Rs <= Re) {
    Flags |= mdLeadingSpace;
    ++Rs;
  }
  if (Ls != L.Len) {
    while (Le >= Ls && IsBlank(L.At(Le))) {
      if (Re >= Rs && L.At(Le) == R.At(Re))
        --Re;
      else
        Flags |= mdTrailingSpace;
      --Le;
    }
  }
  if (Rs != R.Len) {
    while (Re >= Rs && IsBlank(R.At(Re))) {
      Flags |= mdTrailingSpace;
      --Re;
    }
  }
}

void TWalker::Walk() {
  int i = Ls, j = Rs;
  while (i <= Le || j <= Re) {
    // Blanks pair off as in StripEnds: a, two spaces, b against a, one space, b pairs the first
    // space, flags the second as mdEmbeddedSpace and goes on with b against b.
    if (IsBlank(L.At(i)) || IsBlank(R.At(j))) {
      while (IsBlank(L.At(i)) && i <= Le) {
        if (L.At(i) == R.At(j))
          ++j;
        else
          Flags |= mdEmbeddedSpace;
        ++i;
      }
      while (IsBlank(R.At(j)) && j <= Re) {
        Flags |= mdEmbeddedSpace;
        ++j;
      }
    }
    uint32_t cl = AnyComment && MayStartComment(L.At(i)) ? CommentStart(L, i) : 0;
    uint32_t cr = AnyComment && MayStartComment(R.At(j)) ? CommentStart(R, j) : 0;
    if (cl || cr) {
      // cl and cr stay nonzero while their side is inside a comment. Characters equal but for case
      // advance both sides; otherwise the left's is flagged alone, and what remains of the right's
      // comment is flagged after it. For x{a} against x{b} this sets just mdBraceComments, and
      // both sides leave their comments together.
      while (cl && i <= Le) {
        if (cr && Upper(L.At(i)) == Upper(R.At(j))) {
          cr = CommentEnd(R, j, cr);
          ++j;
        } else {
          Flags |= cl;
        }
        cl = CommentEnd(L, i, cl);
        ++i;
      }
      while (cr && j <= Re) {
        Flags |= cr;
        cr = CommentEnd(R, j, cr);
        ++j;
      }
    }
    uint32_t ql = AnyLiteral ? LiteralStart(L, i) : 0, qr = AnyLiteral ? LiteralStart(R, j) : 0;
    if (ql || qr) {
      if (ql) ++i;
      if (qr) ++j;
      // Inside literals case and blanks count, so any mismatch makes the lines different, whatever
      // the rules ignore. Kind is never set back, though the walk goes on.
      while (ql && i <= Le) {
        if (qr && L.At(i) == R.At(j)) {
          qr = LiteralEnd(R, j, qr);
          ++j;
        } else {
          Kind = skDifferent;
        }
        ql = LiteralEnd(L, i, ql);
        ++i;
      }
      while (qr && j <= Re) {
        Kind = skDifferent;
        qr = LiteralEnd(R, j, qr);
        ++j;
      }
    }
    const int a = L.At(i), b = R.At(j);
    if (a == b) {
      ++j;
    } else if (Upper(a) == Upper(b)) {
      Flags |= mdCase;
      ++j;
    } else {
      Kind = skDifferent;
      return;
    }
    ++i;
  }
}

TSyncKind TWalker::Run(int& weight) {
  int start = Rules.GetStartColumn() < 1 ? 1 : Rules.GetStartColumn();
  int end = Rules.GetEndColumn();
  int tab = EffectiveTabStop(Rules.GetTabStop());
  bool equal;
  if (end < start) {
    Ls = 0;
    // An empty line gets the range 0..0, whose one index reads as -1, just as ColumnRange gives
    // the line's length twice for a line that ends before start.
    Le = L.Len > 0 ? L.Len - 1 : 0;
    Rs = 0;
    Re = R.Len > 0 ? R.Len - 1 : 0;
    equal = L.Len == R.Len && std::memcmp(L.S, R.S, static_cast<size_t>(L.Len)) == 0;
  } else {
    ColumnRange(L, tab, start, end, Ls, Le);
    ColumnRange(R, tab, start, end, Rs, Re);
    equal = ColumnsEqual(L, R, tab, start, end);
  }
  if (equal) {
    Kind = skMatch;
  } else {
    StripEnds();
    Walk();
    if (Kind == skMinor) {
      // Drops the differences the rules allow; any bit left makes the lines different. For A
      // against a, mdCase is found: with mdCase in M the pair stays minor, or matches under
      // mdIgnoreMinor, and without it the pair is different.
      Flags &= ~M;
      if (Flags != 0)
        Kind = skDifferent;
      else if (M & mdIgnoreMinor)
        Kind = skMatch;
    }
  }
  // StripEnds has moved Ls past leading blanks if it ran, so a left line with nothing else weighs
  // 1. Different lines keep the 0 set by CompareLineTexts.
  if (Kind != skDifferent) weight = Ls >= L.Len ? 1 : 2;
  return Kind;
}

}  // namespace

TSyncKind CompareLineTexts(const TRulesObject& rules, std::string_view left, std::string_view right,
                           int& weight) {
  weight = 0;
  // A null pointer stands for a missing line; an empty line must come with a non-null one to be
  // compared.
  if (!left.data()) return skRightOnly;
  if (!right.data()) return skLeftOnly;
  return CompareLineTexts(rules, left.data(), static_cast<int>(left.size()), right.data(),
                          static_cast<int>(right.size()), weight);
}

TSyncKind CompareLineTexts(const TRulesObject& rules, const char* left, int leftLength,
                           const char* right, int rightLength, int& weight) {
  // Equal whole lines, the common case, need no walk.
  if (rules.GetEndColumn() < std::max(1, rules.GetStartColumn()) && leftLength == rightLength &&
      std::memcmp(left, right, static_cast<size_t>(leftLength)) == 0) {
    weight = leftLength == 0 ? 1 : 2;
    return skMatch;
  }
  weight = 0;
  TText l{left, leftLength};
  TText r{right, rightLength};
  return TWalker(rules, l, r).Run(weight);
}

}  // namespace duovex
