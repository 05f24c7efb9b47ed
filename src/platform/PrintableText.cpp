/*
 * Scans text for bytes that need an escape and copies the runs between them unchanged, into a
 * string or straight to a stream. Both scans use the same test and the same escape builder, so
 * their output agrees byte for byte.
 */
#include "platform/PrintableText.h"

namespace duovex {

namespace {

// The backslash counts too: a name holding a backslash and an "n" prints as "\\n", which stays
// distinct from a real newline's "\n".
bool NeedsEscape(char c) {
  return IsControlByte(c) || c == '\\';
}

// The escape of c into buffer (at least 4 bytes); its length.
size_t EscapeOf(char c, char* buffer) {
  constexpr char hex[] = "0123456789ABCDEF";
  buffer[0] = '\\';
  switch (c) {
    case '\n':
      buffer[1] = 'n';
      return 2;
    case '\t':
      buffer[1] = 't';
      return 2;
    case '\\':
      buffer[1] = '\\';
      return 2;
    case '\x1B':
      buffer[1] = 'e';
      return 2;
    default:
      break;
  }
  const auto byte = static_cast<unsigned char>(c);
  buffer[1] = 'x';
  // For 0x1F the high half 1 and the low half 15 pick "1" and "F", giving "\x1F".
  buffer[2] = hex[byte >> 4];
  buffer[3] = hex[byte & 15];
  return 4;
}

}  // namespace

void AppendControlEscape(std::string& out, char c) {
  char buffer[4];
  out.append(buffer, EscapeOf(c, buffer));
}

void AppendPrintableText(std::string& out, std::string_view text) {
  size_t from = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!NeedsEscape(text[i])) continue;
    out.append(text.substr(from, i - from));
    AppendControlEscape(out, text[i]);
    from = i + 1;
  }
  out.append(text.substr(from));
}

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendPrintableText(out, text);
  return out;
}

void WritePrintableText(std::FILE* file, std::string_view text) {
  size_t from = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!NeedsEscape(text[i])) continue;
    std::fwrite(text.data() + from, 1, i - from, file);
    char buffer[4];
    std::fwrite(buffer, 1, EscapeOf(text[i], buffer), file);
    from = i + 1;
  }
  // The run after the last escape; with no escape, from is still 0 and this is the whole text.
  std::fwrite(text.data() + from, 1, text.size() - from, file);
}

}  // namespace duovex
