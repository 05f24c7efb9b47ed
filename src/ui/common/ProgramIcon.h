#pragma once
// The program's icon: two pages side by side with lines of text, the right one shifted.
#include <QIcon>
#include <QPixmap>

namespace duovex {

QPixmap ProgramIconPixmap(int size = 32);
QIcon ProgramIcon();

}  // namespace duovex
