#include "tools/OpenPair.h"

#include "platform/Platform.h"

namespace duovex {

// Temporary: stands in until the file viewer and the plugin choice are built.
int OpenPair(const std::string&, const std::string&) {
  MessageDlg("The file viewer is not available yet.", MsgKind::Information, mbOK);
  return 0;
}

}  // namespace duovex
