#pragma once
// THelpWindow: the topics of the help file, an index of their titles beside the text of the one
// shown; links and "&Back" move between topics.
#include <QWidget>
#include <vector>

#include "ui/help/HelpFile.h"

class QLabel;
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
  // The context of the topic shown, 0 when none.
  int Shown() const { return Current; }

  THelpFile File;
  QString Path;
  QListWidget* Index;
  QTextBrowser* Text;
  QLabel* Note;
  QPushButton* ContentsBtn;
  QPushButton* BackBtn;

 private:
  void Display(const THelpTopic& topic, bool remember);
  void Back();

  int Current = 0;
  std::vector<int> History;
};

}  // namespace duovex
