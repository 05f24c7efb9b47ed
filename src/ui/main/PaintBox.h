#pragma once
// TPaintBox: a plain area whose owner paints it (the legend and the status bar).
#include <QPainter>
#include <QWidget>
#include <functional>

namespace duovex {

class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent = nullptr) : QWidget(parent) {}

  std::function<void(QPainter&)> OnPaint;
  std::function<void()> OnDblClick;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (OnPaint) OnPaint(painter);
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (OnDblClick) OnDblClick();
  }
};

}  // namespace duovex
