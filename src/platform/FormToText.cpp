// Binary form image to text form. The reader checks every length against the bytes left, so a
// damaged image fails instead of reading past its end.
#include <cctype>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/FormBinary.h"
#include "platform/FormConverter.h"
#include "platform/TextCase.h"

namespace duovex {

using namespace form;

namespace {

// Turns a binary form image into form text in one forward pass. FormBinaryToText steps over an
// optional resource header, checks the signature and lets a TWriter print the root object; Object,
// Properties and Value then recurse through the image. They share one TReader, whose position
// moves past what each of them reads, so the order of the reads must follow the layout of the
// format. Damage throws TBad, which ends the whole conversion with false and an empty text.
struct TBad {};

// Names in the image must read back from the text: identifier characters, not starting with a
// digit, and no property named like a word of the object structure.
std::string_view Identifier(std::string_view name, bool property = false) {
  if (name.empty()) throw TBad{};
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) throw TBad{};
  if (std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '.') throw TBad{};
  if (property && (SameTextIgnoringCase(name, "end") || SameTextIgnoringCase(name, "object") ||
                   SameTextIgnoringCase(name, "inherited") || SameTextIgnoringCase(name, "inline")))
    throw TBad{};
  return name;
}

class TReader {
 public:
  explicit TReader(std::string_view bytes) : B(bytes) {}
  bool AtEnd() const { return P >= B.size(); }
  uint8_t Peek() const {
    if (AtEnd()) throw TBad{};
    return static_cast<uint8_t>(B[P]);
  }
  uint8_t Byte() {
    uint8_t b = Peek();
    ++P;
    return b;
  }
  std::string_view Take(uint64_t n) {
    // P never exceeds the size, so the subtraction can't wrap, while adding n to P could overflow
    // for a huge n. The view returned points into the image and copies nothing.
    if (n > B.size() - P) throw TBad{};
    std::string_view s = B.substr(P, static_cast<size_t>(n));
    P += static_cast<size_t>(n);
    return s;
  }
  uint64_t Unsigned(int width) {
    std::string_view s = Take(static_cast<uint64_t>(width));
    uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i)
      v = (v << 8) | static_cast<uint8_t>(s[static_cast<size_t>(i)]);
    return v;
  }
  std::string_view ShortString() { return Take(Byte()); }
  size_t Pos() const { return P; }

 private:
  std::string_view B;
  size_t P = 0;
};

class TWriter {
 public:
  TWriter(TReader& r, std::string& out) : R(r), Out(out) {}
  void Object(int indent, int depth);

 private:
  void Line(int indent, const std::string& text) {
    Out.append(static_cast<size_t>(indent), ' ');
    Out += text;
    Out += '\n';
  }
  std::string Integer(uint8_t type);
  std::string Float(uint8_t type);
  static std::string Quoted(std::string_view bytes);
  static std::string QuotedWide(std::string_view units);
  // Appends the value after "name = " (or an item of a list) to Out; multi-line values end
  // their last line with the closing bracket. Out holds the text up to the value.
  void Value(int indent, int depth);
  void Properties(int indent, int depth);

  TReader& R;
  std::string& Out;
};

// The caller has already read the type byte. Casting to the signed type of the stored width
// restores the sign: FE as vaInt8 prints -2.
std::string TWriter::Integer(uint8_t type) {
  int64_t v;
  switch (type) {
    case vaInt8:
      v = static_cast<int8_t>(R.Unsigned(1));  // NOLINT(bugprone-signed-char-misuse): sign-extends
      break;
    case vaInt16:
      v = static_cast<int16_t>(R.Unsigned(2));
      break;
    case vaInt32:
      v = static_cast<int32_t>(R.Unsigned(4));
      break;
    default:
      v = static_cast<int64_t>(R.Unsigned(8));
      break;
  }
  return std::to_string(v);
}

