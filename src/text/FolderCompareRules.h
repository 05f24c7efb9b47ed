#pragma once
// The folder criteria of a rules set and the content-comparison switch: one flag word, parsed from
// and written to the "f" token of the rules string.
#include <cstdint>
#include <string>

namespace duovex {

enum TFolderRuleBit : uint32_t {
  fcTimestamp = 0x0010,
  fcSize = 0x0020,
  fcArchive = 0x0040,
  fcSystem = 0x0080,
  fcHidden = 0x0100,
  fcReadonly = 0x0200,
  fcContents = 0x0400,
  fcTimeTolerance = 0x0800,
  fcIgnoreExtension = 0x1000,
  fcTextContents = 0x8000,
};

class TFolderCompareRules {
 public:
  static constexpr uint32_t DefaultFlags = 0x1030;
  uint32_t Flags = DefaultFlags;

  void Assign(const TFolderCompareRules& source) { Flags = source.Flags; }
  void LoadFromString(const std::string& rules);
  std::string SaveToString() const;

  bool Get(TFolderRuleBit bit) const { return (Flags & bit) != 0; }
  void Set(TFolderRuleBit bit, bool on) { Flags = on ? (Flags | bit) : (Flags & ~uint32_t(bit)); }
};

}  // namespace duovex
