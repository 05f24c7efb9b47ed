// Form text to binary form image.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/FormBinary.h"
#include "platform/FormConverter.h"
#include "platform/HexDigit.h"
#include "platform/TextCase.h"

namespace duovex {

using namespace form;

namespace {

// Turns form text into the binary image in a single pass: FormTextToBinary hands the text to a
// TParser, which appends bytes to the image as it recognises each piece. Object, Properties and
// Value call one another for nested objects, collections and lists, sharing one read position and
// one output string. Nothing appended is taken back, so a piece must be read in the order the
// image stores it or be held in a local first. Bad input throws TFail, which FormTextToBinary
// turns into false and a message.
struct TFail {
  std::string What;
};

// A currency value in units of 1/10000, read from its decimal text exactly.
int64_t CurrencyUnits(const std::string& text) {
  size_t p = 0;
  bool negative = false;
  if (p < text.size() && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
  __int128 units = 0;
  // Digits gather in units as one whole number while fraction counts those after the point, -1
  // meaning no point yet. For "-1.25" units is 125 and fraction 2, so the loop after this one
  // multiplies by ten twice and the result is -12500.
  int fraction = -1;
  bool digits = false;
  for (; p < text.size(); ++p) {
    char c = text[p];
    if (c == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) throw TFail{"bad currency " + text};
    digits = true;
    // Further digits are dropped without rounding, but only after the digit check above: 1.23456
    // gives 12345, while 1.2345x still fails.
    if (fraction >= 4) continue;  // finer than the type holds
    units = units * 10 + (c - '0');
    if (fraction >= 0) ++fraction;
    // Tested at every digit kept, so that a long run of digits can't overflow the 128-bit total.
    // The exact 64-bit range is tested after scaling and sign, which lets the lowest int64 value
    // through.
    if (units > (static_cast<__int128>(1) << 70)) throw TFail{"currency out of range"};
  }
  if (!digits) throw TFail{"bad currency " + text};
  for (int f = fraction < 0 ? 0 : fraction; f < 4; ++f) units *= 10;
  if (negative) units = -units;
  if (units > INT64_MAX || units < INT64_MIN) throw TFail{"currency out of range"};
  return static_cast<int64_t>(units);
}

bool IsIdentChar(char c) {
  return ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) || c == '_' ||
         c == '.';
}

// Keywords compare with A-Z folded only, the same in every locale.
bool SameWord(const std::string& a, const char* b) {
  return SameTextIgnoringCase(a, b);
}

class TParser {
 public:
  TParser(std::string_view text, std::string& out) : T(text), Out(out) {}
  void Object(int depth);
  std::string RootClass;
  void End() {
    Skip();
    if (P < T.size()) throw TFail{"text after the last end"};
  }

