/*
 * Lets the user choose which buttons and spacers a toolbar shows, in what order and on which edge.
 * Two item vectors hold the working state and the list widgets are a view of them: a drag or a
 * move key ends in Drop, which changes the vectors and refills the widgets, so row n of a widget
 * is entry n of its vector. The delegate draws each row from a face painted beforehand and looked
 * up by button index. ApplyClick hands the chosen edge and the toolbar vector to the bar, while a
 * reset just closes the dialog with its own result code.
 */
#include "ui/options/ToolbarConfig.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionToolButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/HelpContext.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/common/DialogButtons.h"
#include "ui/help/Help.h"
#include "ui/options/ToolbarControl.h"

namespace duovex {

namespace {

// Holds a row's item number: an index into the layout's Buttons and the dialog's Faces, or
// SpacerItem, which has no entry in either and must be tested for first.
const int ItemRole = Qt::UserRole + 1;

// Draws a list item: a button's face 2 in and 1 down, or a spacer's empty box, and the text to
// the right of the widest button.
class TItemDelegate : public QStyledItemDelegate {
 public:
  explicit TItemDelegate(TToolbarConfig* dialog) : QStyledItemDelegate(dialog), Dialog(dialog) {}

  // The extra 2 in height leaves a pixel above and below the face. The width uses the same offset
  // of MaxButtonWidth + 6 as the text in paint, so the two must change together.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TToolbarLayout& layout = Dialog->Layout();
    const bool spacer = index.data(ItemRole).toInt() == SpacerItem;
    const int face = spacer ? layout.SpacerSize : layout.MaxButtonHeight;
    const int height = std::max(face, option.fontMetrics.height()) + 2;
    const int width = layout.MaxButtonWidth + 6 +
                      option.fontMetrics.horizontalAdvance(index.data().toString()) + 4;
    return QSize(width, height);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const TToolbarLayout& layout = Dialog->Layout();
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    painter->save();
    painter->fillRect(r, selected ? pal.highlight() : pal.base());
    const int item = index.data(ItemRole).toInt();
    if (item == SpacerItem) {
      painter->setPen(selected ? pal.highlightedText().color() : pal.text().color());
      // drawRect with a one-pixel pen covers one pixel more than the size it is given, so the -1
      // makes the outline exactly MaxButtonWidth by SpacerSize.
      painter->drawRect(r.left() + 2, r.top() + 1, layout.MaxButtonWidth - 1,
                        layout.SpacerSize - 1);
    } else {
      painter->drawPixmap(r.left() + 2, r.top() + 1, Dialog->Face(item));
    }
    painter->setPen(selected ? pal.highlightedText().color() : pal.text().color());
    QRect text = r.adjusted(layout.MaxButtonWidth + 6, 0, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.rect = r;
      focus.palette = pal;
      focus.state = option.state;
      option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                            option.widget);
    }
    painter->restore();
  }

 private:
  TToolbarConfig* Dialog;
};

}  // namespace

TToolbarList::TToolbarList(TToolbarConfig* dialog, int listId, QWidget* parent)
    : QListWidget(parent), Dialog(dialog), ListId(listId) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // Spacer rows take their height from SpacerSize and button rows from MaxButtonHeight, so the
  // view has to ask the delegate for each row's size.
  setUniformItemSizes(false);
}

// With five rows, a position on the third gives 2 and one below the last gives 5, the index for
// appending.
int TToolbarList::TargetIndexAt(const QPoint& pos) const {
  QListWidgetItem* item = itemAt(pos);
  return item ? row(item) : count();
}

