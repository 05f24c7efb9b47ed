/*
 * Turns sizes, error codes, free space, window positions and fonts into short texts, reads
 * positions and fonts back, and joins lines for the clipboard. System errors go from errno through
 * DosErrorCode to DosErrorText. The two parsers consume their text from left to right,
 * ReadPosNumber by moving an index and TakePart by cutting the front off a working copy, so the
 * order of those calls decides which field gets which value.
 */
#include "core/CommonServices.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "platform/StringList.h"

namespace duovex {

namespace {

constexpr size_t ClipboardBlock = 65528;

// General format with three significant digits: fixed below 1000 with trailing zeros dropped,
// else mantissa "E" exponent without sign or padding.
std::string GeneralNumber3(float x) {
  char sci[32];
  std::snprintf(sci, sizeof sci, "%.2e", static_cast<double>(x));
  const char* e = std::strchr(sci, 'e');
  // Taken from the rounded text and not from x: 999.6 prints as 1.00e+03, so it becomes "1E3" and
  // not "1000".
  int exponent = e != nullptr ? std::atoi(e + 1) : 0;
  std::string text;
  if (exponent >= 3) {
    text.assign(sci, static_cast<size_t>(e - sci));
  } else {
    char fixed[32];
    // Three digits in total: 1.5 gets two decimals and 97.66 gets one, giving "97.7". Values below
    // 1 keep two decimals.
    int decimals = exponent >= 0 ? 2 - exponent : 2;
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(x));
    text = fixed;
  }
  // Only zeros after a decimal point may go; 500 has no point and must keep its zeros.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (exponent >= 3) text += "E" + std::to_string(exponent);
  return text;
}

// The cursor rule of window positions: blanks skipped (never past the last character), an
// optional "-", then digits; 16-bit arithmetic.
int ReadPosNumber(const std::string& text, size_t& pos) {
  while (pos + 1 < text.size() && text[pos] == ' ') ++pos;
  bool negative = pos < text.size() && text[pos] == '-';
  if (negative) ++pos;
  // Unsigned, so that too large a number wraps to 16 bits: "65535" comes back as -1 and "40000" as
  // -25536.
  uint16_t value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
    value = static_cast<uint16_t>(value * 10 + static_cast<uint16_t>(text[pos++] - '0'));
  if (negative) value = static_cast<uint16_t>(-value);
  return static_cast<int16_t>(value);
}

// The text up to the next ";" (or the rest), removed from text with its ";".
std::string TakePart(std::string& text) {
  size_t semi = text.find(';');
  // Without a ";" the count is npos, which takes the whole text.
  std::string part = text.substr(0, semi);
  text = semi == std::string::npos ? std::string() : text.substr(semi + 1);
  return part;
}

}  // namespace

std::string SizeText(int64_t bytes) {
  float x = static_cast<float>(bytes);
  const char* unit = " bytes";
  const char* const units[] = {"KB", "MB", "GB"};
  for (const char* next : units) {
    // Tested before dividing, so 1023 stays "1.02E3 bytes" while 1024 becomes "1KB". After the
    // last unit the number just grows, as in "2.05E3GB" for 2048 GB.
    if (x < 1024.0f) break;
    x /= 1024.0f;
    unit = next;
  }
  return GeneralNumber3(x) + unit;
}

std::string DosErrorText(int code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Path not found";
    case 4:
      return "Too many files open";
    case 5:
      return "Access denied";
    case 15:
      return "Disk drive invalid";
    case 19:
      return "Disk write-protected";
    case 21:
      return "Drive not ready";
    case 23:
      return "Uncorrectable data error on disk";
    case 30:
      return "Read fault";
    case 31:
      return "General failure";
    case 32:
      return "Sharing violation";
    case 53:
      return "Network name not found";
    case 55:
      return "Device no longer exists on network";
    case 59:
      return "Unexpected network error";
    case 112:
      return "Disk full";
    default:
      return "Error code " + std::to_string(code);
  }
}

