/*
 * Splits the help text into topics and turns a topic into HTML. Parse walks the lines once,
 * collecting a body that is stored when the next heading or the end arrives. Find and Contents
 * return pointers into Topics, which hold only until the next Load or Parse. Html uses the same
 * list to put titles on links.
 */
#include "ui/help/HelpFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace duovex {

bool THelpFile::Load(const QString& path) {
  Topics.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  Parse(QString::fromUtf8(file.readAll()));
  return true;
}

void THelpFile::Parse(const QString& text) {
  // Blank space must follow the number: a line "@12" alone is no heading and counts as body text.
  static const QRegularExpression heading("^@(\\d+)\\s+(.*)$");
  Topics.clear();
  QStringList body;
  // Closes the topic begun last, without blank lines at either end of its text. At the first
  // heading there is no topic yet, so it does nothing.
  auto finish = [&] {
    if (Topics.empty()) return;
    while (!body.isEmpty() && body.last().trimmed().isEmpty()) body.removeLast();
    while (!body.isEmpty() && body.first().trimmed().isEmpty()) body.removeFirst();
    Topics.back().Text = body.join('\n');
    body.clear();
  };
  for (QString line : text.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith(';')) continue;
    const QRegularExpressionMatch match = heading.match(line);
    if (match.hasMatch()) {
      finish();
      Topics.push_back({match.captured(1).toInt(), match.captured(2).trimmed(), {}});
    } else if (!Topics.empty()) {
      body << line;
    }
  }
  finish();
}

const THelpTopic* THelpFile::Exact(int context) const {
  for (const THelpTopic& topic : Topics)
    if (topic.Context == context) return &topic;
  return nullptr;
}

const THelpTopic* THelpFile::Find(int context) const {
  if (const THelpTopic* topic = Exact(context)) return topic;
  // Integer division drops the last two digits: 31017 falls back to 31000. Contexts below 100 have
  // no group.
  if (context >= 100) return Exact(context / 100 * 100);
  return nullptr;
}

const THelpTopic* THelpFile::Contents() const {
  return Topics.empty() ? nullptr : &Topics[0];
}

QString THelpFile::Html(const THelpTopic& topic) const {
  static const QRegularExpression link("\\[\\[(\\d+)\\]\\]");
  auto inline_ = [&](const QString& text) {
    // Escaping comes before the link search; it leaves square brackets alone, so "[[5]]" is still
    // found, and the tags added below stay intact.
    QString escaped = text.toHtmlEscaped();
    QString result;
    qsizetype at = 0;
    for (auto it = link.globalMatch(escaped); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      result += escaped.mid(at, m.capturedStart() - at);
      const int context = m.captured(1).toInt();
      // Looks for the exact context only, so a link to a missing topic becomes plain text such as
      // "topic 5" even where its group has a topic.
      const THelpTopic* target = Exact(context);
      result += target ? QString("<a href=\"topic:%1\">%2</a>")
                             .arg(context)
                             .arg(target->Title.toHtmlEscaped())
                       : QString("topic %1").arg(context);
      at = m.capturedEnd();
    }
    return result + escaped.mid(at);
  };
  QString html = "<h2>" + topic.Title.toHtmlEscaped() + "</h2>";
  QStringList paragraph;
  bool inList = false;
  auto flush = [&] {
    if (!paragraph.isEmpty()) html += "<p>" + inline_(paragraph.join(' ')) + "</p>";
    paragraph.clear();
  };
  for (const QString& line : topic.Text.split('\n')) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith("- ")) {
      // An open paragraph must be written before the list starts, or its text would land after the
      // item.
      flush();
      if (!inList) html += "<ul>";
      inList = true;
      html += "<li>" + inline_(trimmed.mid(2)) + "</li>";
      continue;
    }
    if (inList) {
      html += "</ul>";
      inList = false;
    }
    if (trimmed.isEmpty())
      flush();
    else
      paragraph << trimmed;
  }
  // Text ending without a blank line is still pending here. An open paragraph and an open list
  // never occur together, so the order of these two steps is free.
  flush();
  if (inList) html += "</ul>";
  return html;
}

}  // namespace duovex
