#pragma once
// The folder list of the Session Settings dialog: a lazily filled tree of the file system's
// folders (hidden folders only where they lie on the way to the shown folder).
#include <QTreeWidget>
#include <string>
#include <vector>

namespace duovex {

class TFolderList : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TFolderList(QWidget* parent = nullptr);

  // Shows the folder (a relative path is taken against the current folder) without telling
  // FolderChanged; Folder() gives back exactly this text until the user picks another folder.
  // A folder that does not exist keeps its text and shows its nearest existing ancestor.
  void SetFolder(const std::string& folder);
  const std::string& Folder() const { return Current; }
  // Shows the folder as SetFolder does, as if the user had picked it.
  void PickFolder(const std::string& folder);

 signals:
  void FolderChanged();

 protected:
  // The shown folder becomes the process's current folder (errors ignored).
  void focusInEvent(QFocusEvent* event) override;

 private:
  QTreeWidgetItem* ItemOf(const std::string& absolute);
  void FillChildren(QTreeWidgetItem* item, const std::string& alsoShow = std::string());
  void ItemPicked(QTreeWidgetItem* item);

  std::string Current;
  bool Setting = false;
};

}  // namespace duovex
