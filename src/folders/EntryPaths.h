#pragma once
// Paths of entries, built from the tree; never cut.
#include <string>

#include "platform/Side.h"

namespace duovex {

class TEntry;

// Base folder, each folder below it and the entry's name, joined with "/" (not doubled).
std::string FullPath(const TEntry& entry);
// The path of the same relative place on the other side.
std::string CounterpartPath(const TEntry& entry);
// The path from the base folder: "" for a base folder, the name for an entry directly in it.
std::string RelativePath(const TEntry& entry);
// Left when the chain of parents ends at the comparison tree's left base folder, else right.
TSide EntrySide(const TEntry& entry);

}  // namespace duovex
