#include "ui/help/Help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "core/ui/HelpContext.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/qt/QtText.h"
#include "ui/help/HelpWindow.h"

namespace duovex {

namespace {

QString ChosenPath;
QPointer<THelpWindow> Window;

// F1 on any widget shows the help of the focused control; without a context, the contents.
// Inside the help window F1 does nothing.
class THelpKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    // Key presses go to the focused widget first.
    auto* focus = static_cast<QWidget*>(watched);
    if (Window && (focus == Window || Window->isAncestorOf(focus))) return false;
    const int context = HelpContextOf(focus);
    if (context)
      ShowHelpTopic(context);
    else
      ShowHelpContents();
    return true;
  }
};

QPointer<THelpKeyFilter> KeyFilter;

// The window, holding the help file read afresh when it was not read yet.
THelpWindow* Prepare() {
  if (!Window) Window = new THelpWindow;
  const QString path = HelpFilePath();
  if (Window->Path == path && !Window->File.Topics.empty()) return Window;
  if (!Window->Open(path) || Window->File.Topics.empty()) {
    MessageDlg("Unable to open the help file " + FromQString(path) +
                   "\rIt should lie in the program's folder.",
               mkError, mbOK);
    return nullptr;
  }
  return Window;
}

constexpr const char* ModelessHelpProperty = "duovexModelessHelp";

// The modal window shown besides the help itself: a dialog when one is shown, else a window
// marked to keep the help modeless; null when none.
QWidget* ModalOwner(const QWidget* window) {
  QWidget* marked = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget == window || !widget->isVisible() || widget->windowModality() == Qt::NonModal)
      continue;
    if (!widget->property(ModelessHelpProperty).toBool()) return widget;
    marked = widget;
  }
  return marked;
}

void Present(THelpWindow* window) {
  // Over a modal dialog the help must be modal itself to take input. Over a window marked to keep
  // the help modeless, the help becomes that window's own top-level child: a modal window does
  // not block its children, and a modeless help does not block the window.
  QWidget* owner = ModalOwner(window);
  const bool modeless = !owner || owner->property(ModelessHelpProperty).toBool();
  const Qt::WindowModality modality = modeless ? Qt::NonModal : Qt::ApplicationModal;
  QWidget* parent = modeless ? owner : window->parentWidget();
  if (window->windowModality() != modality || window->parentWidget() != parent) {
    window->hide();
    if (window->parentWidget() != parent) window->setParent(parent, Qt::Window);
    window->setWindowModality(modality);
  }
  window->show();
  window->raise();
  window->activateWindow();
}
}  // namespace

QString HelpFilePath() {
  if (!ChosenPath.isEmpty()) return ChosenPath;
  return FileNameToQString(ProgramFolder()) + "/DUOVEX16.HLP";
}

void SetHelpFilePath(const QString& path) {
  ChosenPath = path;
}

void InstallHelp() {
  HelpHandler = [](int context) { ShowHelpTopic(context); };
  if (!KeyFilter) {
    KeyFilter = new THelpKeyFilter(qApp);
    qApp->installEventFilter(KeyFilter);
  }
}

void ResetHelpState() {
  ChosenPath.clear();
  delete Window;
}

void UninstallHelp() {
  HelpHandler = nullptr;
  delete KeyFilter;
  delete Window;
}

bool ShowHelpContents() {
  THelpWindow* window = Prepare();
  if (!window) return false;
  window->ShowContents();
  Present(window);
  return true;
}

bool ShowHelpTopic(int context) {
  THelpWindow* window = Prepare();
  if (!window) return false;
  window->ShowTopic(context);
  Present(window);
  return true;
}

void KeepHelpModeless(QWidget* window) {
  window->setProperty(ModelessHelpProperty, true);
}

THelpWindow* HelpWindow() {
  return Window;
}

}  // namespace duovex
