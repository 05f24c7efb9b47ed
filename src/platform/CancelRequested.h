#pragma once
// The one process-wide cancel flag of long folder operations. Each operation clears it at its
// start and tests it between items; the Cancel buttons of the progress and report windows set it.
// Defined in platform/PlatformState.cpp.
namespace duovex {
extern bool CancelRequested;
}
