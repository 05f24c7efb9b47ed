#pragma once
// The help file DUOVEX16.HLP: UTF-8 text of topics, each headed by a line "@<context> <title>"
// and followed by its text. Lines starting with ";" are comments; text before the first heading
// is ignored. In a topic's text a blank line separates paragraphs, a line starting with "- " is a
// list item and "[[<context>]]" links to another topic.
#include <QString>
#include <vector>

namespace duovex {

struct THelpTopic {
  int Context = 0;
  QString Title;
  QString Text;
};

class THelpFile {
 public:
  // Reads path; false (and no topics) when it cannot be read.
  bool Load(const QString& path);
  void Parse(const QString& text);

  // The topic of context, else the topic of its group (the context with its last two digits
  // zero: the page of a dialog), else null.
  const THelpTopic* Find(int context) const;
  // The first topic of the file.
  const THelpTopic* Contents() const;
  // The topic's text as rich text with links "topic:<context>".
  QString Html(const THelpTopic& topic) const;

  std::vector<THelpTopic> Topics;

 private:
  const THelpTopic* Exact(int context) const;
};

}  // namespace duovex
