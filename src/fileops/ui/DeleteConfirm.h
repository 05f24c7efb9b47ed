#pragma once
// "Confirm File Deletion": which sides to delete the selected items from. The prompt and the
// glyphs on the two panels follow the checkboxes; clicking a panel toggles its side.
#include <QCheckBox>
#include <QFrame>

#include "fileops/ui/AnswerDialog.h"
#include "fileops/ui/QxLogo.h"
#include "platform/MessageService.h"

namespace duovex {

class TDeleteConfirm : public TAnswerDialog {
 public:
  explicit TDeleteConfirm(QWidget* parent = nullptr);
  // Fields: the left and right counts; Input: the sides checked at first ("0" to "3").
  void Load(const TMessage& message);
  // The checked sides, 0 to 3.
  int Sides() const;

  QLabel* Prompt;
  QCheckBox* DeleteLeft;
  QCheckBox* DeleteRight;
  QLabel* LeftItems;
  QLabel* RightItems;
  QFrame* LeftPanel;
  QFrame* RightPanel;
  TQxLogo* DeleteLeftGlyph;
  TQxLogo* DeleteRightGlyph;
  QPushButton* YesButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFrame* MakePanel(const char* name, const QString& title, TQxLogo*& glyph, const char* glyphName);
  void Follow();
  int LeftCount = 0;
  int RightCount = 0;
};

}  // namespace duovex
