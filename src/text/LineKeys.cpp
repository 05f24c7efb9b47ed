#include "text/LineKeys.h"

#include <algorithm>
#include <cstring>

#include "platform/TextCase.h"

namespace duovex {

namespace {

constexpr uint32_t WalkedApart = mdSingleQuoteLiterals | mdDoubleQuoteLiterals |
                                 mdSlashStarComments | mdParenStarComments | mdBraceComments |
                                 mdTokenComments | mdBangComments;

// The comment style the comparison's walk would open at p, 0 for none.
uint32_t CommentAt(const char* p, const TKeyStyle& style) {
  const uint32_t f = style.Flags;
  if (*p == '{' && (f & mdBraceComments)) return mdBraceComments;
  if (*p == '/' && p[1] == '*' && (f & mdSlashStarComments)) return mdSlashStarComments;
  if (*p == '(' && p[1] == '*' && (f & mdParenStarComments)) return mdParenStarComments;
  if (*p == '!' && (f & mdBangComments)) return mdBangComments;
  if ((f & mdTokenComments) && !style.Token.empty() &&
      std::strncmp(p, style.Token.c_str(), style.Token.size()) == 0)
    return mdTokenComments;
  return 0;
}

// True where the walk would open a comment or a literal at p.
bool Opens(const char* p, const TKeyStyle& style) {
  if ((*p == '\'' && (style.Flags & mdSingleQuoteLiterals)) ||
      (*p == '"' && (style.Flags & mdDoubleQuoteLiterals)))
    return true;
  return CommentAt(p, style) != 0;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Bare, Void and Tail of a line with an empty head (see TLineKey).
void SetBare(const char* text, const TKeyStyle& style, TLineKey& key) {
  const char* p = text;
  while (IsBlank(*p)) ++p;
  const uint32_t comment = *p ? CommentAt(p, style) : 0;
  if (*p && comment == 0) return;
  // The walk tests for the comment's end at each character it takes, its first one too.
  const char* after = p;
  if (*p) {
    for (;; ++after) {
      if (!*after) break;  // open to the end of the line
      const char* q = after;
      if ((comment == mdBraceComments && *q == '}') ||
          (comment == mdSlashStarComments && *q == '/' && q > text && q[-1] == '*') ||
          (comment == mdParenStarComments && *q == ')' && q > text && q[-1] == '*')) {
        ++after;
        break;
      }
    }
  }
  if (*after && !IsBlank(*after)) return;
  key.Bare = true;
  while (IsBlank(*after)) ++after;
  if (!*after)
    key.Void = true;
  else if (!Opens(after, style))
    key.Tail = AsciiUpperChar(*after);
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

TLineKey ComputeLineKey(const char* text, const TKeyStyle& style) {
  TLineKey key;
  key.Empty = text[0] == 0;
  uint64_t h = 14695981039346656037ull;
  if (style.Flags == 0) {
    // Without comment and literal styles only the full hash is looked at (kmFull).
    for (const char* p = text; *p; ++p)
      if (*p != ' ' && *p != '\t')
        h = (h ^ static_cast<unsigned char>(AsciiUpperChar(*p))) * 1099511628211ull;
    key.Complete = true;
    key.Full = FoldHash(h);
    return key;
  }
  bool head = true;
  for (const char* p = text; *p; ++p) {
    if (head && style.Flags != 0 && Opens(p, style)) head = false;
    char c = *p;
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
