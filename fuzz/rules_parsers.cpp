// Fuzz target for both rules-string parsers and writers. Any input must parse without fault, and
// what a writer produces must read back to the same string once it has been through one round
// (the first round may lose a comment token longer than 4 characters or a cut last piece).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"

using namespace duovex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string rules(reinterpret_cast<const char*>(data), size);

  TFolderCompareRules folder;
  folder.LoadFromString(rules);
  std::string folderText = folder.SaveToString();
  TFolderCompareRules folderAgain;
  folderAgain.LoadFromString(folderText);
  if (folderAgain.Flags != folder.Flags) std::abort();

  TRulesObject text;
  text.LoadFromString(rules);
  std::string first = text.SaveToString();
  if (first.size() > 255) std::abort();
  TRulesObject second;
  second.LoadFromString(first);
  std::string secondText = second.SaveToString();
  TRulesObject third;
  third.LoadFromString(secondText);
  if (third.SaveToString() != secondText) std::abort();
  return 0;
}
