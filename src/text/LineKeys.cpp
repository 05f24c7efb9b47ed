#include "text/LineKeys.h"

#include <algorithm>

#include "platform/TextCase.h"

namespace duovex {

namespace {

constexpr uint32_t WalkedApart = mdSingleQuoteLiterals | mdDoubleQuoteLiterals |
                                 mdSlashStarComments | mdParenStarComments | mdBraceComments |
                                 mdTokenComments | mdBangComments;

// Byte i of text as 0..255, -1 past its end (a NUL of the text is a byte like any other).
int At(std::string_view text, size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
}

// The comment style the comparison's walk would open at byte i, 0 for none.
uint32_t CommentAt(std::string_view text, size_t i, const TKeyStyle& style) {
  const uint32_t f = style.Flags;
  const int c = At(text, i);
  if (c == '{' && (f & mdBraceComments)) return mdBraceComments;
  if (c == '/' && At(text, i + 1) == '*' && (f & mdSlashStarComments)) return mdSlashStarComments;
  if (c == '(' && At(text, i + 1) == '*' && (f & mdParenStarComments)) return mdParenStarComments;
  if (c == '!' && (f & mdBangComments)) return mdBangComments;
  if ((f & mdTokenComments) && !style.Token.empty() && i <= text.size() &&
      text.substr(i).starts_with(style.Token))
    return mdTokenComments;
  return 0;
}

// True where the walk would open a comment or a literal at byte i.
bool Opens(std::string_view text, size_t i, const TKeyStyle& style) {
  const int c = At(text, i);
  if ((c == '\'' && (style.Flags & mdSingleQuoteLiterals)) ||
      (c == '"' && (style.Flags & mdDoubleQuoteLiterals)))
    return true;
  return CommentAt(text, i, style) != 0;
}

bool IsBlank(int c) {
  return c == ' ' || c == '\t';
}

// Bare, Void and Tail of a line with an empty head (see TLineKey). A tail that is a NUL reads as
// none, which leaves the line wild: a key may let a pair through, never keep a match apart.
void SetBare(std::string_view text, const TKeyStyle& style, TLineKey& key) {
  size_t p = 0;
  while (IsBlank(At(text, p))) ++p;
  const bool more = p < text.size();
  const uint32_t comment = more ? CommentAt(text, p, style) : 0;
  if (more && comment == 0) return;
  // The walk tests for the comment's end at each character it takes, its first one too.
  size_t after = p;
  if (more) {
    for (; after < text.size(); ++after) {
      const int q = At(text, after);
      const bool starBefore = after > 0 && At(text, after - 1) == '*';
      if ((comment == mdBraceComments && q == '}') ||
          (comment == mdSlashStarComments && q == '/' && starBefore) ||
          (comment == mdParenStarComments && q == ')' && starBefore)) {
        ++after;
        break;
      }
    }
  }
  if (after < text.size() && !IsBlank(At(text, after))) return;
  key.Bare = true;
  while (IsBlank(At(text, after))) ++after;
  if (after >= text.size())
    key.Void = true;
  else if (!Opens(text, after, style))
    key.Tail = AsciiUpperChar(text[after]);
}

// The key's 32 bits of a 64-bit hash, never 0.
uint32_t FoldHash(uint64_t h) {
  return static_cast<uint32_t>(h ^ (h >> 32)) | 1u;
}

}  // namespace

TKeyMode KeyModeOf(const TRulesObject& rules) {
  if (rules.GetEndColumn() >= std::max(1, rules.GetStartColumn())) return kmNone;
  return (rules.MinorFlags & WalkedApart) == 0 ? kmFull : kmHead;
}

TKeyStyle KeyStyleOf(const TRulesObject& rules) {
  TKeyStyle style;
  style.Flags = rules.MinorFlags & WalkedApart;
  if (style.Flags & mdTokenComments) style.Token = rules.CommentToken;
  return style;
}

TLineKey ComputeLineKey(std::string_view text, const TKeyStyle& style) {
  TLineKey key;
  key.Empty = text.empty();
  uint64_t h = 14695981039346656037ull;
  if (style.Flags == 0) {
    // Without comment and literal styles only the full hash is looked at (kmFull).
    for (const char c : text)
      if (c != ' ' && c != '\t')
        h = (h ^ static_cast<unsigned char>(AsciiUpperChar(c))) * 1099511628211ull;
    key.Complete = true;
    key.Full = FoldHash(h);
    return key;
  }
  bool head = true;
  for (size_t i = 0; i < text.size(); ++i) {
    if (head && style.Flags != 0 && Opens(text, i, style)) head = false;
    char c = text[i];
    if (c == ' ' || c == '\t') continue;
    c = AsciiUpperChar(c);
    h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    if (!head) continue;
    if (key.HeadCount < UINT16_MAX) ++key.HeadCount;
    if (key.HeadLength < 8)
      key.Head |= static_cast<uint64_t>(static_cast<unsigned char>(c)) << (8 * key.HeadLength++);
  }
  key.Complete = head;
  if (key.HeadCount == 0) SetBare(text, style, key);
  key.Full = FoldHash(h);
  return key;
}

}  // namespace duovex
