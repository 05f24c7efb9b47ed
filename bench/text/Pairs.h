#pragma once
// Generated text pairs for the alignment benchmarks: 30,000 lines, identical; 1% of lines changed
// at random places; a block of 500 lines moved; against an empty file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace duovex::bench {

constexpr int PairLines = 30000;

inline std::vector<std::string> BaseLines(int n) {
  std::vector<std::string> lines;
  uint32_t seed = 12345;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    std::string indent((seed >> 16) % 4 * 2, ' ');
    lines.push_back(indent + "value" + std::to_string(i) + " := compute(" +
                    std::to_string((seed >> 8) % 1000) + ", item" + std::to_string(i % 97) + ");");
  }
  return lines;
}

inline std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The pair named name: "identical", "changed", "moved" or "empty".
inline std::pair<std::string, std::string> MakePair(const std::string& name) {
  std::vector<std::string> left = BaseLines(PairLines), right = left;
  if (name == "changed") {
    uint32_t seed = 777;
    for (int k = 0; k < PairLines / 100; ++k) {
      seed = seed * 1103515245u + 12345u;
      size_t at = (seed >> 8) % right.size();
      right[at] = "changed line " + std::to_string(k);
    }
  } else if (name == "moved") {
    std::vector<std::string> block(right.begin() + 5000, right.begin() + 5500);
    right.erase(right.begin() + 5000, right.begin() + 5500);
    right.insert(right.begin() + 20000, block.begin(), block.end());
  } else if (name == "empty") {
    right.clear();
  }
  return {Join(left), Join(right)};
}

}  // namespace duovex::bench
