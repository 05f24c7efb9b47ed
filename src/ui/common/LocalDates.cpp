#include "ui/common/LocalDates.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>

#include "folders/FileTimes.h"
#include "platform/DosTime.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Translators.h"

namespace duovex {

namespace {

// The locale's short date with its time to the second (the short time form has no seconds).
QString LocaleFormat(const QLocale& locale) {
  QString time = locale.timeFormat(QLocale::ShortFormat);
  if (!time.contains('s')) time.replace("mm", "mm:ss");
  return locale.dateFormat(QLocale::ShortFormat) + ' ' + time;
}

bool Designed(const QLocale& locale) {
  return locale.language() == QLocale::C || locale.language() == QLocale::English;
}

}  // namespace

QString WindowTimeText(int32_t packedTime) {
  const QLocale locale = WindowLocale();
  if (Designed(locale) || !ValidDosTime(static_cast<uint32_t>(packedTime)))
    return ToQString(FileTimeText(packedTime));
  const TDateTimeFields f = UnpackDosTime(static_cast<uint32_t>(packedTime));
  const QDateTime when(QDate(f.Year, f.Month, f.Day), QTime(f.Hour, f.Minute, f.Second));
  return locale.toString(when, LocaleFormat(locale));
}

int WindowTimeWidth(const QFont& font) {
  const QFontMetrics metrics(font);
  int width = metrics.horizontalAdvance(QString::fromLatin1(FileTimeTemplate()));
  const QLocale locale = WindowLocale();
  if (!Designed(locale)) {
    // The widest the locale writes: two-digit parts and the longest day period.
    const QDateTime sample(QDate(2028, 12, 28), QTime(23, 58, 58));
    width =
        std::max(width, metrics.horizontalAdvance(locale.toString(sample, LocaleFormat(locale))));
  }
  return width + 2;
}

}  // namespace duovex
