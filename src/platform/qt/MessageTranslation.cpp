/*
 * Translates finished message texts by recognizing the English pattern each was composed from.
 * Compile turns the table into expressions once; TranslateWhole finds the first that matches,
 * looks up the pattern's translation and puts the captured names and counts into it.
 * TranslateMessage tries the whole text, then its blocks parted by an empty line, then its single
 * lines, and gives the text back when nothing came of it. The functions call each other: the parts
 * of a Nested pattern go back through TranslateMessage, so that a message wrapped in another is
 * translated too.
 */
#include "platform/qt/MessageTranslation.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/qt/Tr.h"

namespace duovex {

namespace {

// One English source text with its markers, "%1" to "%9". They are numbered from 1 without gaps or
// repeats, since TranslateWhole sizes its list of parts by their count and stores part N at N - 1:
// with two markers, a "%3" would fall outside the list.
struct TPattern {
  const char* Source;
  // The variable parts are messages themselves (an error's text), translated in turn.
  bool Nested = false;
};

// Every text the engine and the windows compose for a message box, as one pattern each.
const TPattern Patterns[] = {
    // Copies, synchronizing, deleting, renaming.
    {QT_TRANSLATE_NOOP("Duovex", "No files selected")},
    {QT_TRANSLATE_NOOP("Duovex", "No files to sync")},
    {QT_TRANSLATE_NOOP("Duovex", "No files to sync\n\n%1"), true},
    {QT_TRANSLATE_NOOP("Duovex", "%1 older than the cutoff")},
    {QT_TRANSLATE_NOOP("Duovex", "%1 not shown by the display filter")},
    {QT_TRANSLATE_NOOP("Duovex", "%1, %2"), true},
    {QT_TRANSLATE_NOOP("Duovex", "Copy 1 item\n\nfrom %1\nto %2")},
    {QT_TRANSLATE_NOOP("Duovex", "Copy %1 items\n\nfrom %2\nto %3")},
    {QT_TRANSLATE_NOOP("Duovex", "Can't copy to same folder")},
    {QT_TRANSLATE_NOOP("Duovex", "Can't copy %1 onto itself")},
    {QT_TRANSLATE_NOOP("Duovex", "Can't copy folder %1 into itself\n%2")},
    {QT_TRANSLATE_NOOP("Duovex",
                       "Can't %1 %2\n%3 is a link: nothing is written into a folder reached "
                       "through a link")},
    {QT_TRANSLATE_NOOP("Duovex",
                       "Are you sure you want to replace:\n%1\nwith the OLDER version:\n%2")},
    {QT_TRANSLATE_NOOP("Duovex", "Are you sure you want to delete these %1 items?")},
    {QT_TRANSLATE_NOOP("Duovex", "Select side to delete items from")},
    {QT_TRANSLATE_NOOP("Duovex", "%1 item(s)")},
    {QT_TRANSLATE_NOOP("Duovex", "Confirm Copy Operation")},
    {QT_TRANSLATE_NOOP("Duovex", "Confirm File Deletion")},
    {QT_TRANSLATE_NOOP("Duovex", "Rename File")},
    {QT_TRANSLATE_NOOP("Duovex", "Confirm Delete Folder")},
    {QT_TRANSLATE_NOOP("Duovex", "Confirm Delete Readonly")},
    {QT_TRANSLATE_NOOP("Duovex", "and ALL ITS CONTENTS will be removed.\n\nAre you sure?")},
    {QT_TRANSLATE_NOOP("Duovex", "is READONLY.\n\nDelete anyway?")},
    {QT_TRANSLATE_NOOP("Duovex", "Extended attributes were not kept: %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Could not open source file %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Could not open destination file %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Could not set file attributes of %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Could not create folder %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Could not delete %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Could not copy %1")},
    {QT_TRANSLATE_NOOP("Duovex", " to %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Cannot read folder %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Cannot create backup file - %1")},
    {QT_TRANSLATE_NOOP("Duovex", "%1 changed since it was listed")},
    {QT_TRANSLATE_NOOP("Duovex", "Error Code = %1 (%2)")},
    {QT_TRANSLATE_NOOP("Duovex", "Folder not available.")},
    // Files and folders that cannot be read or written.
    {QT_TRANSLATE_NOOP("Duovex", "Can't open %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Cannot open %1. %2")},
    {QT_TRANSLATE_NOOP("Duovex", "Unable to write to %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Unable to write to %1: %2")},
    {QT_TRANSLATE_NOOP("Duovex", "'%1' is not a valid date and time")},
    {QT_TRANSLATE_NOOP("Duovex", "Unable to run application %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Plugin %1 not found")},
    {QT_TRANSLATE_NOOP("Duovex", "File name too long for plugin %1: %2")},
    {QT_TRANSLATE_NOOP("Duovex", "The file viewer is not available.")},
    {QT_TRANSLATE_NOOP("Duovex",
                       "Unable to open the help file %1\nIt should lie in the program's folder.")},
    {QT_TRANSLATE_NOOP("Duovex", "%1 needs two files: %2")},
    // The viewer.
    {QT_TRANSLATE_NOOP("Duovex", "Existing backup file is readonly.  Replace anyway?")},
    {QT_TRANSLATE_NOOP("Duovex", "Cannot delete old backup file.  Save anyway?%1")},
    {QT_TRANSLATE_NOOP("Duovex", "Cannot create backup file.  Save anyway?\n%1")},
    {QT_TRANSLATE_NOOP("Duovex", "%1 is not in %2: %3")},
    {QT_TRANSLATE_NOOP("Duovex", "Error loading %1: %2")},
    {QT_TRANSLATE_NOOP("Duovex", "Not a regular file")},
    {QT_TRANSLATE_NOOP("Duovex", "File(s) changed on disk.  Reload?")},
    {QT_TRANSLATE_NOOP("Duovex", "Lose modifications?")},
    {QT_TRANSLATE_NOOP("Duovex", "Unknown encoding: %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Apply new rules and lose modifications?")},
    {QT_TRANSLATE_NOOP("Duovex", "Error saving file\n\n%1"), true},
    {QT_TRANSLATE_NOOP(
        "Duovex", "Line %1 of %2 holds a character that %3 cannot hold; nothing was written.")},
    {QT_TRANSLATE_NOOP("Duovex", "Save changes to %1?")},
    {QT_TRANSLATE_NOOP("Duovex", "Write the left side to %1?")},
    {QT_TRANSLATE_NOOP("Duovex", "Write the right side to %1?")},
    {QT_TRANSLATE_NOOP("Duovex",
                       "Both sides have edits; only one becomes the merge result, and the right "
                       "side's edits are lost.\n\nWrite the left side (the current one) to %1?")},
    {QT_TRANSLATE_NOOP("Duovex",
                       "Both sides have edits; only one becomes the merge result, and the left "
                       "side's edits are lost.\n\nWrite the right side (the current one) to %1?")},
    {QT_TRANSLATE_NOOP("Duovex", "%1\n\nExit viewer anyway?"), true},
    {QT_TRANSLATE_NOOP("Duovex", "Next difference not found")},
    {QT_TRANSLATE_NOOP("Duovex", "Previous difference not found")},
    {QT_TRANSLATE_NOOP("Duovex", "Line number not found")},
    {QT_TRANSLATE_NOOP("Duovex", "Match not found")},
    // The folder window's legend and the captions the engine gives its menu items.
    {QT_TRANSLATE_NOOP("Duovex", "Matching")},
    {QT_TRANSLATE_NOOP("Duovex", "Newer or differing")},
    {QT_TRANSLATE_NOOP("Duovex", "Older")},
    {QT_TRANSLATE_NOOP("Duovex", "Older than %1")},
    {QT_TRANSLATE_NOOP("Duovex", "Orphaned")},
    {QT_TRANSLATE_NOOP("Duovex", "Folders differing")},
    {QT_TRANSLATE_NOOP("Duovex", "&Open in Viewer")},
    {QT_TRANSLATE_NOOP("Duovex", "Open in Viewer with \"%1\"")},
    {QT_TRANSLATE_NOOP("Duovex", "Open &With")},
    {QT_TRANSLATE_NOOP("Duovex", "Open &With %1")},
    {QT_TRANSLATE_NOOP("Duovex", "&None")},
    {QT_TRANSLATE_NOOP("Duovex", "Set &Cutoff")},
    {QT_TRANSLATE_NOOP("Duovex", "Set &Cutoff (%1)")},
    // Quick comparisons.
    {QT_TRANSLATE_NOOP("Duovex", "Files are identical")},
    {QT_TRANSLATE_NOOP("Duovex", "Files DO NOT match")},
    {QT_TRANSLATE_NOOP("Duovex", "Quick compare failed")},
    {QT_TRANSLATE_NOOP("Duovex", "Text-Based Compare")},
    {QT_TRANSLATE_NOOP("Duovex", "Binary Compare")},
    {QT_TRANSLATE_NOOP("Duovex", "All %1 file(s) match")},
    {QT_TRANSLATE_NOOP("Duovex", "File mismatch(es)")},
    {QT_TRANSLATE_NOOP("Duovex", "Close")},
    // The progress window's captions.
    {QT_TRANSLATE_NOOP("Duovex", "Copying...")},
    {QT_TRANSLATE_NOOP("Duovex", "Deleting...")},
    {QT_TRANSLATE_NOOP("Duovex", "Expanding...")},
    {QT_TRANSLATE_NOOP("Duovex", "Refreshing...")},
    {QT_TRANSLATE_NOOP("Duovex", "Searching...")},
    {QT_TRANSLATE_NOOP("Duovex", "Formatting Text for Display...")},
    // The folder window's status bar.
    {QT_TRANSLATE_NOOP("Duovex", "%1 file(s), %2"), true},
    {QT_TRANSLATE_NOOP("Duovex", "%1 file(s), %2  (%3 free on %4)"), true},
    {QT_TRANSLATE_NOOP("Duovex", "Selected: %1"), true},
    {QT_TRANSLATE_NOOP("Duovex", "%1 bytes")},
    // The folder window and its options.
    {QT_TRANSLATE_NOOP("Duovex", "Change actual timestamps on selected files to match display?")},
    {QT_TRANSLATE_NOOP("Duovex", "Unable to change the time of:")},
    {QT_TRANSLATE_NOOP("Duovex", "Insertion point out of range")},
    {QT_TRANSLATE_NOOP("Duovex", "Delete \"%1\" rules?")},
    {QT_TRANSLATE_NOOP("Duovex", "Delete the \"%1\" session?")},
    {QT_TRANSLATE_NOOP("Duovex",
                       "The Open With entry \"%1\" has no command. Write each entry as "
                       "name=command line.")},
};

struct TCompiled {
  QRegularExpression Match;
  // Captures count from the left, markers by their number: for a source "%2 in %1" Order would be
  // {2, 1}.
  std::vector<int> Order;  // the %N of each capture, in the order they stand
  const TPattern* Pattern;
  // Each marker takes two characters off the source's length: "%1, %2" has 6 - 4 = 2, "%1 bytes"
  // has 8 - 2 = 6.
  qsizetype Fixed;  // characters of fixed text
};

// Builds one expression for each pattern by walking its markers: the fixed text before a marker is
// escaped, the marker becomes a capture, and the text after the last one closes the expression.
// "Can't open %1" gives the fixed text "Can't open " and one capture, with Order {1}. A capture
// takes as little as it can but at least one character, so a text whose name is empty does not
// match.
std::vector<TCompiled> Compile() {
  std::vector<TCompiled> result;
  static const QRegularExpression marker(QStringLiteral("%([1-9])"));
  for (const TPattern& p : Patterns) {
    const QString source = QString::fromUtf8(p.Source);
    QString expression = QStringLiteral("^");
    std::vector<int> order;
    qsizetype at = 0;
    for (auto it = marker.globalMatch(source); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      // Escaped because the sources hold characters that mean something in an expression: the bare
      // "(s)" of "%1 file(s), %2" would be a group of its own and shift the capture numbers.
      expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at));
      // A name or count stays on its line; a nested message may span several.
      expression += p.Nested ? QStringLiteral("(.+?)") : QStringLiteral("([^\n]+?)");
      order.push_back(m.captured(1).toInt());
      at = m.capturedEnd();
    }
    expression += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
    result.push_back(
        {QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), order, &p,
         source.size() - 2 * static_cast<qsizetype>(order.size())});
  }
  // The pattern with the most fixed text first: "%1, %2" only where nothing longer matches.
  std::stable_sort(result.begin(), result.end(),
                   [](const TCompiled& a, const TCompiled& b) { return a.Fixed > b.Fixed; });
  // Patterns with equally much fixed text keep the table's order. "Unable to write to %1: %2" (21
  // fixed characters) comes before "Unable to write to %1" (19), which would take the reason for
  // part of the name.
  return result;
}

