// Times the file viewer on two 30,000-line files with 1% of the lines changed: from Open to the
// first painted page (loading, alignment with its progress dialog, the display list, the paint),
// and painting one page while scrolling through the list.
// Usage: bench_viewer_open [FOLDER] (run under a display, e.g. xvfb-run, or offscreen); the pair
// is written to FOLDER (default: a temporary folder).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

#include "app/StartUp.h"
#include "platform/qt/QtPlatform.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

using namespace duovex;

namespace {

void WritePair(const std::string& left, const std::string& right) {
  std::mt19937 random(7);
  std::ofstream l(left), r(right);
  for (int i = 0; i < 30000; ++i) {
    std::string line = "    value_" + std::to_string(i) + " = compute(" +
                       std::to_string(random() % 1000) + ", \"text of line\");";
    l << line << '\n';
    if (random() % 100 == 0)  // 1% changed
      r << line.substr(0, line.size() / 2) << " /* changed */\n";
    else
      r << line << '\n';
  }
}

class TFirstPaint : public QObject {
 public:
  qint64 At = -1;
  QElapsedTimer* Clock = nullptr;
  TViewerForm* Form = nullptr;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && At < 0 && Form->Display.ItemCount() > 0)
      At = Clock->elapsed();
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallQtPlatform();
  StartProgram({});
  QTemporaryDir temp;
  const QString folder = argc > 1 ? QString(argv[1]) : temp.path();
  const std::string left = QDir(folder).filePath("left.txt").toStdString();
  const std::string right = QDir(folder).filePath("right.txt").toStdString();
  WritePair(left, right);

  QElapsedTimer clock;
  clock.start();
  TViewerForm form;
  form.resize(1200, 800);
  TFirstPaint paint;
  paint.Clock = &clock;
  paint.Form = &form;
  form.ListBox->viewport()->installEventFilter(&paint);
  form.Start({left, right, "", false});
  while (paint.At < 0 && clock.elapsed() < 60000) QApplication::processEvents();
  std::printf("open to first painted page: %lld ms (%d rows, %s)\n", paint.At,
              form.Document.Comparison().RowCount(),
              form.Summary->text().toLocal8Bit().constData());

  // One page: scroll by a page and paint it at once, many times over.
  QScrollBar* bar = form.ListBox->verticalScrollBar();
  const int pages = 200, step = form.ListBox->VisibleItemCount();
  std::vector<double> times;
  for (int i = 0; i < pages; ++i) {
    bar->setValue((i * step) % std::max(1, bar->maximum()));
    QElapsedTimer one;
    one.start();
    form.ListBox->viewport()->repaint();
    times.push_back(one.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  std::printf("paint one page (%d rows visible): median %.2f ms, 90th percentile %.2f ms\n", step,
              times[times.size() / 2], times[times.size() * 9 / 10]);
  form.reject();
  UninstallQtPlatform();
  return 0;
}
