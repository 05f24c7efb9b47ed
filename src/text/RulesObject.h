/*
 * Keeps most of the comparison settings as packed 32-bit words, the same words that LoadFromString
 * and SaveToString read and write as hexadecimal. The accessors cut single fields out of these
 * words. A setter for a packed field clears that field's bits before putting in the new value, so
 * its neighbours in the word stay as they were.
 */
#pragma once
// The text comparison rules of a rules set: tab stop, synchronisation settings, minor differences,
// columns, termination, comment token and line weights; parsed from and written to the text part
// of the rules string.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace duovex {

// The values go into the rules string as part of the m number, so changing one changes the meaning
// of strings already saved.
enum TMinorFlagBit : uint32_t {
  mdIgnoreMinor = 0x00001,
  mdCase = 0x00002,
  mdLeadingSpace = 0x00004,
  mdTrailingSpace = 0x00008,
  mdEmbeddedSpace = 0x00010,
  mdSingleQuoteLiterals = 0x00100,
  mdDoubleQuoteLiterals = 0x00200,
  mdSlashStarComments = 0x00800,
  mdParenStarComments = 0x01000,
  mdBraceComments = 0x02000,
  mdTokenComments = 0x04000,
  mdBangComments = 0x10000,
};

constexpr uint32_t opFlexibleTermination = 0x1;

struct TLineWeight {
  std::string Match;
  int32_t Weight = 0;
};

class TRulesObject {
 public:
  std::string Name;
  int16_t TabStop = 4;
  // Bit 0 is clear, bits 8 to 15 hold 0x0A and the upper half 0x1F4: recursion is not suppressed,
  // the initial match is 10 and the skew tolerance 500.
  uint32_t SyncSettings = 0x01F40A00;
  // Case, leading space and trailing space: 2 + 4 + 8.
  uint32_t MinorFlags = 0xE;
  uint32_t Columns = 1;
  uint32_t Options = 0;
  std::string CommentToken;
  std::vector<TLineWeight> Weights;

  void Assign(const TRulesObject& source) { *this = source; }
  void LoadFromString(const std::string& rules);
  std::string SaveToString() const;

  int GetTabStop() const { return TabStop; }
  void SetTabStop(int value) { TabStop = static_cast<int16_t>(value); }
  bool GetSuppressRecursion() const { return (SyncSettings & 1u) != 0; }
  void SetSuppressRecursion(bool on) {
    SyncSettings = on ? (SyncSettings | 1u) : (SyncSettings & ~1u);
  }
  int GetInitialMatch() const { return static_cast<int>((SyncSettings >> 8) & 0xFFu); }
  // The low 8 bits are kept, so 256 is stored as 0.
  void SetInitialMatch(int value) {
    SyncSettings = (SyncSettings & ~0xFF00u) | ((static_cast<uint32_t>(value) & 0xFFu) << 8);
  }
  // The upper half of SyncSettings, 0..65535.
  int GetSkewTolerance() const { return static_cast<int>(SyncSettings >> 16); }
  void SetSkewTolerance(int value) {
    SyncSettings = (SyncSettings & 0xFFFFu) | (static_cast<uint32_t>(value) << 16);
  }
  bool GetMinor(TMinorFlagBit bit) const { return (MinorFlags & bit) != 0; }
  void SetMinor(TMinorFlagBit bit, bool on) {
    MinorFlags = on ? (MinorFlags | bit) : (MinorFlags & ~uint32_t(bit));
  }
  bool GetFlexibleTermination() const { return (Options & opFlexibleTermination) != 0; }
  void SetFlexibleTermination(bool on) {
    Options = on ? (Options | opFlexibleTermination) : (Options & ~opFlexibleTermination);
  }
  int GetStartColumn() const { return static_cast<int>(Columns & 0xFFFFu); }
  void SetStartColumn(int value) {
    Columns = (Columns & 0xFFFF0000u) | (static_cast<uint32_t>(value) & 0xFFFFu);
  }
  // KeyModeOf sees a column range only when this is at least the larger of 1 and the start column;
  // the default 0 therefore means whole lines.
  int GetEndColumn() const { return static_cast<int>(Columns >> 16); }
  void SetEndColumn(int value) {
    Columns = (Columns & 0xFFFFu) | (static_cast<uint32_t>(value) << 16);
  }
};

}  // namespace duovex