// Replaces the base class's drag, which would remove the dragged rows itself after a move. The
// result of exec is not needed, because the receiving list's dropEvent has already had the dialog
// update both lists.
void TToolbarList::startDrag(Qt::DropActions) {
  const int index = currentRow();
  if (index < 0) return;
  auto* mime = new QMimeData;
  // The payload is "dialog address:list id:row", so row 3 of the toolbar list ends in ":0:3".
  // Accepts splits it at the colons and must be kept in step with this format.
  mime->setData(TToolbarConfig::MimeType, QByteArray::number(reinterpret_cast<quintptr>(Dialog)) +
                                              ":" + QByteArray::number(ListId) + ":" +
                                              QByteArray::number(index));
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  const QRect r = visualItemRect(currentItem());
  drag->setPixmap(viewport()->grab(r));
  drag->setHotSpot(QPoint(r.width() / 4, r.height() / 2));
  drag->exec(Qt::MoveAction);
}

// Decodes the payload and asks the dialog whether the move is possible. Data without the format
// does not split into three parts, and the address comparison turns away items from another
// dialog. The output arguments are set only once those two checks have passed, so callers must not
// read them after a false result.
bool TToolbarList::Accepts(const QDropEvent* event, int& sourceList, int& sourceIndex,
                           int& target) const {
  const QList<QByteArray> parts = event->mimeData()->data(TToolbarConfig::MimeType).split(':');
  if (parts.size() != 3 || parts[0].toULongLong() != reinterpret_cast<quintptr>(Dialog))
    return false;
  sourceList = parts[1].toInt();
  sourceIndex = parts[2].toInt();
  target = TargetIndexAt(event->position().toPoint());
  return Dialog->CanDrop(sourceList, sourceIndex, ListId, target);
}

// Checks just the format, because whether a drop is possible depends on the position and is
// decided anew on each move. Refusing here would stop the move events from arriving.
void TToolbarList::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(TToolbarConfig::MimeType))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TToolbarList::dragMoveEvent(QDragMoveEvent* event) {
  int sourceList, sourceIndex, target;
  if (Accepts(event, sourceList, sourceIndex, target))
    event->acceptProposedAction();
  else
    event->ignore();
}

// Decides again from the drop's own position instead of relying on the last move event.
void TToolbarList::dropEvent(QDropEvent* event) {
  int sourceList, sourceIndex, target;
  if (!Accepts(event, sourceList, sourceIndex, target)) {
    event->ignore();
    return;
  }
  // The lists are rebuilt by the dialog; the view must not move rows itself.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  Dialog->Drop(sourceList, sourceIndex, ListId, target);
}

void TToolbarList::keyPressEvent(QKeyEvent* event) {
  // Keys on the numeric pad, and arrow keys on some platforms, carry KeypadModifier; without
  // masking it they would match neither shortcut.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  // Each list answers to one of the two keys: Insert in the available list, Delete in the toolbar
  // list. The other key goes to the base class. A shortcut that matches is accepted even when the
  // dialog refuses the move.
  if (mods == Qt::NoModifier && key == (ListId == 1 ? Qt::Key_Insert : Qt::Key_Delete))
    Dialog->MoveAcross(ListId);
  else if (mods == Qt::ControlModifier && (key == Qt::Key_Up || key == Qt::Key_Down))
    Dialog->MoveWithin(ListId, key == Qt::Key_Up ? -1 : 1);
  else
    return QListWidget::keyPressEvent(event);
  event->accept();
}

