/*
 * Pins down the small text and conversion services shared by the program: sizes, error texts, free
 * space, window positions, fonts and clipboard lines. Most tests walk a table of inputs and exact
 * expected strings, because these texts are shown to the user or read back later. The parsers for
 * positions and fonts change an existing value in place, so their tests start from odd values that
 * reveal which fields were left alone.
 */
#include "core/CommonServices.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/Platform.h"
#include "platform/StringList.h"

namespace duovex {
namespace {

TEST(SizeText, ThreeSignificantDigitsAndUnits) {
  struct Case {
    int64_t Bytes;
    const char* Text;
  } cases[] = {
      {0, "0 bytes"},
      {1, "1 bytes"},
      {512, "512 bytes"},
      {999, "999 bytes"},
      {1000, "1E3 bytes"},
      {1023, "1.02E3 bytes"},
      {1024, "1KB"},
      {1536, "1.5KB"},
      {10000, "9.77KB"},
      {1000000, "977KB"},
      {1023488, "1E3KB"},  // 999.5KB
      {1048575, "1.02E3KB"},
      {1048576, "1MB"},
      {2411724, "2.3MB"},
      {1073741824, "1GB"},
      {int64_t{5} << 40, "5.12E3GB"},  // no unit above GB; sizes are 64-bit
  };
  // The unit is chosen from the byte count before rounding. 1023488 is below 1 MB, so it is
  // divided by 1024 to 999.5, which rounds to 1000 at three digits and prints as 1E3KB rather than
  // moving up to MB.
  for (const Case& c : cases) EXPECT_EQ(SizeText(c.Bytes), c.Text) << c.Bytes;
}

TEST(ErrorTexts, DosCodesAndErrnoMapping) {
  EXPECT_EQ(DosErrorText(2), "File not found");
  EXPECT_EQ(DosErrorText(112), "Disk full");
  EXPECT_EQ(DosErrorText(32), "Sharing violation");
  EXPECT_EQ(DosErrorText(6), "Error code 6");
  struct Case {
    int Errno, Code;
  } cases[] = {{ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4},   {EACCES, 5},   {EPERM, 5},
               {EROFS, 19}, {EIO, 30},    {ENOSPC, 112}, {EDQUOT, 112}, {EEXIST, 0}};
  // EEXIST has no DOS counterpart and maps to 0; SystemErrorText then falls back to the system's
  // own wording, as the last check shows.
  for (const Case& c : cases) EXPECT_EQ(DosErrorCode(c.Errno), c.Code) << c.Errno;
  EXPECT_EQ(SystemErrorText(EACCES), "Access denied");
  EXPECT_EQ(SystemErrorText(EEXIST), std::strerror(EEXIST));
}

TEST(CommonServices, FreeSpaceTextNamesTheMountPoint) {
  // The path lies inside the mount, so the text must name /proc and not the path that was asked
  // for.
  std::string text = FreeSpaceText("/proc/self");
  EXPECT_EQ(text.rfind("  (", 0), 0u) << text;
  EXPECT_NE(text.find(" free on /proc)"), std::string::npos) << text;
  EXPECT_EQ(FreeSpaceText(""), "");
}

TEST(WindowPos, TextAndCursorRule) {
  EXPECT_EQ(WindowPosText({false, 281, 122, 640, 451}), "281 122 640 451");
  EXPECT_EQ(WindowPosText({true, 1, 2, 3, 4}), "Maximize");
  struct Case {
    const char* Text;
    TWindowPosKind Kind;
    TWindowPlacement Expected;  // starts as {false, 9, 9, 9, 9}
  } cases[] = {
      {"", wpUnchanged, {false, 9, 9, 9, 9}},
      {"maximize", wpMaximize, {true, 9, 9, 9, 9}},
      {"MAXIMIZE", wpMaximize, {true, 9, 9, 9, 9}},
      {"281 122 640 451", wpBounds, {false, 281, 122, 640, 451}},
      {"  -5   7 640 451", wpBounds, {false, -5, 7, 640, 451}},
      {"1,2,3,4", wpBounds, {false, 1, 0, 0, 0}},  // a comma ends the reading
      {"10 20", wpBounds, {false, 10, 20, 0, 0}},
      {"70000 -40000 65535 x", wpBounds, {false, 4464, 25536, -1, 0}},  // 16-bit
      {"Maximize ", wpBounds, {false, 0, 0, 0, 0}},
  };
  // The 9s show what each kind touches: empty text changes nothing, and "maximize" sets only the
  // flag. Any other text is read as four numbers, where those that can't be read become 0; the
  // trailing space in "Maximize " is enough to land there. Values wrap to 16 bits: 70000 - 65536 =
  // 4464 and -40000 + 65536 = 25536.
  for (const Case& c : cases) {
    TWindowPlacement p{false, 9, 9, 9, 9};
    EXPECT_EQ(ParseWindowPos(c.Text, p), c.Kind) << c.Text;
    EXPECT_EQ(WindowPosText(p), WindowPosText(c.Expected)) << c.Text;
    EXPECT_EQ(p.Maximized, c.Expected.Maximized) << c.Text;
  }
}

TEST(FontText, BuildAndApply) {
  EXPECT_EQ(FontToText({"MS Sans Serif", 8, false, false, 0}), "MS Sans Serif;8");
  EXPECT_EQ(FontToText({"Arial", 10, true, false, 0}), "Arial;10;B");
  EXPECT_EQ(FontToText({"Courier New", 9, true, true, 0xFF0000}), "Courier New;9;BI;$FF0000");
  // An empty style keeps its separator when a colour follows, so the colour stays the fourth
  // field; a colour of 0 is left out.
  EXPECT_EQ(FontToText({"Arial", 10, false, false, 0xFF}), "Arial;10;;$00FF");

  struct Case {
    const char* Text;
    TFontSpec Expected;  // starts as {"Old", 20, true, true, 5}
  } cases[] = {
      {"Arial", {"Arial", 8, false, false, 0}},
      {"Arial;x;B", {"Arial", 20, true, true, 5}},  // unreadable size: only the name is set
      {"Arial;10;;$00FF", {"Arial", 10, false, false, 255}},
      {"Courier New;9;IB;$FF0000", {"Courier New", 9, true, true, 0xFF0000}},
      {"Arial;12;bi", {"Arial", 12, false, false, 0}},    // capital letters only
      {"Arial;12;B;red", {"Arial", 12, true, false, 5}},  // unreadable colour keeps the old one
      {"Arial;12;B;8421504", {"Arial", 12, true, false, 8421504}},
  };
  // A missing field takes its default (size 8, no style, colour 0), while an unreadable one keeps
  // the old value. An unreadable size also stops the reading, so style and colour stay as they
  // were.
  for (const Case& c : cases) {
    TFontSpec f{"Old", 20, true, true, 5};
    ApplyFontText(c.Text, f);
    EXPECT_EQ(FontToText(f), FontToText(c.Expected)) << c.Text;
  }
}

TEST(Clipboard, LinesEndInCrLfAndAreCutToOneBlock) {
  TMemoryClipboard clip;
  Platform().ClipboardText = &clip;
  CopyLinesToClipboard(std::vector<std::string>{"a", "", "bc"});
  EXPECT_EQ(clip.Text, "a\r\n\r\nbc\r\n");
  TStringList none;
  CopyLinesToClipboard(none);
  EXPECT_EQ(clip.Text, "");

  // 65528 bytes of block: 65527 of text, the last line and its CR LF cut where they stop fitting.
  std::vector<std::string> lines(3, std::string(30000, 'x'));
  CopyLinesToClipboard(lines);
  // Each full line takes 30002 bytes with its CR LF, so two take 60004 and 5523 characters of the
  // third still fit.
  ASSERT_EQ(clip.Text.size(), 65527u);
  EXPECT_EQ(clip.Text.substr(30000, 2), "\r\n");
  EXPECT_EQ(clip.Text.back(), 'x');
}

}  // namespace
}  // namespace duovex
