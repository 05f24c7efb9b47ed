#pragma once
// Window-side helpers of the folder window: applying the settings texts of fonts and window
// positions to widgets, shortening paths to a width, and painting a two-part bar under a list.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

class QPainter;
class QWidget;

namespace duovex::formhelpers {

// The font of a settings font text ("MS Sans Serif;8;B;$FF"); colour gets the font's colour.
QFont FontOfText(const std::string& text, const QFont& base, QColor& colour);
// Applies a window position text (empty: nothing, "Maximize", or four numbers).
void ApplyWindowPos(QWidget& window, const std::string& text);
std::string WindowPosOf(const QWidget& window);
// The path made to fit width pixels by replacing leading folders with "...".
QString ShortenPath(const QString& path, const QFontMetrics& metrics, int width);
// The two sunken parts split at half the list's client width (plus the list's left edge and 2),
// each with its text shortened to fit.
void PaintTwoPartBar(QPainter& painter, const QWidget& bar, const QWidget& list,
                     const QString& left, const QString& right);
// A 0x00BBGGRR colour.
QColor ColorOf(int bgr);

}  // namespace duovex::formhelpers