// The translation of text when a pattern matches it whole; a null string when none does.
QString TranslateWhole(const QString& text) {
  // Built on the first call and kept, as the expressions depend on the English sources alone; the
  // translation is looked up anew on each call.
  static const std::vector<TCompiled> compiled = Compile();
  for (const TCompiled& c : compiled) {
    const QRegularExpressionMatch m = c.Match.match(text);
    if (!m.hasMatch()) continue;
    QString translated = TTr::tr(c.Pattern->Source);
    // The lookup gave the source back, so filling it in would only rebuild text. A Nested pattern
    // goes on, since its parts may have translations of their own. Answering text rather than a
    // null string tells the callers that it was recognized, so they do not split it.
    if (translated == QString::fromUtf8(c.Pattern->Source) && !c.Pattern->Nested) return text;
    QStringList parts(static_cast<qsizetype>(c.Order.size()));
    for (size_t i = 0; i < c.Order.size(); ++i) {
      QString part = m.captured(static_cast<int>(i) + 1);
      // The recursion ends because each Nested pattern has fixed text, which makes part shorter
      // than text; a Nested "%1" alone would go round with the same text for ever. "3 file(s), 120
      // bytes" splits into "3", which comes back as it is, and "120 bytes", which "%1 bytes"
      // matches.
      if (c.Pattern->Nested) part = TranslateMessage(part);
      // Stored by marker number, so that a translation may use the markers in another order.
      parts[c.Order[i] - 1] = part;
    }
    // One pass over the markers, so that a % in a name is kept as it is.
    QString result;
    // With the parts "a%2" and "b", "%1: %2" gives "a%2: b"; replacing one marker after the other
    // would give "ab: b".
    for (qsizetype i = 0; i < translated.size(); ++i) {
      const QChar ch = translated[i];
      if (ch == QLatin1Char('%') && i + 1 < translated.size() &&
          translated[i + 1] >= QLatin1Char('1') && translated[i + 1] <= QLatin1Char('9')) {
        const int n = translated[i + 1].digitValue();
        if (n <= parts.size()) {
          result += parts[n - 1];
          ++i;
          continue;
        }
      }
      result += ch;
    }
    return result;
  }
  return {};
}

