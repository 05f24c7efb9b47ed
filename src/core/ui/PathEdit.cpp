/*
 * Edits a folder path as text, offers subfolder names while the user types and turns the text back
 * into a path. ShowFolder keeps the folder's bytes beside their decoded text, and TypedFolder
 * returns those bytes while the text is unchanged. Enter is passed on as Applied.
 */
#include "core/ui/PathEdit.h"

#include <QCompleter>
#include <QDir>
#include <QKeyEvent>
#include <QStringListModel>

#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"

namespace duovex {

namespace {

// The text with a leading "~" (alone or before "/") standing for the home folder.
QString ExpandHome(const QString& text) {
  // With the home folder "/home/u", "~/src" becomes "/home/u/src"; "~name" is left as typed.
  if (text == "~" || text.startsWith("~/")) return QDir::homePath() + text.mid(1);
  return text;
}

}  // namespace

TPathEdit::TPathEdit(QWidget* parent) : QLineEdit(parent) {
  Model = new QStringListModel(this);
  Completer = new QCompleter(Model, this);
  Completer->setCaseSensitivity(Qt::CaseSensitive);
  Completer->setCompletionMode(QCompleter::PopupCompletion);
  setCompleter(Completer);
  setToolTip(TTr::tr("Type or paste a folder; Enter shows it in the tree"));
  // textEdited comes only from the user's edits, so the setText in ShowFolder lists no folder.
  connect(this, &QLineEdit::textEdited, this, &TPathEdit::UpdateCompletions);
}

void TPathEdit::ShowFolder(const std::string& folder) {
  Shown = folder;
  ShownText = FileNameToQString(folder);
  setText(ShownText);
}

std::string TPathEdit::TypedFolder() const {
  if (text() == ShownText) return Shown;
  // The loop below stops at one character, so "/home/u//" becomes "/home/u" but "/" stays.
  QString folder = ExpandHome(text().trimmed());
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return FromQString(folder);
}

QStringList TPathEdit::Completions(const QString& text) {
  const qsizetype slash = text.lastIndexOf('/');
  if (slash < 0) return {};
  // Kept unexpanded for the results: the completer matches them against the typed text, so "~/"
  // must give "~/src", not the full path.
  const QString typedFolder = text.left(slash + 1);
  const QString start = text.mid(slash + 1);
  QDir::Filters filter = QDir::Dirs | QDir::NoDotAndDotDot;
  if (start.startsWith('.')) filter |= QDir::Hidden;
  QStringList completions;
  for (const QString& name : QDir(ExpandHome(typedFolder)).entryList(filter, QDir::Name))
    if (name.startsWith(start)) completions << typedFolder + name;
  return completions;
}

void TPathEdit::UpdateCompletions(const QString& text) {
  // Listed again only when the folder part changes: the completer narrows the names itself.
  const QString folder = text.left(text.lastIndexOf('/') + 1);
  if (folder == ListedFolder) return;
  ListedFolder = folder;
  Model->setStringList(Completions(folder));
}

void TPathEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit Applied();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace duovex
