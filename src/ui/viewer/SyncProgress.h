#pragma once
// TSyncProgress ("Synchronizing Text..."): how far an alignment has come, one strip per side,
// and a Cancel button whose flag the viewer's progress handler passes on to the comparison.
#include <QDialog>
#include <QWidget>

#include "platform/Side.h"

class QPushButton;

namespace duovex {

class TSyncProgress;

// The bar: the left side in rows 0-5, the right side from row 7.
class TSyncBar : public QWidget {
  Q_OBJECT

 public:
  TSyncBar(TSyncProgress* dialog, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TSyncProgress* Dialog;
};

class TSyncProgress : public QDialog {
  Q_OBJECT

 public:
  explicit TSyncProgress(QWidget* parent = nullptr);

  struct TStrip {
    int Count = 0;
    int Scale = 1;       // lines per pixel
    int DoneMark = 0;    // pixel of the last line placed
    int SearchMark = 0;  // pixel of the line being tried
    int RepaintFrom = 0;
  };

  void SetCount(TSide side, int count);
  void SetLast(TSide side, int line);
  void SetSearch(TSide side, int line);
  void SetCurrentMatch(int match);
  // Repaints what changed since the last call.
  void RepaintChanged();
  // The colour between the done and the search marks for a match requirement.
  static QColor MatchColor(int currentMatch);

  TStrip Strips[2];
  bool Dirty = false;
  int CurrentMatch = 0;
  bool Cancelled = false;
  TSyncBar* Bar;
  QPushButton* CancelBtn;

 protected:
  void reject() override;

 private:
  void MarkDirty(TStrip& strip, int fromPixel);
};

}  // namespace duovex
