/*
 * Runs one table of texts through both the string-returning and the stream-writing form of the
 * escaping, and expects identical bytes from each.
 */
#include "platform/PrintableText.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace duovex {
namespace {

TEST(PrintableText, EscapesEveryControlByteAndTheBackslash) {
  const struct {
    // The NUL row gives its length, 5, because a plain literal would end at its first byte.
    std::string Text, Printed;
  } cases[] = {
      {"plain name.txt", "plain name.txt"},
      {"a\nb\tc\\d", "a\\nb\\tc\\\\d"},
      {"\x1b[2J", "\\e[2J"},
      {std::string("\0\a\r\x1f\x7f", 5), "\\x00\\x07\\x0D\\x1F\\x7F"},
      {"caf\xc3\xa9 \x80\xff", "caf\xc3\xa9 \x80\xff"},  // bytes from 0x80 up are kept
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintableText(c.Text), c.Printed);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    WritePrintableText(file, c.Text);
    std::rewind(file);
    char buffer[256];
    const size_t n = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, n), c.Printed);
  }
}

}  // namespace
}  // namespace duovex
