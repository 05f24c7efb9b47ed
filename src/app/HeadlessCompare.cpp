#include <cstdio>

#include "app/HeadlessModes.h"
#include "app/StartUp.h"
#include "content/QuickCompare.h"
#include "platform/PrintableText.h"

namespace duovex {

int RunCompareMode(const THeadlessOptions& options) {
  if (options.RulesGiven && !UseRulesSet(options.Rules)) {
    std::fprintf(stderr, "Unknown rules set: %s\n", PrintableText(options.Rules).c_str());
    return 2;
  }
  int result = QuickCompareFiles(options.Operands[0], options.Operands[1]);
  std::puts(QuickCompareStatusText(result));
  return result == qcIdentical ? 0 : result == qcDifferent ? 1 : 2;
}

}  // namespace duovex
