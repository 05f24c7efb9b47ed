#include <cstdio>

#include "app/HeadlessModes.h"

namespace duovex {

// Replaced by the real mode as its subsystem lands.
int RunReportMode(const HeadlessOptions&) {
  std::fputs("duovex: this mode is not built yet\n", stderr);
  return 2;
}

}  // namespace duovex
