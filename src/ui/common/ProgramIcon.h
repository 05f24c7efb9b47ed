#pragma once
// The program's icon: two pages side by side with lines of text, the right one shifted. The
// pictures are the icon theme's PNGs (share/icons, rendered from duovex.svg), so the windows, the
// desktop entry and the package show the same icon.
#include <QIcon>
#include <QPixmap>

namespace duovex {

QPixmap ProgramIconPixmap(int size = 32);
QIcon ProgramIcon();

}  // namespace duovex
