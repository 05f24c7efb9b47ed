/*
 * Shows the file system's folders as a tree that is listed level by level, and the mounted file
 * systems as a combo box. A folder set by the program is reached by walking down from "/", filling
 * each level on the way, whereas a folder picked by the user arrives through currentItemChanged.
 * The Setting flag tells the two apart, so that only a user's pick is stored from the tree and
 * announced with FolderChanged. The drive list takes its entries from the text of the mounts
 * table, with "/" at index 0.
 */
#include "core/ui/FolderList.h"

#include <unistd.h>

#include <QHeaderView>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/FolderListing.h"
#include "platform/Paths.h"
#include "platform/qt/QtText.h"

namespace duovex {

namespace {

// The path as raw bytes. The label and tool tip hold decoded text, which need not turn back into
// the same file name.
constexpr int PathRole = Qt::UserRole;
// Set once an item's children have been listed; on a new item it is unset and reads as false.
constexpr int FilledRole = Qt::UserRole + 1;

QString ToDisplay(const std::string& name) {
  return FileNameToQString(name);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return AddBackslash(folder) + name;
}

std::string PathOf(const QTreeWidgetItem* item) {
  return item->data(0, PathRole).toByteArray().toStdString();
}

// The expand arrow is forced on, because whether the folder has subfolders is not known before it
// is opened.
QTreeWidgetItem* NewItem(const std::string& path, const std::string& label) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToDisplay(label));
  item->setToolTip(0, ToDisplay(path));
  item->setData(0, PathRole, QByteArray::fromStdString(path));
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

// "\040" and the like of the mounts table.
std::string Unescape(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // The test i + 3 < size makes sure three characters follow the backslash; a shorter or
    // non-octal sequence is copied as it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string digits = field.substr(i + 1, 3);
      if (digits.size() == 3 &&
          std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        // "My\040Disk" gives "My Disk": octal 040 is 32, a space. The step of 3 here and the
        // loop's own step pass over all four characters.
        out += static_cast<char>(std::stoi(digits, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

// Either test is enough. A tmpfs on /dev/shm is left out by its place, while one on /tmp stays, as
// tmpfs is not in the set. The added slash keeps a folder such as /device from matching /dev.
bool IsPseudoFileSystem(const std::string& type, const std::string& mountPoint) {
  static const std::set<std::string> pseudo = {
      "proc",    "sysfs",       "cgroup",   "cgroup2",    "devpts",   "mqueue",   "debugfs",
      "tracefs", "securityfs",  "pstore",   "bpf",        "configfs", "fusectl",  "hugetlbfs",
      "autofs",  "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",     "devtmpfs", "selinuxfs"};
  if (pseudo.count(type)) return true;
  for (const char* system : {"/proc", "/sys", "/dev"})
    if (mountPoint == system || mountPoint.rfind(std::string(system) + "/", 0) == 0) return true;
  return false;
}

}  // namespace

TFolderList::TFolderList(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // One column as wide as the list: deep folders are cut at the right rather than scrolled to.
  header()->setStretchLastSection(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  setIndentation(14);
  // The single top-level item; ItemOf starts every walk from it.
  addTopLevelItem(NewItem("/", "/"));
  connect(this, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* item) { FillChildren(item); });
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { ItemPicked(item); });
}

// Lists the subfolders of item once. alsoShow names a child that must appear even if it is hidden
// or the listing lacks it.
void TFolderList::FillChildren(QTreeWidgetItem* item, const std::string& alsoShow) {
  const std::string path = PathOf(item);
  // A filled item is listed again only when alsoShow is missing from its children.
  if (item->data(0, FilledRole).toBool()) {
    if (alsoShow.empty()) return;
    for (int i = 0; i < item->childCount(); ++i)
      if (PathOf(item->child(i)) == JoinPath(path, alsoShow)) return;
  }
  std::vector<TListedItem> listed;
  ListFolder(path, listed);
  std::vector<std::string> names;
  for (const TListedItem& entry : listed)
    if ((entry.Attributes & atFolder) && (entry.Name[0] != '.' || entry.Name == alsoShow))
      names.push_back(entry.Name);
  if (!alsoShow.empty() && std::find(names.begin(), names.end(), alsoShow) == names.end())
    names.push_back(alsoShow);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
  // The old value is kept because SetFolder calls this through ItemOf with Setting already true.
  // Taking out children can move the current item, which must not count as the user's pick.
  bool wasSetting = Setting;
  Setting = true;
  // The items taken out belong to no tree any more and are deleted here, along with everything
  // filled below them.
  qDeleteAll(item->takeChildren());
  for (const std::string& name : names) item->addChild(NewItem(JoinPath(path, name), name));
  item->setData(0, FilledRole, true);
  if (names.empty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
  Setting = wasSetting;
}

// Returns the deepest item reached on the way to absolute. For "/home/.cfg" it fills "/" with
// home, then home with .cfg, although .cfg is hidden.
QTreeWidgetItem* TFolderList::ItemOf(const std::string& absolute) {
  QTreeWidgetItem* item = topLevelItem(0);
  std::string walked = "/";
  std::stringstream parts(absolute);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty()) continue;
    // Filled before it is expanded: the expansion signal then finds the item filled and returns,
    // so the child named by part stays.
    FillChildren(item, part);
    walked = JoinPath(walked, part);
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; i < item->childCount() && !next; ++i)
      if (PathOf(item->child(i)) == walked) next = item->child(i);
    if (!next) break;
    item->setExpanded(true);
    item = next;
  }
  return item;
}

// Current keeps the caller's text, while the tree selects the nearest folder that exists. Setting
// covers the selection so that ItemPicked ignores it.
void TFolderList::SetFolder(const std::string& folder) {
  Current = folder;
  std::string absolute = NearestExistingAncestor(MakeAbsolute(folder, CurrentFolder()));
  Setting = true;
  QTreeWidgetItem* item = ItemOf(absolute);
  setCurrentItem(item);
  scrollToItem(item, QAbstractItemView::PositionAtCenter);
  Setting = false;
}

void TFolderList::PickFolder(const std::string& folder) {
  SetFolder(folder);
  emit FolderChanged();
}

void TFolderList::ItemPicked(QTreeWidgetItem* item) {
  if (Setting || !item) return;
  Current = PathOf(item);
  emit FolderChanged();
}

void TFolderList::focusInEvent(QFocusEvent* event) {
  QTreeWidget::focusInEvent(event);
  // A folder that cannot be entered leaves the current folder as it was.
  if (Current.empty()) return;
  [[maybe_unused]] int failed = chdir(Current.c_str());
}

std::vector<std::string> MountPointsOfTable(const std::string& table) {
  std::vector<std::string> points = {"/"};
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    if (!(fields >> device >> mountPoint >> type)) continue;
    // Unescaped only after the line is split, or a space in the mount point would break it into
    // two fields.
    mountPoint = Unescape(mountPoint);
    if (IsPseudoFileSystem(type, mountPoint)) continue;
    if (std::find(points.begin(), points.end(), mountPoint) == points.end())
      points.push_back(mountPoint);
  }
  return points;
}

// If the table cannot be opened the text is empty and the result is "/" alone.
std::vector<std::string> MountedFileSystems() {
  std::ifstream in("/proc/self/mounts");
  std::stringstream table;
  table << in.rdbuf();
  return MountPointsOfTable(table.str());
}

TDriveList::TDriveList(QWidget* parent) : QComboBox(parent) {
  // Long mount points must not widen the dialog; the open list shows them whole.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(6);
  for (const std::string& point : MountedFileSystems())
    addItem(ToDisplay(point), QByteArray::fromStdString(point));
  connect(this, &QComboBox::activated, this,
          [this](int index) { emit DriveChosen(itemData(index).toByteArray().toStdString()); });
}

void TDriveList::ShowDriveOf(const std::string& folder) {
  std::string mount = MountPointOf(MakeAbsolute(folder, CurrentFolder()));
  int index = findData(QByteArray::fromStdString(mount));
  QSignalBlocker block(this);
  // A mount point that is not listed falls back to index 0, which is "/".
  setCurrentIndex(index >= 0 ? index : 0);
}

}  // namespace duovex
