#pragma once
// TToolbarControl: a panel of speed buttons that the user arranges. The window adds its buttons
// in their designed order (Loaded then measures that design and applies the layout stored in the
// settings section named after the bar); Configure opens "Toolbar Properties". The bar sits on any
// edge of the container made by WrapAround.
#include <QFrame>
#include <QPointer>
#include <string>
#include <vector>

#include "core/ToolbarLayout.h"

class QAction;
class QGridLayout;
class QMainWindow;
class QToolButton;

namespace duovex {

class TToolbarControl : public QFrame {
  Q_OBJECT

 public:
  // name is the component name, which is also the settings section.
  TToolbarControl(const QString& name, QWidget* parent = nullptr);

  std::string IniFilename = "DUOVEX16.INI";
  // Size of the buttons added next; the designed across-size of the bar.
  QSize ButtonSize{23, 22};
  int DesignedAcross = 26;

  // Design: a button for action at the next position along the bar (hint: the action's tool tip),
  // hidden at design when visible is false; a gap of half a button.
  QToolButton* AddButton(const QString& name, QAction* action, bool visible = true);
  void AddSpacer();
  // Measures the design and applies the stored layout; the buttons are flat as the
  // "FlatButtons" option says.
  void Loaded();
  // "Toolbar Properties", modally; a "reset" result restores the design.
  void Configure();

  // Lays the buttons out from the dialog's list, on edge align, and stores the layout.
  void ApplyConfig(int align, const TToolbarItems& onToolbar);
  void ResetDefaults();

  // A container holding content with this bar on the edge of its alignment.
  QWidget* WrapAround(QWidget* content);
  // Wraps the window's central widget so that the bar sits on an edge of it.
  void InstallIn(QMainWindow* window);
  void SetFlatButtons(bool flat);

  const TToolbarLayout& Layout() const { return State; }
  const std::vector<QToolButton*>& Buttons() const { return ButtonList; }
  QToolButton* Button(const QString& name) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void LayoutChanged();

 private:
  void ReadDesign();
  void ShowLayout();
  void PlaceInHost();

  TToolbarLayout State;
  std::vector<QToolButton*> ButtonList;
  int NextPosition = 0;
  QPointer<QGridLayout> Host;
  QPointer<QWidget> HostContent;
};

}  // namespace duovex
