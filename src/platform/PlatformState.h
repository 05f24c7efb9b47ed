#pragma once
// The platform layer's process state: the cancel flag (platform/CancelRequested.h), the work pool
// (platform/WorkPool.h) and the binding of the services that talk to the user
// (platform/Platform.h). The listing helper thread of platform/FolderListing.cpp lives for the
// process, idle between listings; it holds no state across them.
namespace duovex {

// Clears the cancel flag and withdraws every batch of the work pool (its threads stay, idle), so
// that nothing runs on the state above while it is reset.
void StopPlatformWork();
// Restores the default platform binding.
void ResetPlatformState();

}  // namespace duovex
