#include "ui/common/EventGuard.h"

#include <cstdio>

#include "platform/Platform.h"

namespace duovex {

void TellOutOfMemory() noexcept {
  try {
    MessageDlg("Out of memory: the command was stopped.", mkError, mbOK);
  } catch (...) {
    // Not even the message box could be had: standard error needs no memory.
    std::fputs("duovex: Out of memory: the command was stopped.\n", stderr);
  }
}

}  // namespace duovex
