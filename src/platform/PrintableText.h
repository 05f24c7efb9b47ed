#pragma once
// Names as they are printed on a terminal or into a text report: every control byte written as an
// escape, so that no name can move the cursor, ring the bell or send a sequence to the terminal.
// A newline, tab and backslash become "\n", "\t" and "\\", ESC "\e", every other byte below 0x20
// and 0x7F "\x" and two hexadecimal digits; all other bytes are kept.
#include <cstdio>
#include <string>
#include <string_view>

namespace duovex {

// Whether the byte is written as an escape.
inline bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The escape of one control byte (IsControlByte) appended to out.
void AppendControlEscape(std::string& out, char c);
// The text with its control bytes and backslashes escaped, appended to out.
void AppendPrintableText(std::string& out, std::string_view text);
std::string PrintableText(std::string_view text);
// The same written to file, without allocating (a message after memory ran out uses it).
void WritePrintableText(std::FILE* file, std::string_view text);

}  // namespace duovex
