/*
 * Compares two files for the --compare mode, under a named rules set if one was given, and prints
 * the verdict.
 */
#include <cstdio>

#include "app/HeadlessModes.h"
#include "app/StartUp.h"
#include "content/QuickCompare.h"
#include "platform/MessageCatalogue.h"
#include "platform/MessagePatterns.h"
#include "platform/PrintableText.h"

namespace duovex {

int RunCompareMode(const THeadlessOptions& options) {
  if (options.RulesGiven && !UseRulesSet(options.Rules)) {
    std::fprintf(
        stderr, "%s\n",
        FormatText(Translated("Duovex", "Unknown rules set: %1"), {PrintableText(options.Rules)})
            .c_str());
    return 2;
  }
  int result = QuickCompareFiles(options.Operands[0], options.Operands[1]);
  std::puts(TranslateComposed(QuickCompareStatusText(result)).c_str());
  // Any result other than identical or different exits with 2, like an unknown rules set.
  return result == qcIdentical ? 0 : result == qcDifferent ? 1 : 2;
}

}  // namespace duovex
