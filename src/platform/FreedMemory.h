#pragma once
// How the process's allocator treats memory it is given back.

namespace duovex {

// Keeps freed memory, large blocks too, for the allocations that follow instead of handing it
// back to the system: a short run that builds and drops large tables (an alignment's indexes, its
// report) then touches fresh pages only for what it holds at its peak. For runs that end soon
// after their work; a long-lived process would keep its high-water mark.
void KeepFreedMemory();

}  // namespace duovex
