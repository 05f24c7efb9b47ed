#pragma once
// Calls back whenever the application becomes active again (another program had the focus).
// The file viewer checks its files then; the folder window re-reads its pending row.
#include <QObject>
#include <functional>

namespace duovex {

class TActivationWatch : public QObject {
  Q_OBJECT

 public:
  TActivationWatch(std::function<void()> activated, QObject* parent);
  ~TActivationWatch() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> Activated;
};

}  // namespace duovex
