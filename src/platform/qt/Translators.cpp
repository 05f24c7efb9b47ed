/*
 * Loads the two catalogues and keeps them alive while the application uses them, since Qt stores
 * only the pointers it is given. Installing begins by uninstalling, so at most one pair is active,
 * and WindowLocale follows the program's own catalogue alone.
 */
#include "platform/qt/Translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/Paths.h"
#include "platform/qt/QtText.h"

namespace duovex {

namespace {

// The window library's translation state (see ui/WindowState.h): the catalogues installed and
// the locale of the program's own.
std::unique_ptr<QTranslator> Own;
std::unique_ptr<QTranslator> Qt;
QLocale Installed = QLocale::c();

}  // namespace

QString TranslationsFolder() {
  return FileNameToQString(ProgramFolder()) + "/translations";
}

bool InstallTranslators(const QLocale& locale, const QString& folder) {
  UninstallTranslators();
  auto own = std::make_unique<QTranslator>();
  const bool found = own->load(locale, "duovex", "_", folder);
  if (found) {
    QCoreApplication::installTranslator(own.get());
    Own = std::move(own);
    Installed = locale;
  }
  auto qt = std::make_unique<QTranslator>();
  // Tried even when the program's own catalogue was not found: Qt's standard buttons may then be
  // translated while the result is false and WindowLocale stays C.
  if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    Qt = std::move(qt);
  }
  return found;
}

void UninstallTranslators() {
  if (Own) QCoreApplication::removeTranslator(Own.get());
  if (Qt) QCoreApplication::removeTranslator(Qt.get());
  Own.reset();
  Qt.reset();
  Installed = QLocale::c();
}

QLocale WindowLocale() {
  return Installed;
}

}  // namespace duovex
