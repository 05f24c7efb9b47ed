#pragma once
// A small graphic control that paints its glyph transparently: the colour of the glyph's
// bottom-left pixel is the transparent one. With Translate3D on, the glyph's white and grey become
// the palette's 3D highlight and shadow colours. Mouse presses are passed on: announced by
// MousePressed and left to the control underneath.
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace duovex {

class TQxLogo : public QWidget {
  Q_OBJECT

 public:
  explicit TQxLogo(QWidget* parent = nullptr);
  void SetGlyph(const QImage& glyph);
  void SetTranslate3D(bool on);
  bool Translate3D() const { return Translate; }
  // The glyph as painted (transparent pixels have alpha 0).
  const QPixmap& Painted() const { return Prepared; }
  QSize sizeHint() const override { return {100, 75}; }

 signals:
  void MousePressed(QMouseEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Prepare();
  QImage Glyph;
  QPixmap Prepared;
  bool Translate = true;
};

}  // namespace duovex
