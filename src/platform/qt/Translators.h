#pragma once
// The message catalogues of the user's language: the program's own (duovex_<lang>.qm in the
// translations folder beside the program) and Qt's (its standard buttons and dialogs).
#include <QLocale>
#include <QString>

namespace duovex {

// The folder the program's catalogues are read from.
QString TranslationsFolder();
// Installs the catalogues of locale into the application, the program's own read from folder;
// answers whether that one was found. Replaces the ones installed before.
bool InstallTranslators(const QLocale& locale, const QString& folder = TranslationsFolder());
void UninstallTranslators();
// The locale whose catalogue of the program is installed; the C locale while none is (the
// windows then keep the designed English texts and formats).
QLocale WindowLocale();

}  // namespace duovex
