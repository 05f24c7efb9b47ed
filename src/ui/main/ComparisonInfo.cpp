/*
 * Shows four comparison counts as captioned numbers above an OK button; the constructor turns the
 * counts into label texts, so later changes to the comparison do not reach an open dialog.
 */
#include "ui/main/ComparisonInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/Tr.h"

namespace duovex {

TComparisonInfo::TComparisonInfo(const TComparisonCounts& counts, QWidget* parent)
    : QDialog(parent) {
  setObjectName("ComparisonInfo");
  setWindowTitle(TTr::tr("Comparison Info"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(20, 16, 20, 12);
  grid->setHorizontalSpacing(24);
  // Puts a caption and its number on one grid line and returns the number's label, which the
  // caller stores in a member.
  auto row = [&](int line, const QString& caption, int count, const char* name) {
    grid->addWidget(new QLabel(caption, this), line, 0);
    auto* value = new QLabel(QString::number(count), this);
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, line, 1);
    return value;
  };
  MatchesCount = row(0, TTr::tr("Matches:"), counts.Matches, "MatchesCount");
  MismatchesCount = row(1, TTr::tr("Mismatches:"), counts.Mismatches, "MismatchesCount");
  LeftOnlyCount = row(2, TTr::tr("Left side only:"), counts.LeftOnly, "LeftOnlyCount");
  RightOnlyCount = row(3, TTr::tr("Right side only:"), counts.RightOnly, "RightOnlyCount");
  auto* ok = new QPushButton(TTr::tr("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(ok, 4, 0, 1, 2, Qt::AlignHCenter);
  // The width is at least 220 pixels and the 0 leaves the height to the size hint: a hint of 180
  // by 150 gives 220 by 150.
  setFixedSize(sizeHint().expandedTo(QSize(220, 0)));
}

}  // namespace duovex
