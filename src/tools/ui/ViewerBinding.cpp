// Binds the internal viewer of OpenPair and InvokePlugin to the file viewer window.
#include <QApplication>

#include "tools/InvokePlugin.h"
#include "ui/WindowBindings.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

bool ShowViewer(const TViewerRequest& request) {
  TViewerForm form(QApplication::activeWindow());
  return form.Open(request);
}

}  // namespace

void RegisterInternalViewer() {
  InternalViewer() = ShowViewer;
}

}  // namespace duovex