 private:
  void Skip() {
    while (P < T.size() && std::isspace(static_cast<unsigned char>(T[P]))) ++P;
  }
  char Peek() {
    Skip();
    return P < T.size() ? T[P] : '\0';
  }
  void Expect(char c) {
    if (Peek() != c) throw TFail{std::string("'") + c + "' expected"};
    ++P;
  }
  std::string Ident() {
    Skip();
    size_t start = P;
    while (P < T.size() && IsIdentChar(T[P])) ++P;
    if (P == start) throw TFail{"identifier expected"};
    return std::string(T.substr(start, P - start));
  }
  std::string PeekIdent() {
    size_t save = P;
    Skip();
    size_t start = P;
    while (P < T.size() && IsIdentChar(T[P])) ++P;
    std::string word(T.substr(start, P - start));
    P = save;
    return word;
  }
  void Byte(uint8_t b) { Out += static_cast<char>(b); }
  // Lowest byte first. A negative value cast to uint64_t keeps its two's complement bytes, so -2
  // in one byte is FE, and 300 in two bytes is 2C 01.
  void Unsigned(uint64_t v, int width) {
    for (int i = 0; i < width; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  void ShortString(const std::string& s) {
    if (s.size() > 255) throw TFail{"name longer than 255 characters"};
    Byte(static_cast<uint8_t>(s.size()));
    Out += s;
  }
  void Integer(int64_t v);
  int64_t IntegerText();
  void Number();
  void String();
  void Binary();
  void Value(int depth);
  // Properties up to the first child object or "end"; returns true when a child follows.
  bool Properties(int depth);

  std::string_view T;
  size_t P = 0;
  std::string& Out;
};

void TParser::Integer(int64_t v) {
  if (v >= INT8_MIN && v <= INT8_MAX) {
    Byte(vaInt8);
    Unsigned(static_cast<uint64_t>(v), 1);
  } else if (v >= INT16_MIN && v <= INT16_MAX) {
    Byte(vaInt16);
    Unsigned(static_cast<uint64_t>(v), 2);
  } else if (v >= INT32_MIN && v <= INT32_MAX) {
    Byte(vaInt32);
    Unsigned(static_cast<uint64_t>(v), 4);
  } else {
    Byte(vaInt64);
    Unsigned(static_cast<uint64_t>(v), 8);
  }
}

int64_t TParser::IntegerText() {
  Skip();
  size_t start = P;
  if (P < T.size() && (T[P] == '-' || T[P] == '+')) ++P;
  while (P < T.size() && std::isdigit(static_cast<unsigned char>(T[P]))) ++P;
  std::string digits(T.substr(start, P - start));
  // strtoll sets errno on overflow but doesn't clear it on success, so a stale ERANGE would reject
  // a good number. A lone sign converts nothing and leaves end on the sign, which fails the test
  // below.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(digits.c_str(), &end, 10);
  if (digits.empty() || *end != '\0' || errno == ERANGE) throw TFail{"integer expected"};
  return v;
}

void TParser::Number() {
  size_t start = P;
  if (T[P] == '-' || T[P] == '+') ++P;
  // A sign inside the number is taken only right after e or E, so 1.5e-3 is one token while 1-2
  // stops before the minus. T[P - 1] stays inside the token: a leading sign has been passed, and
  // without one Value has seen a digit here.
  while (P < T.size() && (std::isalnum(static_cast<unsigned char>(T[P])) || T[P] == '.' ||
                          ((T[P] == '-' || T[P] == '+') && (T[P - 1] == 'e' || T[P - 1] == 'E'))))
    ++P;
  std::string text(T.substr(start, P - start));
  char suffix = 0;
  if (!text.empty() && std::strchr("scdSCD", text.back())) {
    suffix = AsciiLowerChar(text.back());
    text.pop_back();
  }
  // A suffix, a point or an exponent makes the value floating: 5 becomes an integer, 5.0 a
  // vaExtended and 5s a vaSingle.
  bool floating = suffix || text.find_first_of(".eE") != std::string::npos;
  char* end = nullptr;
  errno = 0;
  if (!floating) {
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE) throw TFail{"bad number " + text};
    Integer(v);
    return;
  }
  long double v = std::strtold(text.c_str(), &end);
  if (text.empty() || *end != '\0') throw TFail{"bad number " + text};
  if (suffix == 's') {
    float f = static_cast<float>(v);
    Byte(vaSingle);
    Out.append(reinterpret_cast<const char*>(&f), 4);
  } else if (suffix == 'c') {
    Byte(vaCurrency);
    // Converted from the text and not from v, so the ten-thousandths don't pass through binary
    // floating point; CurrencyUnits refuses an exponent.
    Unsigned(static_cast<uint64_t>(CurrencyUnits(text)), 8);
  } else if (suffix == 'd') {
    double d = static_cast<double>(v);
    Byte(vaDate);
    Out.append(reinterpret_cast<const char*>(&d), 8);
  } else {
    char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &v, sizeof v);
    Byte(vaExtended);
    Out.append(bytes, 10);
  }
}

// Quoted runs and #n codes, joined by "+" across lines.
void TParser::String() {
  // The codes are collected first because the type byte and the length precede the characters, and
  // a late #n can still turn the whole string wide.
  std::vector<uint32_t> codes;
  bool wide = false;
  Skip();
  for (;;) {
    char c = P < T.size() ? T[P] : '\0';
    if (c == '\'') {
      ++P;
      for (;;) {
        if (P >= T.size() || T[P] == '\n') throw TFail{"unterminated string"};
        if (T[P] == '\'') {
          if (P + 1 < T.size() && T[P + 1] == '\'') {
            codes.push_back('\'');
            P += 2;
            continue;
          }
          ++P;
          break;
        }
        codes.push_back(static_cast<uint8_t>(T[P++]));
      }
    } else if (c == '#') {
      ++P;
      size_t start = P;
      while (P < T.size() && std::isdigit(static_cast<unsigned char>(T[P]))) ++P;
      if (P == start || P - start > 6) throw TFail{"character code expected"};
      uint32_t code = static_cast<uint32_t>(
          std::strtoul(std::string(T.substr(start, P - start)).c_str(), nullptr, 10));
      if (code > 0xFFFF) throw TFail{"character code out of range"};
      codes.push_back(code);
      // A narrow string shows every byte from 32 up as it is, a wide one only 32 to 126; so a
      // code from 127 up (which only a wide string writes as a code) keeps the string wide.
      wide = wide || code > 126;
    } else {
      // Parts that touch form one string; "+" joins parts across blanks and lines.
      size_t save = P;
      if (Peek() == '+') {
        ++P;
        char next = Peek();
        if (next != '\'' && next != '#') throw TFail{"string expected after +"};
        continue;
      }
      P = save;
      break;
    }
  }
  if (wide) {
    Byte(vaWString);
    Unsigned(codes.size(), 4);
    for (uint32_t c : codes) Unsigned(c, 2);
    return;
  }
  if (codes.size() <= 255) {
    Byte(vaString);
    Byte(static_cast<uint8_t>(codes.size()));
  } else {
    Byte(vaLString);
    Unsigned(codes.size(), 4);
  }
  for (uint32_t c : codes) Byte(static_cast<uint8_t>(c));
}

// P stands on the opening brace at the call. half holds the first digit of a pair, or -1 between
// pairs, so blanks and line breaks may fall even inside a pair: "4 1" gives the byte 41.
void TParser::Binary() {
  ++P;
  std::string data;
  int half = -1;
  for (;; ++P) {
    if (P >= T.size()) throw TFail{"'}' expected"};
    char c = T[P];
    if (c == '}') break;
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    int v = HexDigitValue(c);
    if (v < 0) throw TFail{"hexadecimal digit expected"};
    if (half < 0) {
      half = v;
    } else {
      data += static_cast<char>(half << 4 | v);
      half = -1;
    }
  }
  ++P;
  if (half >= 0) throw TFail{"odd number of hexadecimal digits"};
  Byte(vaBinary);
  Unsigned(data.size(), 4);
  Out += data;
}

// Writes a type byte and its data, chosen by the first character. depth grows with each nested
// list or collection, so text nested beyond MaxDepth fails instead of recursing without limit.
void TParser::Value(int depth) {
  if (depth > MaxDepth) throw TFail{"nested too deeply"};
  char c = Peek();
  if (c == '(') {
    ++P;
    Byte(vaList);
    while (Peek() != ')') {
      if (Peek() == '\0') throw TFail{"')' expected"};
      Value(depth + 1);
    }
    ++P;
    Byte(0);
  } else if (c == '[') {
    ++P;
    Byte(vaSet);
    if (Peek() != ']') {
      for (;;) {
        ShortString(Ident());
        if (Peek() == ']') break;
        Expect(',');
      }
    }
    ++P;
    Byte(0);
  } else if (c == '{') {
    Binary();
  } else if (c == '<') {
    ++P;
    Byte(vaCollection);
    while (Peek() != '>') {
      // An item becomes its optional index, then vaList, its properties and a zero for the empty
      // name that ends them; one more zero closes the collection.
      if (!SameWord(Ident(), "item")) throw TFail{"item expected"};
      if (Peek() == '[') {
        ++P;
        Integer(IntegerText());
        Expect(']');
      }
      Byte(vaList);
      if (Properties(depth + 1)) throw TFail{"object inside a collection item"};
      Ident();  // end
      Byte(0);
    }
    ++P;
    Byte(0);
  } else if (c == '\'' || c == '#') {
    String();
  } else if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
    Number();
  } else {
    std::string word = Ident();
    if (SameWord(word, "True"))
      Byte(vaTrue);
    else if (SameWord(word, "False"))
      Byte(vaFalse);
    else if (SameWord(word, "nil"))
      Byte(vaNil);
    else if (SameWord(word, "Null"))
      Byte(vaNull);
    else {
      Byte(vaIdent);
      ShortString(word);
    }
  }
}

// Leaves "end" or the word that starts a child unread, for the caller to consume. The words of the
// object structure therefore can't serve as property names. A name and its value are written with
// nothing between them.
bool TParser::Properties(int depth) {
  for (;;) {
    std::string word = PeekIdent();
    if (word.empty()) throw TFail{"property, object or end expected"};
    if (SameWord(word, "end")) return false;
    if (SameWord(word, "object") || SameWord(word, "inherited") || SameWord(word, "inline"))
      return true;
    ShortString(Ident());
    Expect('=');
    Value(depth);
  }
}

void TParser::Object(int depth) {
  if (depth > MaxDepth) throw TFail{"nested too deeply"};
  std::string head = Ident();
  uint8_t flags = SameWord(head, "inherited") ? ffInherited
                  : SameWord(head, "inline")  ? ffInline
                                              : 0;
  if (!flags && !SameWord(head, "object")) throw TFail{"object expected"};
  // The text gives the name before the class, the image the class before the name, so both are
  // held in locals. Without a colon the single word is the class, and the name is written with
  // length zero.
  std::string first = Ident(), name, className = first;
  if (Peek() == ':') {
    ++P;
    name = first;
    className = Ident();
  }
  bool hasPosition = false;
  int64_t position = 0;
  if (Peek() == '[') {
    ++P;
    position = IntegerText();
    Expect(']');
    hasPosition = true;
  }
  if (hasPosition) flags |= ffChildPos;
  if (flags) {
    // The four high bits mark a prefix: an inherited object with a position starts with F3 (F0 | 1
    // | 2), followed by the position as an integer. A plain object without a position has no
    // prefix and begins with its class name.
    Byte(0xF0 | flags);
    if (hasPosition) Integer(position);
  }
  if (depth == 0) RootClass = className;
  ShortString(className);
  ShortString(name);
  bool child = Properties(depth);
  // This zero, an empty name, ends the properties. The children follow it, and the zero written
  // after the last child ends those.
  Byte(0);
  while (child) {
    Object(depth + 1);
    // Properties after a child object have no place in the image.
    std::string word = PeekIdent();
    child = SameWord(word, "object") || SameWord(word, "inherited") || SameWord(word, "inline");
    if (!child && !SameWord(word, "end")) throw TFail{"end expected"};
  }
  Ident();  // end
  Byte(0);
}

}  // namespace

bool FormTextToBinary(std::string_view text, std::string& bytes, bool resourceHeader,
                      std::string* error) {
  std::string image = "TPF0", rootClass;
  try {
    TParser parser(text, image);
    parser.Object(0);
    parser.End();
    rootClass = parser.RootClass;
  } catch (const TFail& f) {
    if (error) *error = f.What;
    return false;
  }
  // Reached only after the whole text has parsed, so a failed conversion leaves bytes as it was.
  bytes.clear();
  if (resourceHeader) {
    // Resource type 10 (raw data), named after the root class in upper case, flags 0x1030.
    std::string className = rootClass;
    for (char& c : className) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bytes += '\xFF';
    bytes += '\x0A';
    bytes += '\0';
    bytes += className;
    bytes += '\0';
    bytes += '\x30';
    bytes += '\x10';
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((image.size() >> (8 * i)) & 0xFF);
  }
  bytes += image;
  return true;
}

}  // namespace duovex