int DosErrorCode(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return 2;
    case ENOTDIR:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
      return 5;
    case ENODEV:
      return 15;
    case EROFS:
      return 19;
    case ENOMEDIUM:
      return 21;
    case EIO:
      return 30;
    case ETXTBSY:
      return 32;
    case ESTALE:
      return 55;
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
      return 59;
    case ENOSPC:
    case EDQUOT:
      return 112;
    default:
      return 0;
  }
}

std::string SystemErrorText(int errnoValue) {
  int code = DosErrorCode(errnoValue);
  // The 0 has to be caught here, since DosErrorText would turn it into "Error code 0".
  return code != 0 ? DosErrorText(code) : std::strerror(errnoValue);
}

std::string FreeSpaceText(const std::string& folder) {
  int64_t space = FreeSpace(folder);
  // Only a negative size counts as unavailable; a full file system still prints "0 bytes".
  if (space < 0) return std::string();
  return "  (" + SizeText(space) + " free on " + MountPointOf(folder) + ")";
}

std::string WindowPosText(const TWindowPlacement& p) {
  if (p.Maximized) return "Maximize";
  return std::to_string(p.Left) + " " + std::to_string(p.Top) + " " + std::to_string(p.Width) +
         " " + std::to_string(p.Height);
}

TWindowPosKind ParseWindowPos(const std::string& text, TWindowPlacement& placement) {
  if (text.empty()) return wpUnchanged;
  if (SameTextIgnoringCase(text, "Maximize")) {
    placement.Maximized = true;
    return wpMaximize;
  }
  // The four calls share one cursor. A character that fits no number stops it for good: "10x 20"
  // gives Left 10 and 0 for the other three.
  size_t pos = 0;
  placement.Left = ReadPosNumber(text, pos);
  placement.Top = ReadPosNumber(text, pos);
  placement.Width = ReadPosNumber(text, pos);
  placement.Height = ReadPosNumber(text, pos);
  return wpBounds;
}

std::string FontToText(const TFontSpec& font) {
  std::string text = font.Name + ";" + std::to_string(font.Size);
  // A colour without a style still needs this ";", because ApplyFontText finds the colour by its
  // place as the fourth part.
  if (font.Bold || font.Italic || font.Color != 0) {
    text += ";";
    if (font.Bold) text += "B";
    if (font.Italic) text += "I";
  }
  if (font.Color != 0) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%04X", static_cast<unsigned>(font.Color));
    text += ";";
    text += hex;
  }
  return text;
}

void ApplyFontText(const std::string& input, TFontSpec& font) {
  std::string text = input;
  font.Name = TakePart(text);
  std::string size = TakePart(text);
  int number = 8;
  // The name has already been replaced at this point; with "Arial;x;B" the size, style and colour
  // keep their previous values.
  if (!size.empty() && !ParseIntegerText(size, number)) return;
  font.Size = number;
  std::string style = TakePart(text);
  font.Bold = style.find('B') != std::string::npos;
  font.Italic = style.find('I') != std::string::npos;
  std::string color = TakePart(text);
  number = 0;
  if (!color.empty() && !ParseIntegerText(color, number)) return;
  font.Color = number;
}

void CopyLinesToClipboard(const std::vector<std::string>& lines) {
  // One byte for the terminating zero, then each line with its two line-end bytes: lines of 3 and
  // 4 bytes give 1 + 5 + 6 = 12, which leaves room for 11 bytes of text.
  size_t total = 1;
  for (const std::string& line : lines) total += line.size() + 2;
  if (total > ClipboardBlock) total = ClipboardBlock;
  // Everything past the block's last byte (which holds the terminating zero) is dropped.
  std::string text;
  text.reserve(total);
  auto append = [&](std::string_view part) {
    // The text never grows beyond total - 1, so this unsigned subtraction cannot wrap. A part that
    // does not fit is cut where the room ends, even between CR and LF.
    text.append(part.substr(0, total - 1 - text.size()));
  };
  for (const std::string& line : lines) {
    append(line);
    append("\r\n");
    if (text.size() == total - 1) break;
  }
  Platform().ClipboardText->SetText(text);
}

void CopyLinesToClipboard(const TStringList& lines) {
  CopyLinesToClipboard(lines.Lines);
}

}  // namespace duovex
