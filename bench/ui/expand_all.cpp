// Times the folder window on two large trees: the first paint of the top level, Expand All with
// its progress window, a cancelled Expand All, and the status count over every row.
// Usage: bench_expand_all LEFT RIGHT (run under a display, e.g. xvfb-run, or offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "folders/TreeCompare.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ShowProgress.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainDisplay.h"
#include "ui/main/MainForm.h"

#include "FolderWindowStart.h"

using namespace duovex;

namespace {

class TFirstPaint : public QObject {
 public:
  qint64 At = -1;
  QElapsedTimer* Clock = nullptr;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && At < 0 && ComparisonTree.List &&
        ComparisonTree.List->Count() > 0)
      At = Clock->elapsed();
    return false;
  }
};

// Waits for the status count to finish, returning the milliseconds it took.
qint64 WaitForCount(TMainForm& form) {
  QElapsedTimer clock;
  clock.start();
  form.Display->StatusText[sdLeft].clear();
  form.UpdateCommands();
  while (form.Display->StatusText[sdLeft].empty() && clock.elapsed() < 60000)
    QApplication::processEvents();
  return clock.elapsed();
}

}  // namespace

int main(int argc, char** argv) {
  bench::TFolderWindowStart start(argc, argv);

  QElapsedTimer clock;
  clock.start();
  TMainForm form;
  TFirstPaint paint;
  paint.Clock = &clock;
  form.ListBox->viewport()->installEventFilter(&paint);
  form.show();
  while (paint.At < 0 && clock.elapsed() < 60000) QApplication::processEvents();
  std::printf("first paint: %lld ms (%d top-level rows)\n", paint.At, ComparisonTree.List->Count());

  bool progressShown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] { progressShown |= ShowProgress()->isVisible(); });
  watch.start(50);
  QElapsedTimer expand;
  expand.start();
  form.Commands->ExpandAllClick();
  std::printf("expand all: %lld ms, %d rows, progress window shown: %s\n", expand.elapsed(),
              ComparisonTree.List->Count(), progressShown ? "yes" : "no");
  std::printf("status count over all rows: %lld ms\n", WaitForCount(form));

  form.Commands->CollapseAllClick();
  QTimer::singleShot(300, [] { ShowProgress()->CancelBtn->click(); });
  expand.restart();
  form.Commands->ExpandAllClick();
  std::printf("cancelled expand all: stopped after %lld ms with %d rows, window enabled: %s\n",
              expand.elapsed(), ComparisonTree.List->Count(), form.isEnabled() ? "yes" : "no");
  form.close();
  UninstallQtPlatform();
  return 0;
}
