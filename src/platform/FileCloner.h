#pragma once
// Copying the bytes of one regular file into another, as cheaply as the file system allows: a
// shared-extent clone where it offers one, else the data ranges only (holes stay holes) through
// copy_file_range, else reads and writes.
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>

namespace duovex {

// Fills out (empty, open for writing) with the bytes of in, whose status is st; keepGoing is asked
// between blocks and answering false cancels. Answers 0 or errno (ECANCELED for a cancel).
int CloneData(int in, int out, const struct stat& st, const std::function<bool()>& keepGoing);

}  // namespace duovex
