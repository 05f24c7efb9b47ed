#include "ui/common/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ui/common/WindowSettings.h"

namespace duovex {

namespace {

class TScreenFitFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) FitOnScreen(widget);
    }
    return false;
  }
};

}  // namespace

void FitOnScreen(QWidget* window) {
  const Qt::WindowType type = window->windowType();
  if (type != Qt::Window && type != Qt::Dialog && type != Qt::Sheet && type != Qt::Tool) return;
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // The frame is known once a window manager has framed the window; before, the client area
  // stands for it.
  const QRect client = window->geometry();
  const QRect frame = window->frameGeometry().united(client);
  const QRect fitted = ClampToScreen(frame, window->screen());
  if (fitted == frame) return;
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  const QRect target = fitted.marginsRemoved(margins);
  window->move(window->pos() + (target.topLeft() - client.topLeft()));
  window->resize(target.size().expandedTo(window->minimumSize()));
}

void RegisterScreenFit() {
  // The filter is a child of the application, found again by its name.
  const char* const name = "ScreenFit";
  if (!qApp || qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* filter = new TScreenFitFilter(qApp);
  filter->setObjectName(name);
  qApp->installEventFilter(filter);
}

}  // namespace duovex
