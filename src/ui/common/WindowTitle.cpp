/*
 * Builds title texts from paths and session names. FolderWindowTitle chooses the parts, TitlePath
 * shortens them, and WindowTitle joins them with the program's name.
 */
#include "ui/common/WindowTitle.h"

#include <QDir>

#include "app/StartUp.h"
#include "core/SettingsKeys.h"
#include "platform/qt/QtText.h"

namespace duovex {

QString WindowTitle(const QStringList& parts) {
  QStringList shown;
  for (const QString& part : parts)
    if (!part.isEmpty()) shown << part;
  shown << QString(ApplicationTitle);
  return shown.join(QString::fromUtf8(" \u2014 "));
}

QString TitlePath(const std::string& path) {
  QString text = FileNameToQString(path);
  while (text.size() > 1 && text.endsWith('/')) text.chop(1);
  QString home = QDir::homePath();
  while (home.size() > 1 && home.endsWith('/')) home.chop(1);
  // The slash after the home folder is required, so with home "/home/ann" the path "/home/annex"
  // stays whole. A home of "/" is never abbreviated.
  if (home.size() > 1 && (text == home || text.startsWith(home + '/')))
    text = '~' + text.mid(home.size());
  return text;
}

QString TitleFileName(const std::string& path) {
  QString text = FileNameToQString(path);
  while (text.size() > 1 && text.endsWith('/')) text.chop(1);
  const qsizetype slash = text.lastIndexOf('/');
  // After the trimming above only "/" can still end in a slash, and it is returned whole.
  return slash < 0 || slash + 1 == text.size() ? text : text.mid(slash + 1);
}

QString FolderWindowTitle(const std::string& sessionName, const std::string& left,
                          const std::string& right) {
  // The placeholder name of an unsaved session counts as no name.
  if (!sessionName.empty() && sessionName != settings::UntitledName)
    return WindowTitle({ToQString(sessionName)});
  if (left.empty() && right.empty()) return WindowTitle({});
  return WindowTitle({TitlePath(left), TitlePath(right)});
}

}  // namespace duovex