TToolbarConfig::TToolbarConfig(TToolbarControl* bar, QWidget* parent) : QDialog(parent), Bar(bar) {
  setWindowTitle(TTr::tr("Toolbar Properties"));
  SetHelpContext(this, ToolbarConfigHelp);
  auto* grid = new QGridLayout(this);
  OnToolbarList = new TToolbarList(this, 0, this);
  AvailableList = new TToolbarList(this, 1, this);
  auto* onLabel = new QLabel(TTr::tr("Currently On Toolbar:"), this);
  auto* availLabel = new QLabel(TTr::tr("Not Visible, Available:"), this);
  onLabel->setBuddy(OnToolbarList);
  availLabel->setBuddy(AvailableList);
  OnToolbarList->setToolTip(TTr::tr(
      "Drag a button away or press Delete to take it off the toolbar; Ctrl+Up and Ctrl+Down "
      "move it"));
  AvailableList->setToolTip(
      TTr::tr("Drag a button onto the toolbar, or press Insert to add it after the toolbar's "
              "current entry"));
  for (TToolbarList* list : {OnToolbarList, AvailableList}) {
    list->setItemDelegate(new TItemDelegate(this));
    list->setMinimumSize(230, 280);
  }
  grid->addWidget(onLabel, 0, 0);
  grid->addWidget(OnToolbarList, 1, 0);
  grid->addWidget(availLabel, 0, 1);
  grid->addWidget(AvailableList, 1, 1);

  auto* group = new QGroupBox(TTr::tr("Toolbar &Position:"), this);
  auto* positions = new QGridLayout(group);
  // The empty first name is never shown; it lines the names up with Position, whose entry 0 stays
  // null, so that a button's index is also its alignment value.
  const char* names[] = {"", QT_TRANSLATE_NOOP("Duovex", "Top"),
                         QT_TRANSLATE_NOOP("Duovex", "Bottom"), QT_TRANSLATE_NOOP("Duovex", "Left"),
                         QT_TRANSLATE_NOOP("Duovex", "Right")};
  for (int i = 1; i <= 4; ++i) {
    Position[i] = new QRadioButton(TTr::tr(names[i]), group);
    // Two by two: Top (0,0), Bottom (0,1), Left (1,0), Right (1,1).
    positions->addWidget(Position[i], (i - 1) / 2, (i - 1) % 2);
  }
  grid->addWidget(group, 2, 0);

  ResetBtn = new QPushButton(TTr::tr("&Reset Defaults"), this);
  QHBoxLayout* buttons = OkCancelRow(this, OkBtn, CancelBtn, [this] {
    ApplyClick();
    accept();
  });
  ApplyBtn = new QPushButton(TTr::tr("&Apply"), this);
  buttons->addWidget(ApplyBtn);
  auto* reset = new QVBoxLayout;
  reset->addStretch();
  reset->addWidget(ResetBtn, 0, Qt::AlignLeft);
  grid->addLayout(reset, 2, 1);
  grid->addLayout(buttons, 3, 0, 1, 2);

  // Closes without ApplyClick, so the edited lists are dropped and the caller has to act on
  // ResetResult.
  connect(ResetBtn, &QPushButton::clicked, this, [this] { done(ResetResult); });
  connect(ApplyBtn, &QPushButton::clicked, this, &TToolbarConfig::ApplyClick);
  // Needs the lists and the radio buttons, so it comes after they have been created.
  FormShow();
}

// Returns the bar's own layout, not a copy, so sizes and hints read here follow the bar after an
// Apply.
const TToolbarLayout& TToolbarConfig::Layout() const {
  return Bar->Layout();
}

// The order matters: the bold font is set before FitLists measures text with it, and the faces
// exist before there are rows to paint. A stored alignment outside alTop to alRight selects Top,
// which keeps the index off the null entry 0.
void TToolbarConfig::FormShow() {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  const int align = Layout().Align;
  Position[align >= alTop && align <= alRight ? align : alTop]->setChecked(true);
  PaintFaces();
  Layout().FillLists(OnItems, AvailItems);
  FillList(0);
  FillList(1);
  FitLists();
}

// Both lists as wide as their widest entry (every button can be in either), so that nothing is
// cut and they never scroll sideways.
void TToolbarConfig::FitLists() {
  const QFontMetrics metrics(OnToolbarList->font());
  int widest = metrics.horizontalAdvance(TTr::tr("spacer"));
  for (const auto& button : Layout().Buttons)
    widest = std::max(widest, metrics.horizontalAdvance(ToQString(button.Hint)));
  for (TToolbarList* list : {OnToolbarList, AvailableList}) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int entry = Layout().MaxButtonWidth + 6 + widest + 4;
    // The vertical scroll bar's width is reserved even while the bar is hidden, so entries still
    // fit when a list grows long enough to show it.
    const int chrome = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::max(230, entry + chrome));
  }
}

