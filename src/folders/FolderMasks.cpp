/*
 * Tells folder masks from file masks by the trailing slash, and lets the last folder mask that
 * matches a name decide whether that folder is listed.
 */
#include "folders/FolderMasks.h"

#include "platform/FolderListing.h"

namespace duovex {

bool IsFolderMask(const std::string& filter) {
  return !filter.empty() && filter.back() == '/';
}

bool HasFileMasks(const TStringList& masks) {
  for (const std::string& mask : masks.Lines)
    if (!mask.empty() && !IsFolderMask(mask)) return true;
  return false;
}

namespace {

// The name pattern of a folder mask: without its "-" and its "/"; empty for "/" and "-/".
std::string PatternOf(const std::string& mask) {
  const size_t start = mask[0] == '-' ? 1 : 0;
  // "-build/" has 7 characters and start 1, so 5 are kept from index 1: "build".
  return mask.size() > start + 1 ? mask.substr(start, mask.size() - 1 - start) : std::string();
}

}  // namespace

bool FolderPassesMasks(const TStringList& masks, const std::string& name) {
  bool listed = true;
  // One including mask with a pattern makes unlisted the default; a bare "/" has no pattern and
  // changes nothing.
  for (const std::string& mask : masks.Lines)
    if (IsFolderMask(mask) && mask[0] != '-' && !PatternOf(mask).empty()) listed = false;
  for (const std::string& mask : masks.Lines) {
    if (!IsFolderMask(mask)) continue;
    const std::string pattern = PatternOf(mask);
    if (!pattern.empty() && MaskMatches(pattern, name)) listed = mask[0] != '-';
  }
  return listed;
}

}  // namespace duovex
