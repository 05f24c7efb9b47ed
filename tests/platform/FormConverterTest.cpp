#include <gtest/gtest.h>

#include <cstring>

#include "platform/FormConverter.h"

namespace duovex {
namespace {

using namespace std::string_literals;

// A form with the common value types, written byte by byte.
const std::string FormImage =
    "TPF0"
    "\x06TForm1\x05"
    "Form1"
    "\x04Left\x03\xC8\x00"
    "\x07"
    "Caption\x06\x05Hello"
    "\x07Visible\x09"
    "\x0B"
    "Font.Height\x02\xF5"
    "\x0DItems.Strings\x01\x06\x01"
    "a\x06\x03"
    "b'c\x00"
    "\x07Options\x0B\x05opOne\x05opTwo\x00"
    "\x04"
    "Data\x0A\x03\x00\x00\x00\x01\x02\xFF"
    "\x05"
    "Align\x07\x08"
    "alClient"
    "\x00"
    "\x07TButton\x07"
    "Button1"
    "\x03Tag\x04\x40\x42\x0F\x00"
    "\x00\x00"
    "\x00"s;

const char* FormText =
    "object Form1: TForm1\n"
    "  Left = 200\n"
    "  Caption = 'Hello'\n"
    "  Visible = True\n"
    "  Font.Height = -11\n"
    "  Items.Strings = (\n"
    "    'a'\n"
    "    'b''c')\n"
    "  Options = [opOne, opTwo]\n"
    "  Data = {\n"
    "    0102FF}\n"
    "  Align = alClient\n"
    "  object Button1: TButton\n"
    "    Tag = 1000000\n"
    "  end\n"
    "end\n";

std::string Extended15() {
  long double v = 1.5L;
  char bytes[sizeof v] = {};
  std::memcpy(bytes, &v, sizeof v);
  return std::string(bytes, 10);
}

// Inherited and positioned objects, a collection, a wide string, an extended number and control
// characters in a string.
const std::string FrameImage =
    "TPF0"
    "\xF1\x06TFrame\x02"
    "F1"
    "\x07"
    "Columns\x0E"
    "\x01\x05Width\x02\x0A\x00"
    "\x02\x03\x01\x00"
    "\x00"
    "\x04Hint\x12\x02\x00\x00\x00\x41\x00\x01\x04"
    "\x05Scale\x05"s +
    Extended15() +
    "\x04Text\x06\x04"
    "a\r\nb"
    "\x00"
    "\xF2\x02\x01\x06TLabel\x02L1\x00\x00"
    "\x00"s;

const char* FrameText =
    "inherited F1: TFrame\n"
    "  Columns = <\n"
    "    item\n"
    "      Width = 10\n"
    "    end\n"
    "    item [3]\n"
    "    end>\n"
    "  Hint = 'A'#1025\n"
    "  Scale = 1.5\n"
    "  Text = 'a'#13#10'b'\n"
    "  object L1: TLabel [1]\n"
    "  end\n"
    "end\n";

TEST(FormConverter, BinaryToTextAndBack) {
  struct {
    const std::string& Image;
    const char* Text;
  } cases[] = {{FormImage, FormText}, {FrameImage, FrameText}};
  for (auto& c : cases) {
    std::string text, back;
    ASSERT_TRUE(FormBinaryToText(c.Image, text));
    EXPECT_EQ(text, c.Text);
    std::string error;
    ASSERT_TRUE(FormTextToBinary(text, back, false, &error)) << error;
    EXPECT_EQ(back, c.Image);
  }
}

TEST(FormConverter, ResourceHeader) {
  std::string withHeader;
  ASSERT_TRUE(FormTextToBinary(FormText, withHeader, true));
  std::string size = "\x00\x00\x00\x00"s;
  for (int i = 0; i < 4; ++i)
    size[static_cast<size_t>(i)] = static_cast<char>(FormImage.size() >> (8 * i));
  EXPECT_EQ(withHeader, "\xFF\x0A\x00TFORM1\x00\x30\x10"s + size + FormImage);
  EXPECT_TRUE(HasFormResourceHeader(withHeader));
  std::string text;
  ASSERT_TRUE(FormBinaryToText(withHeader, text));
  EXPECT_EQ(text, FormText);
  // A header naming the resource by number.
  ASSERT_TRUE(FormBinaryToText("\xFF\x0A\x00\xFF\x01\x00\x30\x10"s + size + FormImage, text));
  EXPECT_EQ(text, FormText);
}

TEST(FormConverter, TextFormsAccepted) {
  std::string bytes, text;
  ASSERT_TRUE(FormTextToBinary(
      "OBJECT X: TX\r\n  S = 'ab' +\r\n    'cd'\r\n  N = -70000\r\n  E = ()\r\nEND", bytes, false));
  ASSERT_TRUE(FormBinaryToText(bytes, text));
  EXPECT_EQ(text, "object X: TX\n  S = 'abcd'\n  N = -70000\n  E = ()\nend\n");
  // Currency values read back exactly, down to the smallest.
  for (const std::string& units :
       {"\x00\x00\x00\x00\x00\x00\x00\x80"s, "\x01\x00\x00\x00\x00\x00\x00\x00"s,
        "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"s}) {
    std::string image =
                    "TPF0\x02TX\x00\x01"
                    "C\x10"s +
                    units + "\x00\x00"s,
                back;
    ASSERT_TRUE(FormBinaryToText(image, text));
    ASSERT_TRUE(FormTextToBinary(text, back, false)) << text;
    EXPECT_EQ(back, image) << text;
  }
  // A code from 127 up keeps the string wide, so the text reads back the same.
  for (const char* wideText :
       {"object X: TX\n  W = 'A'#186\nend\n", "object X: TX\n  W = 'A'#127\nend\n"}) {
    ASSERT_TRUE(FormTextToBinary(wideText, bytes, false));
    EXPECT_EQ(bytes[11], '\x12');
    ASSERT_TRUE(FormBinaryToText(bytes, text));
    EXPECT_EQ(text, wideText);
  }
  std::string longText = "object X: TX\n  S = '" + std::string(300, 'z') + "'\nend\n";
  ASSERT_TRUE(FormTextToBinary(longText, bytes, false));
  EXPECT_EQ(bytes[11], '\x0C');  // a string longer than 255 characters is a long string
  ASSERT_TRUE(FormBinaryToText(bytes, text));
  EXPECT_EQ(text, longText);
}

TEST(FormConverter, InvalidInputs) {
  std::string out;
  for (const std::string& bad : {""s, "hello"s, "TPF0"s, "TPF0\x06TForm1"s, "\xFF\x0A"s,
                                 "\xFF\x0A\x00\xFF\x01\x00\x30\x10\xFF\xFF\xFF\x7F"s + FormImage}) {
    EXPECT_FALSE(FormBinaryToText(bad, out)) << bad;
    EXPECT_TRUE(out.empty());
  }
  std::string deep = "TPF0\x01T\x00\x01P"s + std::string(100000, '\x01');
  EXPECT_FALSE(FormBinaryToText(deep, out));
  for (const char* bad :
       {"object X: TX", "object X: TX\n  A = \nend", "thing X: TX\nend", "object X: TX\nend\nend",
        "object X: TX\n  D = {123}\nend", "object X: TX\n  object Y: TY\n  end\n  A = 1\nend"}) {
    std::string error;
    EXPECT_FALSE(FormTextToBinary(bad, out, false, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// Images whose names or numbers have no text form are not valid images (they load byte for byte).
TEST(FormConverter, NamesAndNumbersWithoutTextForm) {
  std::string nan(10, '\xFF');
  const std::string images[] = {
      "TPF0\x06TForm1\x05"
      "Fo\x8Em1\x00\x00"s,  // a byte that is no identifier character
      "TPF0\x02TX\x00\x03"
      "end\x02\x01\x00\x00"s,  // a property named like the end of the object
      "TPF0\x02TX\x00\x01"
      "A\x07\x02"
      "1x\x00\x00"s,  // an identifier value that reads as a number
      "TPF0\x02TX\x00\x01"
      "A\x05"s +
          nan + "\x00\x00"s,  // not a number
      "TPF0\x02TX\x00\x01"
      "A\x11\x00\x00\x00\x00\x00\x00\xF0\x7F\x00\x00"s,  // an infinite date
  };
  for (const std::string& image : images) {
    std::string text;
    EXPECT_FALSE(FormBinaryToText(image, text)) << text;
  }
}

// Every truncation and every changed byte of a valid image converts or fails cleanly.
TEST(FormConverter, DamagedImagesNeverReadOutside) {
  for (const std::string& image : {FormImage, FrameImage}) {
    std::string text;
    for (size_t n = 0; n < image.size(); ++n)
      EXPECT_FALSE(FormBinaryToText(image.substr(0, n), text)) << n;
    for (size_t i = 0; i < image.size(); ++i) {
      for (int v : {0x00, 0x01, 0x7F, 0xF3, 0xFF}) {
        std::string damaged = image;
        damaged[i] = static_cast<char>(v);
        std::string back, again;
        if (FormBinaryToText(damaged, text)) {
          EXPECT_TRUE(FormTextToBinary(text, back, false)) << text;
          EXPECT_TRUE(FormBinaryToText(back, again));
          EXPECT_EQ(again, text);
        }
      }
    }
  }
}

}  // namespace
}  // namespace duovex
