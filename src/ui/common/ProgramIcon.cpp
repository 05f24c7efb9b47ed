/*
 * Builds the icon from eight fixed sizes in the Qt resources, and pixmaps from that icon.
 */
#include "ui/common/ProgramIcon.h"

namespace duovex {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/duovex/icon-%1").arg(size), QSize(size, size));
  return icon;
}

QPixmap ProgramIconPixmap(int size) {
  return ProgramIcon().pixmap(size, size);
}

}  // namespace duovex
