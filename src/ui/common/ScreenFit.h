#pragma once
// Every window and dialog opens whole within the available area of its screen: as a top-level
// window is shown, its frame is moved (and shrunk where larger) into that area, so a size designed
// in pixels or stored on a larger screen never puts a title bar or status bar out of reach at a
// large scale factor. Maximised and full-screen windows, menus and tool tips are left alone.
class QWidget;

namespace duovex {

// The window's frame fitted into its screen's available area; nothing changes when it fits.
void FitOnScreen(QWidget* window);
// Installs the application-wide filter that fits each window as it is shown (once per process;
// again does nothing).
void RegisterScreenFit();

}  // namespace duovex
