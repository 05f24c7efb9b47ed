#pragma once
// The report window as the engine sees it: a status line with an icon, a text of lines shown on
// "&Details", and a Cancel button that becomes "Close" once the report is complete. The window
// library binds it to TReportForm; its Cancel button and closing it set CancelRequested.
#include <cstdint>
#include <string>

namespace duovex {

enum TReportIcon : uint8_t { riNone, riInformation, riWarning };

class TReportWindow {
 public:
  virtual ~TReportWindow() = default;
  // No icon, the Cancel button captioned "Cancel", the text emptied.
  virtual void Reset() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void EnableDetails(bool enabled) = 0;
  virtual void SetCancelCaption(const std::string& caption) = 0;
  // The status line, shortened to fit and repainted at once.
  virtual void SetStatus(const std::string& text) = 0;
  virtual void SetIcon(TReportIcon icon) = 0;
  virtual void AddLine(const std::string& line) = 0;
  // Shows the window, not modal, reduced to its upper part.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  // Lets window messages run, waiting until at least one has arrived.
  virtual void WaitForUser() = 0;
};

}  // namespace duovex
