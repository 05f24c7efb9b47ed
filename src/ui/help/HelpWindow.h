#pragma once
// THelpWindow: the topics of the help file, an index of their titles sorted by title beside the
// text of the one shown; a search field above the index keeps the topics whose title or text
// holds every word typed. Links and "&Back" move between topics.
#include <QStringList>
#include <QWidget>
#include <vector>

#include "ui/help/HelpFile.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace duovex {

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  // Reads the help file; false when it cannot be read.
  bool Open(const QString& path);
  // Shows the topic of context (or of its group); the contents when none has it. False then.
  bool ShowTopic(int context);
  void ShowContents();
  // Shows in the index only the topics whose title or text holds every word of text (letter
  // case ignored); all of them for a blank text.
  void Filter(const QString& text);
  // The titles the index shows, in its order.
  QStringList ShownTitles() const;
  // The context of the topic shown, 0 when none.
  int Shown() const { return Current; }

  THelpFile File;
  QString Path;
  QLineEdit* Search;
  QListWidget* Index;
  QTextBrowser* Text;
  QLabel* Note;
  QPushButton* ContentsBtn;
  QPushButton* BackBtn;

 private:
  void Display(const THelpTopic& topic, bool remember);
  void Back();
  // The first topic the index shows.
  void ShowFirstFound();

  int Current = 0;
  std::vector<int> History;
};

}  // namespace duovex
