// Times the folder window's quick compare of the selection: every top-level row of two large
// trees selected (collapsed folders are walked on disk), from the command until the report is
// complete, with the report window shown.
// Usage: bench_selection_compare LEFT RIGHT (run under a display, e.g. xvfb-run, or offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "folders/TreeCompare.h"
#include "platform/qt/QtPlatform.h"
#include "report/ui/ReportForm.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include "FolderWindowStart.h"

using namespace duovex;

int main(int argc, char** argv) {
  bench::TFolderWindowStart start(argc, argv);

  TMainForm form;
  form.show();
  QElapsedTimer wait;
  wait.start();
  while ((!ComparisonTree.List || ComparisonTree.List->Count() == 0) && wait.elapsed() < 60000)
    QApplication::processEvents();
  form.Commands->SelectAllClick();
  const int rows = ComparisonTree.List->SelectedCount();

  // The report is complete once its Cancel button reads "Close"; it is closed then.
  QElapsedTimer clock;
  qint64 completeAt = -1;
  std::string total;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    TReportForm& report = ReportForm();
    if (completeAt >= 0 || !report.isVisible() || report.CancelBtn->text() != "Close") return;
    completeAt = clock.elapsed();
    for (const std::string& line : report.Lines())
      if (line.rfind("Total of ", 0) == 0) total = line;
    report.CancelBtn->click();
  });
  watch.start(5);
  clock.start();
  form.Commands->QuickCompareClick();
  std::printf("selection compare: %lld ms (%d rows selected; %s)\n", completeAt, rows,
              total.c_str());
  form.close();
  UninstallQtPlatform();
  return 0;
}
