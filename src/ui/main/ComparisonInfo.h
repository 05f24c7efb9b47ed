#pragma once
// TComparisonInfo: the counts of the rows now shown, by kind, with an "OK" button.
#include <QDialog>

class QLabel;

namespace duovex {

struct TComparisonCounts {
  int Matches = 0;
  int Mismatches = 0;
  int LeftOnly = 0;
  int RightOnly = 0;
};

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