// text split at separator, each piece translated on its own; a null string when no piece was.
QString TranslatePieces(const QString& text, const QString& separator) {
  const QStringList pieces = text.split(separator);
  // Without the separator there is nothing to split, and the caller has already tried the text
  // whole.
  if (pieces.size() < 2) return {};
  QStringList result;
  bool any = false;
  for (const QString& piece : pieces) {
    QString translated = TranslateWhole(piece);
    // A block between empty lines may itself be several lines, so it is split once more at "\n"; a
    // single line has nothing smaller to try and stays as it is.
    if (translated.isNull())
      translated =
          separator == QLatin1String("\n") ? piece : TranslatePieces(piece, QStringLiteral("\n"));
    if (translated.isNull()) translated = piece;
    // Compared with the piece rather than set on a match, so that a piece that is recognized but
    // has no translation does not count.
    any = any || translated != piece;
    result << translated;
  }
  return any ? result.join(separator) : QString();
}

}  // namespace

QString TranslateMessage(const QString& text) {
  // Whole first, since some patterns span lines themselves, such as "Copy 1 item\n\nfrom %1\nto
  // %2", and would not be found in pieces.
  QString translated = TranslateWhole(text);
  if (translated.isNull()) translated = TranslatePieces(text, QStringLiteral("\n\n"));
  // "Could not copy x\n to y" gets here: it matches nothing whole and has no empty line, but its
  // lines match "Could not copy %1" and " to %1".
  if (translated.isNull()) translated = TranslatePieces(text, QStringLiteral("\n"));
  return translated.isNull() ? text : translated;
}

}  // namespace duovex
