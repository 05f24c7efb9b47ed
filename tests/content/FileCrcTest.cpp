/*
 * Checks the CRC register at two levels: UpdateCrc over memory, and FileCrc over files laid out in
 * a TempTree. UpdateCrcBytewise serves as the plain reference for both, and the system's cksum
 * command gives a second opinion from outside the program. Both functions return the raw register,
 * starting from 0 and with no final inversion, so a test that needs the cksum value must finish
 * the sum itself.
 */
#include "content/FileCrc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "content/Crc32.h"
#include "platform/Error.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

using test::TempTree;

TEST(Crc32, TableAndKnownRegisters) {
  BuildCrcTable();
  EXPECT_EQ(CrcTable()[0], 0u);
  EXPECT_EQ(CrcTable()[1], CrcPolynomial);
  EXPECT_EQ(CrcTable()[2], 0x09823B6Eu);
  EXPECT_EQ(UpdateCrc(0, "abc", 3), 0x2C17398Cu);
  EXPECT_EQ(UpdateCrc(0, "", 0), 0u);
}

// The folding and slicing paths must give the byte loop's register for every length, alignment
// and starting register.
TEST(Crc32, FastPathsMatchTheByteLoop) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<unsigned char> data(5000);
  for (auto& b : data) b = static_cast<unsigned char>(random());
  for (size_t length : {0, 1, 7, 8, 15, 63, 64, 65, 255, 256, 257, 319, 320, 1000, 4093, 4999})
    for (size_t offset : {0, 1, 3}) {
      // Offset 3 with length 4999 would need 5002 bytes and is skipped; offset 1 ends exactly at
      // byte 5000.
      if (offset + length > data.size()) continue;
      for (uint32_t start : {0u, 0xFFFFFFFFu, 0x12345678u})
        EXPECT_EQ(UpdateCrc(start, data.data() + offset, length),
                  UpdateCrcBytewise(start, data.data() + offset, length))
            << length << " at " << offset;
    }
}

TEST(FileCrc, FilesOfEverySize) {
  TempTree tree({{"abc", "abc"}, {"empty", ""}});
  EXPECT_EQ(FileCrc(tree.Path("abc")), 0x2C17398Cu);
  EXPECT_EQ(FileCrc(tree.Path("empty")), 0u);
  std::string big(600 * 1024 + 5, '\0');
  // The shifted term changes the pattern every 512 bytes, so neighbouring runs differ.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 + (i >> 9));
  tree.Write("big", big);
  EXPECT_EQ(FileCrc(tree.Path("big")), UpdateCrcBytewise(0, big.data(), big.size()));
}

// cksum prints the same register over the data followed by its length (low byte first, no
// trailing zeros), inverted.
TEST(FileCrc, AgreesWithCksum) {
  TempTree tree;
  std::string data(100000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 7919) >> 3);
  tree.Write("f", data);
  uint32_t crc = FileCrc(tree.Path("f"));
  // 100000 is 0x186A0, so the bytes A0, 86 and 01 are fed in that order and the loop stops once n
  // is 0.
  for (uint64_t n = data.size(); n; n >>= 8) {
    unsigned char b = static_cast<unsigned char>(n & 0xFF);
    crc = UpdateCrc(crc, &b, 1);
  }
  std::FILE* p = popen(("cksum < " + tree.Path("f")).c_str(), "r");
  ASSERT_NE(p, nullptr);
  unsigned long expected = 0;
  ASSERT_EQ(std::fscanf(p, "%lu", &expected), 1);
  pclose(p);
  EXPECT_EQ(~crc, expected);
}

TEST(FileCrc, UnopenableFileReachesTheCaller) {
  TempTree tree(std::vector<test::TreeEntry>{{"folder/", ""}});
  // Opening failures throw, unlike a failed read, which shows a warning and returns 0xFFFFFFFF.
  EXPECT_THROW(FileCrc(tree.Path("absent")), EDuovexError);
  EXPECT_THROW(FileCrc(tree.Path("folder")), EDuovexError);
}

}  // namespace
}  // namespace duovex
