/*
 * Builds a bar of tool buttons, measures where the design put them, then shows them as a
 * changeable layout directs, on one edge of a surrounding grid. State holds that layout and the
 * widgets follow it: loading, applying and resetting change State first, then call ShowLayout to
 * copy geometry and visibility onto the buttons. ButtonList and State.Buttons are matched by
 * index, so buttons must be added before Loaded measures them.
 */
#include "ui/options/ToolbarControl.h"

#include <QAction>
#include <QGridLayout>
#include <QMainWindow>
#include <QToolButton>

#include "app/StartUp.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtText.h"
#include "ui/options/ToolbarConfig.h"

namespace duovex {

TToolbarControl::TToolbarControl(const QString& name, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(DesignedAcross);
}

QToolButton* TToolbarControl::AddButton(const QString& name, QAction* action, bool visible) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setDefaultAction(action);
  button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly
                                                     : Qt::ToolButtonIconOnly);
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  // A button without a picture is as wide as its text needs.
  int width = ButtonSize.width();
  if (action->icon().isNull()) width = std::max(width, button->sizeHint().width());
  const int top = (DesignedAcross - ButtonSize.height()) / 2;
  button->setGeometry(visible ? NextPosition : 0, top, width, ButtonSize.height());
  button->setVisible(visible);
  // Neighbours overlap by one pixel: 23-pixel buttons start at 0, 22 and 44. A button hidden at
  // design takes no room and waits at 0.
  if (visible) NextPosition += width - 1;
  ButtonList.push_back(button);
  return button;
}

void TToolbarControl::AddSpacer() {
  // Integer division: a 23-wide button gives a gap of 11, so a button that would start at 44
  // starts at 55.
  NextPosition += ButtonSize.width() / 2;
}

QToolButton* TToolbarControl::Button(const QString& name) const {
  for (QToolButton* button : ButtonList)
    if (button->objectName() == name) return button;
  return nullptr;
}

void TToolbarControl::ReadDesign() {
  State.Buttons.clear();
  for (QToolButton* button : ButtonList) {
    TToolButtonInfo info;
    info.Name = FromQString(button->objectName());
    info.Hint = FromQString(button->toolTip());
    const QRect r = button->geometry();
    info.Left = r.left();
    info.Top = r.top();
    info.Width = r.width();
    info.Height = r.height();
    // isHidden tells the button's own state; isVisible would be false for all of them while the
    // window is not yet shown.
    info.Visible = !button->isHidden();
    State.Buttons.push_back(info);
  }
  State.Align = alTop;
  State.AcrossSize = DesignedAcross;
  State.Measure();
}

void TToolbarControl::Loaded() {
  SetFlatButtons(FlatButtons);
  // The design must be measured before the stored settings are applied: ReadDesign rebuilds
  // State.Buttons and sets the top edge, which would wipe out a stored layout.
  ReadDesign();
  TSettingsFile ini(IniFilename);
  State.ApplyStored(ini, FromQString(objectName()));
  ShowLayout();
}

void TToolbarControl::ShowLayout() {
  for (size_t i = 0; i < ButtonList.size(); ++i) {
    const TToolButtonInfo& info = State.Buttons[i];
    ButtonList[i]->setGeometry(info.Left, info.Top, info.Width, info.Height);
    ButtonList[i]->setVisible(info.Visible);
  }
  if (State.Horizontal()) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A fixed width from an earlier vertical layout pins both minimum and maximum, so both are
    // released before the height is fixed; the other branch does the same for the height.
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setFixedHeight(State.AcrossSize);
  } else {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    setFixedWidth(State.AcrossSize);
  }
  PlaceInHost();
  updateGeometry();
  emit LayoutChanged();
}

void TToolbarControl::ApplyConfig(int align, const TToolbarItems& onToolbar) {
  State.Apply(align, onToolbar);
  ShowLayout();
  TSettingsFile ini(IniFilename);
  State.Store(ini, FromQString(objectName()));
}

void TToolbarControl::ResetDefaults() {
  TSettingsFile ini(IniFilename);
  State.ResetDefaults(ini, FromQString(objectName()));
  ShowLayout();
}

void TToolbarControl::Configure() {
  TToolbarConfig dialog(this, window());
  if (dialog.exec() == TToolbarConfig::ResetResult) ResetDefaults();
}

QWidget* TToolbarControl::WrapAround(QWidget* content) {
  auto* container = new QWidget;
  Host = new QGridLayout(container);
  Host->setContentsMargins(0, 0, 0, 0);
  Host->setSpacing(0);
  HostContent = content;
  Host->addWidget(content, 1, 1);
  Host->setRowStretch(1, 1);
  Host->setColumnStretch(1, 1);
  PlaceInHost();
  return container;
}

void TToolbarControl::InstallIn(QMainWindow* window) {
  // The central widget is taken, not just read, because setCentralWidget deletes the one the
  // window still holds, and that would destroy the content inside its new container.
  QWidget* content = window->takeCentralWidget();
  if (!content) content = new QWidget;
  window->setCentralWidget(WrapAround(content));
}

void TToolbarControl::PlaceInHost() {
  if (!Host) return;
  Host->removeWidget(this);
  // Top and bottom bars span all three columns; left and right ones take only the middle row,
  // beside the content.
  switch (State.Align) {
    case alBottom:
      Host->addWidget(this, 2, 0, 1, 3);
      break;
    case alLeft:
      Host->addWidget(this, 1, 0);
      break;
    case alRight:
      Host->addWidget(this, 1, 2);
      break;
    default:
      Host->addWidget(this, 0, 0, 1, 3);
      break;
  }
}

void TToolbarControl::SetFlatButtons(bool flat) {
  for (QToolButton* button : ButtonList) button->setAutoRaise(flat);
}

QSize TToolbarControl::sizeHint() const {
  int along = 0;
  // The farthest end of a visible button is used, not a sum of widths, because buttons overlap and
  // may have gaps between them: 23-wide buttons at 0, 22 and 44 give 67.
  for (const TToolButtonInfo& info : State.Buttons)
    if (info.Visible) along = std::max(along, State.PositionAlong(info) + State.SizeAlong(info));
  const int across = State.AcrossSize ? State.AcrossSize : DesignedAcross;
  return State.Horizontal() ? QSize(along, across) : QSize(across, along);
}

QSize TToolbarControl::minimumSizeHint() const {
  const int across = State.AcrossSize ? State.AcrossSize : DesignedAcross;
  return State.Horizontal() ? QSize(0, across) : QSize(across, 0);
}

}  // namespace duovex
