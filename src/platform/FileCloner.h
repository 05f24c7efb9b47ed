#pragma once
// Copying the bytes of one regular file into another, as cheaply as the file system allows: a
// shared-extent clone where it offers one, else the data ranges only (holes stay holes) through
// copy_file_range, else reads and writes.
#include <sys/types.h>

#include <functional>

namespace duovex {

// Fills out (empty, open for writing) with the size bytes of in; keepGoing is asked between
// blocks and answering false cancels. Answers 0 or errno (ECANCELED for a cancel).
int CloneData(int in, int out, off_t size, const std::function<bool()>& keepGoing);

}  // namespace duovex
