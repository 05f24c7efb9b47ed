#pragma once
// An entry met by a copy's or a delete's own walk of a folder, described as a listing would
// describe it, from its own status: a link is a link (archive, and hidden by its name, never
// read-only or special), its time shifted by its side's offset.
#include <memory>

#include "platform/FolderWalk.h"

namespace duovex {

class TEntry;
class TFolder;

std::unique_ptr<TEntry> WalkedEntry(TFolder& folder, const TNamedStatus& item);

}  // namespace duovex
