#pragma once
// TComparisonInfo: the counts of the rows now shown, by kind, with an "OK" button.
#include <QDialog>

#include "folders/ComparisonCounts.h"

class QLabel;

namespace duovex {

class TComparisonInfo : public QDialog {
  Q_OBJECT

 public:
  TComparisonInfo(const TComparisonCounts& counts, QWidget* parent = nullptr);

  QLabel* MatchesCount;
  QLabel* MismatchesCount;
  QLabel* LeftOnlyCount;
  QLabel* RightOnlyCount;
};

}  // namespace duovex
