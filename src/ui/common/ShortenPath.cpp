/*
 * Tries ever shorter forms of the path and returns the first that fits, measuring each with the
 * given font metrics.
 */
#include "ui/common/ShortenPath.h"

#include <QStringList>

namespace duovex {

QString ShortenPath(const QString& path, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(path) <= width) return path;
  QStringList parts = path.split('/');
  if (parts.size() > 2) {
    // The first folder (or the root's first) stays while there is room; folders after it go.
    QString head = parts[0].isEmpty() ? "/" + parts[1] : parts[0];
    // "/home/a/b/c.txt" splits into "", "home", "a", "b", "c.txt": the head is "/home" and
    // dropping starts at "a", giving "/home/.../b/c.txt".
    int firstDropped = parts[0].isEmpty() ? 2 : 1;
    for (int drop = firstDropped; drop < parts.size() - 1; ++drop) {
      QString candidate = head + "/.../" + parts.mid(drop + 1).join('/');
      if (metrics.horizontalAdvance(candidate) <= width) return candidate;
    }
    for (int drop = 0; drop < parts.size() - 1; ++drop) {
      QString candidate = ".../" + parts.mid(drop + 1).join('/');
      if (metrics.horizontalAdvance(candidate) <= width) return candidate;
    }
  }
  // A path of two parts skips both loops: "docs/a.txt" becomes ".../a.txt".
  QString name = parts.size() > 1 ? ".../" + parts.last() : path;
  return metrics.elidedText(name, Qt::ElideRight, width);
}

}  // namespace duovex
