// Detection reads the first bytes for a byte order mark or the NULs of UTF-16, then the whole
// text for UTF-8; a legacy encoding is guessed by uchardet where the build has it. Conversions
// go through iconv without transliteration, so a character that has no code fails rather than
// being replaced. The legacy guess is uchardet's, opened when first needed (a program that never
// meets such a file never loads it); without it the guess is ISO-8859-1.
#include "text/TextEncoding.h"

#include <dlfcn.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/TextCase.h"

namespace duovex {

namespace {

constexpr size_t SniffBytes = 4096;

struct TMark {
  const char* Bytes;
  size_t Size;
  const char* Name;
};
// Longest first: the UTF-32LE mark begins with the UTF-16LE one.
constexpr TMark Marks[] = {{"\xFF\xFE\x00\x00", 4, "UTF-32LE"},
                           {"\x00\x00\xFE\xFF", 4, "UTF-32BE"},
                           {"\xEF\xBB\xBF", 3, "UTF-8"},
                           {"\xFF\xFE", 2, "UTF-16LE"},
                           {"\xFE\xFF", 2, "UTF-16BE"}};

const TMark* MarkOf(std::string_view bytes) {
  for (const TMark& mark : Marks)
    if (bytes.size() >= mark.Size && std::memcmp(bytes.data(), mark.Bytes, mark.Size) == 0)
      return &mark;
  return nullptr;
}

const TMark* MarkNamed(const std::string& name) {
  for (const TMark& mark : Marks)
    if (name == mark.Name) return &mark;
  return nullptr;
}

// UTF-16 without a mark: text that is mostly ASCII has a NUL in every other byte, on the odd
// bytes for little-endian and the even ones for big-endian, and next to none on the others.
// A few pairs are no evidence: a short text holding NULs ("a\0b\n") is taken as bytes.
constexpr size_t FewestUtf16Pairs = 8;

const char* Utf16ByNuls(std::string_view bytes) {
  const size_t pairs = std::min(bytes.size(), SniffBytes) / 2;
  if (pairs < FewestUtf16Pairs) return nullptr;
  size_t even = 0, odd = 0;
  for (size_t k = 0; k < pairs; ++k) {
    even += bytes[2 * k] == 0;
    odd += bytes[2 * k + 1] == 0;
  }
  if (odd * 10 >= pairs * 3 && even * 20 <= pairs) return "UTF-16LE";
  if (even * 10 >= pairs * 3 && odd * 20 <= pairs) return "UTF-16BE";
  return nullptr;
}

// The length of the valid UTF-8 at the start of bytes; a sequence cut by the end counts as
// valid when cutOk, so that a piece of a longer text can be checked.
size_t ValidUtf8Prefix(std::string_view bytes, bool cutOk, bool& cut) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  size_t i = 0;
  cut = false;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      // Text is mostly ASCII: its runs are passed over eight bytes at a time.
      ++i;
      for (uint64_t word; i + 8 <= n; i += 8) {
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080u) break;
      }
      continue;
    }
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
      return i;
    }
    for (size_t k = 1; k < len; ++k) {
      if (i + k >= n) {
        cut = cutOk;
        return i;
      }
      const unsigned char t = p[i + k];
      if (t < (k == 1 ? lo : 0x80) || t > (k == 1 ? hi : 0xBF)) return i;
    }
    i += len;
  }
  return i;
}

// Converts input from one encoding to another; false at a character that does not convert, with
// failedAt its offset in input.
bool Convert(const char* from, const char* to, std::string_view input, std::string& output,
             size_t& failedAt) {
  output.clear();
  failedAt = 0;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  output.resize(input.size() * 2 + 16);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  size_t used = 0;
  bool ok = true;
  for (;;) {
    char* out = output.data() + used;
    size_t outLeft = output.size() - used;
    const size_t r = iconv(cd, inLeft ? &in : nullptr, &inLeft, &out, &outLeft);
    used = output.size() - outLeft;
    if (r != static_cast<size_t>(-1)) {
      if (inLeft == 0) break;
      continue;
    }
    if (errno == E2BIG) {
      output.resize(output.size() * 2);
      continue;
    }
    ok = false;  // EILSEQ or EINVAL: a character with no code, or cut at the end
    break;
  }
  iconv_close(cd);
  failedAt = input.size() - inLeft;
  output.resize(ok ? used : 0);
  return ok;
}

