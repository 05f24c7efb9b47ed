/*
 * Turns the text part of a rules string into a TRulesObject and back. Loading starts from the
 * defaults and lets each known key overwrite its field, so a missing key or an unreadable number
 * leaves the field as it was. Saving writes the keys in a fixed order and leaves out columns and
 * options that stand at their defaults.
 */
#include "text/RulesObject.h"

#include "text/RulesString.h"

namespace duovex {

namespace {

// "m" value: flags, optionally "/" and the comment token packed as one hexadecimal number whose
// low byte is the token's last character.
void ReadMinorToken(TRulesObject& rules, const std::string& value) {
  rules.CommentToken.clear();
  std::string flags = value;
  size_t slash = value.find('/');
  if (slash != std::string::npos) {
    flags = value.substr(0, slash);
    std::string packed = value.substr(slash + 1);
    if (!packed.empty()) {
      if (auto n = ParseHex32(packed)) {
        uint32_t bits = static_cast<uint32_t>(*n);
        while (bits != 0) {
          rules.CommentToken.insert(rules.CommentToken.begin(), static_cast<char>(bits & 0xFF));
          bits >>= 8;
        }
      }
    }
  }
  if (auto f = ParseHex32(flags)) rules.MinorFlags = static_cast<uint32_t>(*f);
}

void ReadWeightToken(TRulesObject& rules, const std::string& value) {
  size_t slash = value.find('/');
  std::string weight = slash == std::string::npos ? value : value.substr(0, slash);
  // 5/abc gives weight 5 for abc; without a slash the whole value serves as both, so 1F gives
  // weight 31 for the text 1F.
  std::string match = slash == std::string::npos ? value : value.substr(slash + 1);
  if (auto w = ParseHex32(weight)) rules.Weights.push_back({match, *w});
}

}  // namespace

void TRulesObject::LoadFromString(const std::string& rules) {
  // Name alone outlives the reset, as no key carries it.
  std::string name = Name;
  *this = TRulesObject();
  Name = name;
  for (const TRulesToken& token : TokeniseRules(rules)) {
    switch (token.Key) {
      case 't':
        if (auto v = ParseHex32(token.Value)) TabStop = static_cast<int16_t>(*v & 0xFFFF);
        break;
      case 's':
        if (auto v = ParseHex32(token.Value)) SyncSettings = static_cast<uint32_t>(*v);
        break;
      case 'm':
        ReadMinorToken(*this, token.Value);
        break;
      case 'c':
        if (auto v = ParseHex32(token.Value)) Columns = static_cast<uint32_t>(*v);
        break;
      case 'w':
        ReadWeightToken(*this, token.Value);
        break;
      case 'o':
        if (auto v = ParseHex32(token.Value)) Options = static_cast<uint32_t>(*v);
        break;
      default:
        break;
    }
  }
}

std::string TRulesObject::SaveToString() const {
  std::string out;
  // Cut to 16 bits, a tab stop of -1 is written as FFFF, which loading turns back into -1.
  AppendShort(out, "t" + HexText(static_cast<uint16_t>(TabStop)));
  AppendShort(out, ";s" + HexText(SyncSettings));
  AppendShort(out, ";m" + HexText(MinorFlags));
  if (!CommentToken.empty()) {
    std::string packed = "/";
    // Each byte needs both digits: a tab must come out as 09, because a dropped zero would shift
    // the bytes that ReadMinorToken takes apart.
    for (unsigned char c : CommentToken) {
      static const char digits[] = "0123456789ABCDEF";
      packed += digits[c >> 4];
      packed += digits[c & 0xF];
    }
    AppendShort(out, packed);
  }
  if (GetStartColumn() != 1 || GetEndColumn() != 0) AppendShort(out, ";c" + HexText(Columns));
  if (Options != 0) AppendShort(out, ";o" + HexText(Options));
  for (const TLineWeight& w : Weights)
    AppendShort(out, ";w" + HexText(static_cast<uint32_t>(w.Weight)) + "/" + w.Match);
  return out;
}

}  // namespace duovex
