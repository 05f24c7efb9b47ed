#include <cstdio>

#include "app/HeadlessModes.h"

namespace duovex {

int RunCompareMode(const HeadlessOptions&) {
  std::fputs("duovex: this mode is not built yet\n", stderr);
  return 2;
}

}  // namespace duovex
