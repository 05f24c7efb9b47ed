/*
 * Shows the file system as a tree from "/" down and reads a folder from disk only when it is
 * expanded or lies on the way to the folder being shown. SetFolder turns its text into an existing
 * absolute path, ItemOf walks there part by part, and FillChildren creates the items it needs.
 * Setting is raised while code moves the current item, so that ItemPicked treats only the user's
 * moves as picks. Items carry their path as raw bytes, because a decoded label may not give the
 * file name back.
 */
#include "core/ui/FolderList.h"

#include <unistd.h>

#include <QHeaderView>
#include <algorithm>
#include <sstream>

#include "platform/FolderListing.h"
#include "platform/Paths.h"
#include "platform/qt/QtText.h"

namespace duovex {

namespace {

constexpr int PathRole = Qt::UserRole;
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

QTreeWidgetItem* NewItem(const std::string& path, const std::string& label) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToDisplay(label));
  item->setToolTip(0, ToDisplay(path));
  item->setData(0, PathRole, QByteArray::fromStdString(path));
  // The arrow shows before the children are known; without it an unfilled folder could not be
  // expanded, and expanding is what fills it.
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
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
  addTopLevelItem(NewItem("/", "/"));
  connect(this, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* item) { FillChildren(item); });
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { ItemPicked(item); });
}

// Lists a folder once. A filled item is listed again only when alsoShow names a child it lacks: on
// the way to "/home/u/.config", a filled "/home/u" is rebuilt with ".config" added, which replaces
// its child items.
void TFolderList::FillChildren(QTreeWidgetItem* item, const std::string& alsoShow) {
  const std::string path = PathOf(item);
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
  // A name the listing did not bring still gets an item, so ItemOf can walk on through it.
  if (!alsoShow.empty() && std::find(names.begin(), names.end(), alsoShow) == names.end())
    names.push_back(alsoShow);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
  // Deleting children can move the current item. The old value is put back, not false, because
  // SetFolder may already have raised the flag.
  bool wasSetting = Setting;
  Setting = true;
  qDeleteAll(item->takeChildren());
  for (const std::string& name : names) item->addChild(NewItem(JoinPath(path, name), name));
  item->setData(0, FilledRole, true);
  if (names.empty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
  Setting = wasSetting;
}

QTreeWidgetItem* TFolderList::ItemOf(const std::string& absolute) {
  QTreeWidgetItem* item = topLevelItem(0);
  std::string walked = "/";
  std::stringstream parts(absolute);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty()) continue;
    FillChildren(item, part);
    walked = JoinPath(walked, part);
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; i < item->childCount() && !next; ++i)
      if (PathOf(item->child(i)) == walked) next = item->child(i);
    if (!next) break;
    // The item is filled by now, so the FillChildren call behind itemExpanded returns at once and
    // next stays valid.
    item->setExpanded(true);
    item = next;
  }
  return item;
}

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
  // The item is null when the tree is left without a current item.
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

}  // namespace duovex
