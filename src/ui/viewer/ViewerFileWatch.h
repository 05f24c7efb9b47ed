#pragma once
// Watches for the viewer's files changing on disk: each time the viewer becomes active again, a
// side whose file time changed offers to reload the pair.
#include <memory>

namespace duovex {

class TViewerForm;
class TActivationWatch;

class TViewerFileWatch {
 public:
  explicit TViewerFileWatch(TViewerForm& form);
  ~TViewerFileWatch();
  TViewerFileWatch(const TViewerFileWatch&) = delete;
  TViewerFileWatch& operator=(const TViewerFileWatch&) = delete;

  // Starts watching the form's activations (once; a second Start keeps the first watch).
  void Start();
  void Stop();
  // "File(s) changed on disk.  Reload?" when a side's file time changed; not again while that
  // question is open, nor while the window is hidden.
  void CheckFilesChanged();

 private:
  TViewerForm& Form;
  TActivationWatch* Activation = nullptr;  // owned by the form as its child
  bool Checking = false;
};

}  // namespace duovex
