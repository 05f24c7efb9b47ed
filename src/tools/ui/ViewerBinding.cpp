// Binds the internal viewer of OpenPair and InvokePlugin to the file viewer window when the
// window library is loaded.
#include <QApplication>

#include "tools/InvokePlugin.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

bool ShowViewer(const TViewerRequest& request) {
  TViewerForm form(QApplication::activeWindow());
  return form.Open(request);
}

struct ViewerBinding {
  ViewerBinding() { InternalViewer() = ShowViewer; }
} Binding;

}  // namespace

}  // namespace duovex
