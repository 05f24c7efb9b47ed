#pragma once
// Common parts of the file operations' question dialogs: buttons that close the dialog with an
// answer code, a message-box icon, and a label that shortens its path in the middle to fit.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

class QHBoxLayout;
class QLayout;

namespace duovex {

class TAnswerDialog : public QDialog {
 public:
  // cancelCode: the answer of Escape and of closing the window.
  TAnswerDialog(QWidget* parent, int cancelCode);
  void reject() override { done(CancelCode); }

 protected:
  QPushButton* AddButton(QHBoxLayout* row, const QString& text, int code);
  QLabel* IconLabel(QStyle::StandardPixmap icon);
  // Lays the dialog out as a warning icon beside content, above Yes, Yes to All, No, "N&o to All"
  // when noToAll is set, and Cancel. No is the default and has the focus; it is returned.
  QPushButton* LayOutWarning(QLayout* content, bool noToAll);

 private:
  int CancelCode;
};

// A label showing a path shortened in the middle to its width less 2 pixels; the whole path is
// its tool tip.
class TPathLabel : public QLabel {
 public:
  explicit TPathLabel(QWidget* parent = nullptr);
  void SetPath(const QString& path);
  QString Path() const { return FullPath; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Shorten();
  QString FullPath;
};

// Engine texts break lines with "\r".
QString DisplayText(const std::string& text);

}  // namespace duovex
