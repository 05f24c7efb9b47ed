#pragma once
// The encodings of the viewer's files. The line store holds UTF-8; a file in another encoding,
// or with a byte order mark, is decoded into UTF-8 when it is loaded and encoded back when a side
// is saved. A file in UTF-8 without a mark is kept as its bytes.
#include <string>
#include <string_view>
#include <vector>

namespace duovex {

struct TTextEncoding {
  std::string Name = "UTF-8";  // as iconv names it
  bool Bom = false;            // the file begins with a byte order mark
  bool operator==(const TTextEncoding&) const = default;
  // The text in the line store is not the file's bytes.
  bool Decoded() const { return Bom || !IsUtf8(); }
  bool IsUtf8() const;
  // The name shown: "UTF-8", "UTF-16LE BOM", "SHIFT_JIS".
  std::string Label() const;
};

// The encoding of a file's bytes: a byte order mark (UTF-8, UTF-16 or UTF-32 in either order),
// else UTF-16 without one by where its NUL bytes fall, else UTF-8 when the bytes are valid
// UTF-8, else a legacy encoding guessed from the bytes, else ISO-8859-1 (which any bytes are).
TTextEncoding DetectEncoding(std::string_view bytes);

// Valid UTF-8: no overlong forms, surrogates, values past U+10FFFF or cut sequences.
bool IsValidUtf8(std::string_view bytes);

// Whether iconv converts between name and UTF-8.
bool EncodingKnown(const std::string& name);
// A name as the user gives it ("utf16", "UTF-16LE", "latin1", "SHIFT_JIS"; a trailing " BOM"
// asks for the mark): false for a name iconv does not know.
bool ParseEncodingName(const std::string& given, TTextEncoding& encoding);
// The encodings offered by name in the viewer's list.
const std::vector<std::string>& CommonEncodingNames();

// The file's bytes as UTF-8, its byte order mark left out (and noted in encoding.Bom when a
// Unicode encoding finds its own). False, with text empty and error
// set, when the bytes do not convert, or when converting them back would not give the same bytes
// (a save then could not keep the lines it does not touch).
bool DecodeText(std::string_view bytes, TTextEncoding& encoding, std::string& text,
                std::string& error);

// UTF-8 text in encoding, the byte order mark first when it has one. False when a character
// cannot be written in the encoding (or the text is not UTF-8): badLine is then the 1-based line
// of the text that holds it.
bool EncodeText(std::string_view text, const TTextEncoding& encoding, std::string& bytes,
                int& badLine);

// Checks a file as it is read piece by piece: true at the end when its bytes are the text the
// line store takes as it is (UTF-8 without a byte order mark or the NULs of UTF-16).
class TPlainTextCheck {
 public:
  void Feed(std::string_view bytes);
  bool Plain() const;

 private:
  std::string Carry;  // the first bytes until they decide, then a sequence cut at a piece's end
  bool Started = false, Failed = false;
};

}  // namespace duovex
