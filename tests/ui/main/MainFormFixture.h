#pragma once
// What the folder window's tests share: an isolated settings folder, the scripted prompter, the
// two fixture trees and the window, with lookups and clicks on the rows of its list.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "folders/Entry.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/TempTree.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"

namespace duovex::test {

inline std::string NameOf(const TEntryCompare& row) {
  return (row.Left ? row.Left : row.Right)->Name;
}

class MainFormFixture {
 protected:
  std::unique_ptr<QTemporaryDir> Home;
  std::unique_ptr<TempTree> Left, Right;
  std::unique_ptr<TMainForm> Form;
  TScriptedMessages Script;

  // A fresh settings folder and prompter, with events processed while the engine works.
  void SetUpHome() {
    Home = std::make_unique<QTemporaryDir>();
    qputenv("DUOVEX_HOME", Home->path().toUtf8());
    Script = TScriptedMessages();
    Platform().Messages = &Script;
    Platform().ProcessMessages = [] { QCoreApplication::processEvents(); };
  }

  // The two fixture trees, listed by name with files of any kind shown.
  void SetUpTrees(const std::vector<TreeEntry>& left, const std::vector<TreeEntry>& right) {
    SortOrder = soName;
    ComparisonTree.SetShowFilter(sfAnyFiles);
    Left = std::make_unique<TempTree>(left);
    Right = std::make_unique<TempTree>(right);
  }

  TDisplayList& List() { return *ComparisonTree.List; }
  int IndexOf(const std::string& name) {
    for (int i = 0; i < List().Count(); ++i)
      if (NameOf(*List().Row(i)) == name) return i;
    return -1;
  }
  TEntryCompare& Row(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) qFatal("no row %s", name.c_str());
    return *List().Row(i);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < List().Count(); ++i) names.push_back(NameOf(*List().Row(i)));
    return names;
  }
  // Clicks the row's left (side 1) or right half.
  void Click(const std::string& name, Qt::KeyboardModifiers mods = Qt::NoModifier, int side = 1) {
    QRect r = Form->ListBox->ItemRect(IndexOf(name));
    int x = side == 1 ? 20 : Form->ListBox->viewport()->width() / 2 + 20;
    QTest::mouseClick(Form->ListBox->viewport(), Qt::LeftButton, mods, QPoint(x, r.center().y()));
  }
  // Creates and shows the window in the two-folder start mode.
  void Open(const std::string& left, const std::string& right) {
    StartMode = StartTwoFolders;
    FirstArgument = left;
    SecondArgument = right;
    Form = std::make_unique<TMainForm>();
    Form->show();
    QTRY_VERIFY(!Form->FirstActivation);
  }
};

}  // namespace duovex::test
