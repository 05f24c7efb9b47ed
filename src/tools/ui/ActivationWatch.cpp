/*
 * Filters the application object's events and runs the callback on each activation, for as long as
 * the watch exists.
 */
#include "tools/ui/ActivationWatch.h"

#include <QCoreApplication>
#include <QEvent>

namespace duovex {

TActivationWatch::TActivationWatch(std::function<void()> activated, QObject* parent)
    : QObject(parent), Activated(std::move(activated)) {
  QCoreApplication::instance()->installEventFilter(this);
}

TActivationWatch::~TActivationWatch() {
  // The application object may already be gone when the watch is destroyed.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool TActivationWatch::eventFilter(QObject* watched, QEvent* event) {
  // A filter on the application sees the events of other objects too, hence the check of watched.
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationActivate &&
      Activated)
    Activated();
  return QObject::eventFilter(watched, event);
}

}  // namespace duovex
