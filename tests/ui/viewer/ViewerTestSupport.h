#pragma once
// Shared by the viewer's window tests: fixture files in a temporary folder, an isolated settings
// folder, the scripted prompter, and a viewer started on a pair.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>

#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "text/RulesObject.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex::test {

class ViewerFixture {
 public:
  ViewerFixture() {
    qputenv("DUOVEX_HOME", Home.path().toLocal8Bit());
    Platform().Messages = &Script;
    CurrentSession.TextRules = TRulesObject();
  }
  ~ViewerFixture() {
    Form.reset();
    ResetPlatform();
  }

  std::string Write(const QString& name, const QByteArray& bytes) {
    QFile f(Dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return Dir.filePath(name).toStdString();
  }
  QByteArray Read(const std::string& path) const {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  std::string Path(const QString& name) const { return Dir.filePath(name).toStdString(); }

  TViewerForm& Open(const std::string& left, const std::string& right,
                    const std::string& mergeOutput = "") {
    Form = std::make_unique<TViewerForm>();
    Form->resize(900, 500);
    Form->Start({left, right, mergeOutput, false});
    QCoreApplication::processEvents();
    return *Form;
  }
  TViewerForm& OpenTexts(const QByteArray& left, const QByteArray& right) {
    return Open(Write("left.txt", left), Write("right.txt", right));
  }

  // The item whose row has this 1-based line number on the side, -1 for none.
  int ItemOfLine(TSide side, int line) const {
    for (int i = 0; i < Form->Display.ItemCount(); ++i)
      if (Form->Document.LineOfRow(Form->Display.ItemRow(i), side) == line) return i;
    return -1;
  }
  // Makes exactly these items selected.
  void Select(std::initializer_list<int> items) {
    for (int item : Form->Display.SelectedItems()) Form->Display.SetSelected(item, false);
    for (int item : items) Form->Display.SetSelected(item, true);
  }

  QTemporaryDir Home, Dir;
  TScriptedMessages Script;
  std::unique_ptr<TViewerForm> Form;
};

// Lines "line 1" ... "line n", each ended by term.
inline QByteArray Numbered(int n, const char* term = "\n") {
  QByteArray text;
  for (int i = 1; i <= n; ++i) text += "line " + QByteArray::number(i) + term;
  return text;
}

// Presses a button of the modal dialog that opens next.
inline void ClickInNextDialog(const char* buttonName) {
  QTimer::singleShot(0, [buttonName] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    if (auto* button = dialog->findChild<QAbstractButton*>(buttonName)) button->click();
  });
}

}  // namespace duovex::test
