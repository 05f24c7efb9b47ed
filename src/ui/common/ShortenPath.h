#pragma once
// Shortening texts to fit a width in pixels.
#include <QFontMetrics>
#include <QString>

namespace duovex {

// A path that does not fit loses its leading folders first, replaced by "...": "/home/.../b/c.txt",
// then ".../c.txt"; a name that still does not fit is cut at its end.
QString ShortenPath(const QString& path, const QFontMetrics& metrics, int width);

}  // namespace duovex