// Values that are not finite numbers are taken as damage. Floating values keep a "." or an
// exponent, so that the text reads back as the same type; single, currency and date values carry
// the suffixes "s", "c" and "d".
std::string TWriter::Float(uint8_t type) {
  char buffer[128];
  const char* suffix = "";
  if (type == vaExtended) {
    static_assert(LDBL_MANT_DIG == 64, "the extended type of the format is the x87 80-bit type");
    long double v = 0;
    std::string_view s = R.Take(10);
    std::memcpy(&v, s.data(), 10);
    if (!std::isfinite(v)) throw TBad{};
    // 21 significant digits here, 9 for a single and 17 for a date are enough for the text to read
    // back as the same binary value.
    std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
  } else if (type == vaSingle) {
    float v;
    std::memcpy(&v, R.Take(4).data(), 4);
    if (!std::isfinite(v)) throw TBad{};
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
    suffix = "s";
  } else if (type == vaCurrency) {
    int64_t v = static_cast<int64_t>(R.Unsigned(8));
    // The sign is printed apart from the magnitude, since -5000 has the whole part 0 and must give
    // -0.5000. Negating as unsigned is also defined for the lowest int64 value, where negating v
    // itself would overflow.
    uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    std::snprintf(buffer, sizeof buffer, "%s%" PRIu64 ".%04" PRIu64, v < 0 ? "-" : "", mag / 10000,
                  mag % 10000);
    suffix = "c";
  } else {
    double v;
    std::memcpy(&v, R.Take(8).data(), 8);
    if (!std::isfinite(v)) throw TBad{};
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    suffix = "d";
  }
  std::string text = buffer;
  // A whole number prints without a point, so 3 becomes 3.0 here; otherwise an extended value
  // would read back as an integer.
  if (text.find_first_of(".eEnN") == std::string::npos) text += ".0";
  return text + suffix;
}

// Appends one character code to a quoted text: a printable code inside quotes (a quote doubled),
// any other as "#" and its number outside them.
void AppendQuotedCode(std::string& out, bool& open, unsigned c, bool printable) {
  if (!printable) {
    if (open) out += '\'';
    open = false;
    out += '#' + std::to_string(c);
    return;
  }
  if (!open) out += '\'';
  open = true;
  if (c == '\'') out += '\'';
  out += static_cast<char>(c);
}

std::string CloseQuoted(std::string& out, bool open) {
  if (open) out += '\'';
  return out.empty() ? "''" : out;
}

std::string TWriter::Quoted(std::string_view bytes) {
  std::string out;
  bool open = false;
  // Bytes above 126 stay inside the quotes, because the text parser takes a # code above 126 as
  // the mark of a wide string.
  for (unsigned char c : bytes) AppendQuotedCode(out, open, c, c >= 32);
  return CloseQuoted(out, open);
}

std::string TWriter::QuotedWide(std::string_view units) {
  std::string out;
  bool open = false;
  for (size_t i = 0; i + 1 < units.size(); i += 2) {
    // The low byte comes first: E9 00 is 233 and is written as #233, which makes the text parser
    // choose a wide string again.
    unsigned c = static_cast<uint8_t>(units[i]) |
                 static_cast<unsigned>(static_cast<uint8_t>(units[i + 1])) << 8;
    AppendQuotedCode(out, open, c, c >= 32 && c <= 126);
  }
  return CloseQuoted(out, open);
}

void TWriter::Value(int indent, int depth) {
  if (depth > MaxDepth) throw TBad{};
  uint8_t type = R.Byte();
  switch (type) {
    case vaNull:
      Out += "Null";
      break;
    case vaList: {
      Out += '(';
      if (R.Peek() == 0) {
        R.Byte();
        Out += ')';
        break;
      }
      while (R.Peek() != 0) {
        Out += '\n';
        Out.append(static_cast<size_t>(indent + 2), ' ');
        Value(indent + 2, depth + 1);
      }
      R.Byte();
      Out += ')';
      break;
    }
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
      Out += Integer(type);
      break;
    case vaExtended:
    case vaSingle:
    case vaCurrency:
    case vaDate:
      Out += Float(type);
      break;
    case vaString:
      Out += Quoted(R.ShortString());
      break;
    case vaLString:
    case vaUTF8String:
      Out += Quoted(R.Take(R.Unsigned(4)));
      break;
    case vaWString:
      // The length counts 16-bit units. Unsigned returns 64 bits, so doubling even the largest
      // 32-bit count can't wrap to a small one that Take would accept.
      Out += QuotedWide(R.Take(R.Unsigned(4) * 2));
      break;
    case vaIdent: {
      Out += Identifier(R.ShortString());
      break;
    }
    case vaFalse:
      Out += "False";
      break;
    case vaTrue:
      Out += "True";
      break;
    case vaNil:
      Out += "nil";
      break;
    case vaBinary: {
      std::string_view data = R.Take(R.Unsigned(4));
      static const char hex[] = "0123456789ABCDEF";
      Out += '{';
      for (size_t i = 0; i < data.size(); ++i) {
        if (i % 32 == 0) {
          Out += '\n';
          Out.append(static_cast<size_t>(indent + 2), ' ');
        }
        Out += hex[static_cast<uint8_t>(data[i]) >> 4];
        Out += hex[static_cast<uint8_t>(data[i]) & 15];
      }
      Out += '}';
      break;
    }
    case vaSet: {
      Out += '[';
      bool first = true;
      for (std::string_view name = R.ShortString(); !name.empty(); name = R.ShortString()) {
        if (!first) Out += ", ";
        first = false;
        Out += Identifier(name);
      }
      Out += ']';
      break;
    }
    case vaCollection: {
      Out += '<';
      while (R.Peek() != 0) {
        Out += '\n';
        Out.append(static_cast<size_t>(indent + 2), ' ');
        Out += "item";
        // The index is optional: one of these integer types means that an index comes first,
        // otherwise the byte is left for the vaList test.
        uint8_t t = R.Peek();
        if (t == vaInt8 || t == vaInt16 || t == vaInt32) {
          R.Byte();
          Out += " [" + Integer(t) + "]";
        }
        if (R.Byte() != vaList) throw TBad{};
        Out += '\n';
        Properties(indent + 4, depth + 1);
        Out.append(static_cast<size_t>(indent + 2), ' ');
        Out += "end";
      }
      R.Byte();
      Out += '>';
      break;
    }
    default:
      throw TBad{};
  }
}