// Each button's face as the button shows it, raised and not pressed.
void TToolbarConfig::PaintFaces() {
  Faces.clear();
  // Follows the order of Bar->Buttons(), which makes a face's position in Faces the item number
  // that Face is called with.
  for (QToolButton* button : Bar->Buttons()) {
    QPixmap face(button->size());
    face.fill(button->palette().button().color());
    QPainter painter(&face);
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), button->size());
    // Overrides the state taken over by initFrom, so a button that is disabled, checked or under
    // the mouse on the bar still gets a plain enabled face.
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    option.subControls = QStyle::SC_ToolButton;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.text = button->text();
    option.toolButtonStyle = button->toolButtonStyle();
    option.font = button->font();
    button->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, button);
    Faces.push_back(face);
  }
}

void TToolbarConfig::FillList(int listId) {
  TToolbarList* list = List(listId);
  // Clearing also loses the current row, so callers that want one must set it after filling.
  list->clear();
  for (int item : Items(listId)) {
    const QString text = item == SpacerItem
                             ? TTr::tr("spacer")
                             : ToQString(Layout().Buttons[static_cast<size_t>(item)].Hint);
    auto* row = new QListWidgetItem(text, list);
    row->setData(ItemRole, item);
  }
}

bool TToolbarConfig::CanDrop(int sourceList, int sourceIndex, int targetList,
                             int targetIndex) const {
  return CanDropItem(Items(sourceList), sourceList, sourceIndex, Items(targetList), targetList,
                     targetIndex);
}

// Checks first, so a refused drop leaves vectors and widgets as they were. DropItem changes the
// vectors in place, after which the affected widgets are refilled; a move within one list needs a
// single refill. The moved item becomes current when DropItem reports a position for it.
bool TToolbarConfig::Drop(int sourceList, int sourceIndex, int targetList, int targetIndex) {
  if (!CanDrop(sourceList, sourceIndex, targetList, targetIndex)) return false;
  int dropped = DropItem(Items(sourceList), sourceList, sourceIndex, Items(targetList), targetList,
                         targetIndex);
  FillList(sourceList);
  if (targetList != sourceList) FillList(targetList);
  if (dropped >= 0) List(targetList)->setCurrentRow(dropped);
  return true;
}

bool TToolbarConfig::MoveAcross(int from) {
  const int to = 1 - from;
  TToolbarList* source = List(from);
  // Both current rows are read before Drop, because refilling the lists clears them.
  const int index = source->currentRow();
  const int current = List(to)->currentRow();
  // With toolbar row 2 current the new entry goes to index 3; with no current row, or when moving
  // to the available list, the target is the size of the list, meaning its end.
  const int target = to == 0 && current >= 0 ? current + 1 : static_cast<int>(Items(to).size());
  if (!Drop(from, index, to, target)) return false;
  // Keeps the same row number, so repeated key presses work down the list. If row 4 of five was
  // taken, four rows remain and row 3 becomes current.
  if (source->count() > 0) source->setCurrentRow(std::min(index, source->count() - 1));
  return true;
}

// At either end the target is -1 or the row count; it is passed on like other targets, and the
// drop check decides.
bool TToolbarConfig::MoveWithin(int listId, int by) {
  const int index = List(listId)->currentRow();
  return index >= 0 && Drop(listId, index, listId, index + by);
}

int TToolbarConfig::ChosenAlign() const {
  for (int i = 1; i <= 4; ++i)
    if (Position[i]->isChecked()) return i;
  return alTop;
}

// Leaves the dialog open and its lists unchanged, so it can run repeatedly; OK calls it too.
// Nothing here takes back an earlier Apply when the dialog is then cancelled.
void TToolbarConfig::ApplyClick() {
  Bar->ApplyConfig(ChosenAlign(), OnItems);
}

}  // namespace duovex
