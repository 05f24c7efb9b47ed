#pragma once
// Binds the platform services to Qt: message boxes and own dialogs, letting events run, the busy
// cursor, the clipboard, and the progress window. The window library calls it once the
// application object exists.
namespace duovex {

class TShowProgress;

// Creates the hidden progress window (owned here until UninstallQtPlatform) and binds everything.
void InstallQtPlatform();
// Restores the headless bindings and frees the progress window.
void UninstallQtPlatform();
// The progress window bound by InstallQtPlatform, or null.
TShowProgress* ShowProgress();

}  // namespace duovex
