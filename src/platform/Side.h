#pragma once
// The two sides of every comparison. Their numbers are the ones the settings, the session string
// and the commands use: left 1, right 2; some commands take both as 3.
#include <array>

namespace duovex {

enum TSide : int { sdLeft = 1, sdRight = 2, sdBoth = 3 };

// Left then right, for walking both sides.
inline constexpr TSide BothSides[] = {sdLeft, sdRight};

// The side across from a left or right side.
constexpr TSide OtherSide(TSide side) {
  return side == sdLeft ? sdRight : sdLeft;
}

// One value for each side, indexed by the side itself.
template <typename T>
struct TBySide {
  std::array<T, 2> Values{};

  T& operator[](TSide side) { return Values[side == sdLeft ? 0 : 1]; }
  const T& operator[](TSide side) const { return Values[side == sdLeft ? 0 : 1]; }
  T& Left() { return Values[0]; }
  T& Right() { return Values[1]; }
  const T& Left() const { return Values[0]; }
  const T& Right() const { return Values[1]; }
};

}  // namespace duovex