void TWriter::Properties(int indent, int depth) {
  // The length byte of the empty name is consumed as well, so the caller continues right behind
  // the properties.
  for (std::string_view name = R.ShortString(); !name.empty(); name = R.ShortString()) {
    Out.append(static_cast<size_t>(indent), ' ');
    Out += Identifier(name, true);
    Out += " = ";
    Value(indent, depth);
    Out += '\n';
  }
}

void TWriter::Object(int indent, int depth) {
  if (depth > MaxDepth) throw TBad{};
  uint8_t flags = 0;
  std::string position;
  // A byte from F0 to FF is a prefix whose low bits are the flags, F2 for instance announcing a
  // position. A lower byte is the length of the class name and is left for ShortString.
  if ((R.Peek() & 0xF0) == 0xF0) {
    flags = R.Byte() & 0x0F;
    if (flags & ffChildPos) {
      uint8_t t = R.Byte();
      if (t != vaInt8 && t != vaInt16 && t != vaInt32) throw TBad{};
      position = " [" + Integer(t) + "]";
    }
  }
  std::string className(Identifier(R.ShortString()));
  std::string name(R.ShortString());
  // An empty name is allowed and leaves the name and its colon out of the text; for others
  // Identifier is called just for its check.
  if (!name.empty()) Identifier(name);
  std::string head = (flags & ffInherited) ? "inherited "
                     : (flags & ffInline)  ? "inline "
                                           : "object ";
  Line(indent, head + (name.empty() ? "" : name + ": ") + className + position);
  Properties(indent + 2, depth);
  while (R.Peek() != 0) Object(indent + 2, depth + 1);
  R.Byte();
  Line(indent, "end");
}

// Skips a 16-bit resource header: 0xFF and the type, the name (0xFF and a number, or a
// NUL-terminated text), the flags and the size; returns the resource data.
bool ResourceData(std::string_view bytes, std::string_view& data) {
  TReader r(bytes);
  try {
    // The first byte is skipped untested, so the caller must have checked it with
    // HasFormResourceHeader.
    r.Byte();
    r.Unsigned(2);
    if (r.Peek() == 0xFF) {
      r.Byte();
      r.Unsigned(2);
    } else {
      while (r.Byte() != 0) {
      }
    }
    r.Unsigned(2);
    uint64_t size = r.Unsigned(4);
    data = r.Take(size);
    return true;
  } catch (const TBad&) {
    return false;
  }
}

}  // namespace

bool HasFormResourceHeader(std::string_view bytes) {
  return !bytes.empty() && static_cast<uint8_t>(bytes[0]) == 0xFF;
}

bool FormBinaryToText(std::string_view bytes, std::string& text) {
  // text is cleared before bytes is read, so bytes must not be a view of text.
  text.clear();
  std::string_view image = bytes;
  if (HasFormResourceHeader(bytes) && !ResourceData(bytes, image)) return false;
  if (image.substr(0, 4) != "TPF0") return false;
  // The image has at least four bytes here, since a shorter one would have failed the comparison,
  // so substr(4) stays in range.
  TReader r(image.substr(4));
  TWriter w(r, text);
  try {
    w.Object(0, 0);
  } catch (const TBad&) {
    text.clear();
    return false;
  }
  return true;
}

}  // namespace duovex
