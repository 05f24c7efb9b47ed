#pragma once
// The folder lists of the Session Settings dialog: a lazily filled tree of the file system's
// folders (hidden folders only where they lie on the way to the shown folder), and the list of
// mounted file systems that plays the part of the drive list.
#include <QComboBox>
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

// The mount points of /proc/self/mounts that hold files ("/" first, then in mount order, each
// once; kernel pseudo file systems left out).
std::vector<std::string> MountedFileSystems();
// The same, from the text of a mounts table.
std::vector<std::string> MountPointsOfTable(const std::string& table);

class TDriveList : public QComboBox {
  Q_OBJECT

 public:
  explicit TDriveList(QWidget* parent = nullptr);
  // Selects the mount point holding folder, without telling DriveChosen.
  void ShowDriveOf(const std::string& folder);

 signals:
  // The user chose a mount point.
  void DriveChosen(const std::string& mountPoint);
};

}  // namespace duovex