// The functions of uchardet's C interface that the guess uses.
struct TDetectorLibrary {
  void* (*New)() = nullptr;
  int (*HandleData)(void*, const char*, size_t) = nullptr;
  void (*DataEnd)(void*) = nullptr;
  const char* (*Charset)(void*) = nullptr;
  void (*Delete)(void*) = nullptr;
  bool Loaded = false;
};

const TDetectorLibrary& DetectorLibrary() {
  static const TDetectorLibrary library = [] {
    TDetectorLibrary l;
    void* handle = dlopen("libuchardet.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return l;
    auto get = [handle](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
      return fn != nullptr;
    };
    l.Loaded = get(l.New, "uchardet_new") && get(l.HandleData, "uchardet_handle_data") &&
               get(l.DataEnd, "uchardet_data_end") && get(l.Charset, "uchardet_get_charset") &&
               get(l.Delete, "uchardet_delete");
    return l;
  }();
  return library;
}

std::string LegacyGuess(std::string_view bytes) {
  const TDetectorLibrary& library = DetectorLibrary();
  std::string name;
  if (library.Loaded) {
    void* detector = library.New();
    if (detector && library.HandleData(detector, bytes.data(), bytes.size()) == 0) {
      library.DataEnd(detector);
      if (const char* charset = library.Charset(detector)) name = charset;
    }
    if (detector) library.Delete(detector);
  }
  if (!name.empty() && name != "ASCII" && name != "UTF-8" && EncodingKnown(name)) return name;
  return "ISO-8859-1";
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool TTextEncoding::IsUtf8() const {
  return Name == "UTF-8";
}

std::string TTextEncoding::Label() const {
  return Bom ? Name + " BOM" : Name;
}

bool IsValidUtf8(std::string_view bytes) {
  bool cut;
  return ValidUtf8Prefix(bytes, false, cut) == bytes.size();
}

TTextEncoding DetectEncoding(std::string_view bytes) {
  TTextEncoding encoding;
  if (const TMark* mark = MarkOf(bytes)) {
    encoding.Name = mark->Name;
    encoding.Bom = true;
  } else if (const char* utf16 = Utf16ByNuls(bytes)) {
    encoding.Name = utf16;
  } else if (!IsValidUtf8(bytes)) {
    encoding.Name = LegacyGuess(bytes);
  }
  return encoding;
}

bool EncodingKnown(const std::string& name) {
  for (auto [from, to] : {std::pair{name.c_str(), "UTF-8"}, std::pair{"UTF-8", name.c_str()}}) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
  }
  return true;
}

bool ParseEncodingName(const std::string& given, TTextEncoding& encoding) {
  std::string name = Trimmed(given);
  for (char& c : name) c = AsciiUpperChar(c);
  TTextEncoding parsed;
  if (name.size() > 4 && name.compare(name.size() - 4, 4, " BOM") == 0) {
    parsed.Bom = true;
    name = Trimmed(name.substr(0, name.size() - 4));
  }
  static const std::pair<const char*, const char*> aliases[] = {
      {"UTF8", "UTF-8"},       {"UTF16", "UTF-16LE"},    {"UTF-16", "UTF-16LE"},
      {"UTF32", "UTF-32LE"},   {"UTF-32", "UTF-32LE"},   {"UTF16LE", "UTF-16LE"},
      {"UTF16BE", "UTF-16BE"}, {"LATIN1", "ISO-8859-1"}, {"LATIN-1", "ISO-8859-1"}};
  for (auto [alias, real] : aliases)
    if (name == alias) name = real;
  if (name.empty() || !EncodingKnown(name)) return false;
  if (parsed.Bom && !MarkNamed(name)) return false;  // only the Unicode encodings have a mark
  parsed.Name = name;
  encoding = parsed;
  return true;
}

const std::vector<std::string>& CommonEncodingNames() {
  static const std::vector<std::string> names = {
      "UTF-8",        "UTF-8 BOM",    "UTF-16LE BOM", "UTF-16BE BOM", "UTF-16LE",
      "UTF-16BE",     "UTF-32LE BOM", "UTF-32BE BOM", "ISO-8859-1",   "ISO-8859-15",
      "WINDOWS-1252", "WINDOWS-1250", "WINDOWS-1251", "KOI8-R",       "SHIFT_JIS",
      "EUC-JP",       "GB18030",      "BIG5",         "EUC-KR"};
  return names;
}

bool DecodeText(std::string_view bytes, TTextEncoding& encoding, std::string& text,
                std::string& error) {
  text.clear();
  error.clear();
  if (const TMark* mark = MarkNamed(encoding.Name);
      mark && bytes.size() >= mark->Size &&
      std::memcmp(bytes.data(), mark->Bytes, mark->Size) == 0) {
    encoding.Bom = true;
    bytes.remove_prefix(mark->Size);
  } else if (encoding.Bom) {
    error = "the file has no byte order mark";
    return false;
  }
  if (encoding.IsUtf8()) {
    if (!IsValidUtf8(bytes)) {
      error = "the text is not valid UTF-8";
      return false;
    }
    text.assign(bytes);
    return true;
  }
  size_t failedAt;
  if (!Convert(encoding.Name.c_str(), "UTF-8", bytes, text, failedAt)) {
    error = "byte " + std::to_string(failedAt + 1) + " is not " + encoding.Name;
    return false;
  }
  std::string back;
  if (!Convert("UTF-8", encoding.Name.c_str(), text, back, failedAt) || back != bytes) {
    text.clear();
    error = "the text does not convert back to the same bytes";
    return false;
  }
  return true;
}

bool EncodeText(std::string_view text, const TTextEncoding& encoding, std::string& bytes,
                int& badLine) {
  bytes.clear();
  badLine = 0;
  std::string body;
  size_t failedAt = 0;
  bool ok;
  if (encoding.IsUtf8()) {
    bool cut;
    failedAt = ValidUtf8Prefix(text, false, cut);
    ok = failedAt == text.size();
    if (ok) body.assign(text);
  } else {
    ok = Convert("UTF-8", encoding.Name.c_str(), text, body, failedAt);
  }
  if (!ok) {
    badLine = 1 + static_cast<int>(std::count(text.begin(), text.begin() + failedAt, '\n'));
    return false;
  }
  if (const TMark* mark = MarkNamed(encoding.Name); mark && encoding.Bom)
    bytes.assign(mark->Bytes, mark->Size);
  bytes += body;
  return true;
}

void TPlainTextCheck::Feed(std::string_view bytes) {
  if (Failed || bytes.empty()) return;
  if (!Started) {
    // The first bytes, as many as detection reads, decide on a mark and on the NULs of UTF-16.
    Carry.append(bytes);
    if (Carry.size() < SniffBytes) return;
    Started = true;
    if (MarkOf(Carry) || Utf16ByNuls(Carry)) {
      Failed = true;
      return;
    }
    bytes = {};
  }
  // Checks text through to its end, keeping a sequence cut there for the next piece.
  auto check = [this](std::string_view text) {
    bool cut;
    const size_t valid = ValidUtf8Prefix(text, true, cut);
    if (valid < text.size() && !cut)
      Failed = true;
    else
      Carry.assign(text.substr(valid));
  };
  if (Carry.empty()) return check(bytes);
  // The carried bytes (a sequence cut at the last piece's end, or the first bytes) with the few
  // that can complete it, so that the rest of the piece is checked where it lies.
  const size_t take = std::min(bytes.size(), size_t{3});
  const std::string head = Carry + std::string(bytes.substr(0, take));
  bool cut;
  const size_t valid = ValidUtf8Prefix(head, true, cut);
  if (valid == head.size() || (cut && valid >= Carry.size() && take < bytes.size())) {
    // On from the head's end, or from a sequence this piece starts that the head cut.
    bytes.remove_prefix(valid == head.size() ? take : valid - Carry.size());
    Carry.clear();
    return check(bytes);
  }
  // The head decides alone (a bad sequence, or the piece ends within it); three more bytes end
  // any sequence the carry begins, so the whole piece is joined to it only for safety.
  check(Carry + std::string(bytes));
}

bool TPlainTextCheck::Plain() const {
  if (Failed) return false;
  if (!Started) return !MarkOf(Carry) && !Utf16ByNuls(Carry) && IsValidUtf8(Carry);
  return Carry.empty();
}

}  // namespace duovex
