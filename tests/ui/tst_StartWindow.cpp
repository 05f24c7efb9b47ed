// The window start of --view and --output: the two files go straight to the viewer, and with
// --output its save writes the merge output and the exit status tells whether it did.
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "app/StartUp.h"
#include "support/WindowTest.h"
#include "ui/WindowLibrary.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;
using namespace duovex::test;

namespace {

// Runs act on the viewer once it is up, then closes it.
void WhenViewerOpens(const std::function<void(TViewerForm&)>& act) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    TViewerForm* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<TViewerForm*>(w)) viewer = v;
    if (!viewer || !viewer->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*viewer);
    viewer->close();
  });
  poll->start(10);
}

}  // namespace

class StartWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ViewerFixture> f;

  int Run(const TProgramArguments& arguments) {
    StartUp(arguments.Words);
    return RunStartWindow(arguments);
  }

 private slots:
  void init() {
    ResetWindowTestState();
    f = std::make_unique<ViewerFixture>();
  }
  void cleanup() {
    f.reset();
    ResetWindowTestState();
  }

  void outputWrittenBySaveGivesZero() {
    TProgramArguments a;
    a.Words = {f->Write("left.txt", Numbered(5)), f->Write("right.txt", Numbered(4))};
    a.Output = f->Write("merged.txt", "conflict\n");
    WhenViewerOpens([this](TViewerForm& viewer) {
      QCOMPARE(viewer.Document.MergeOutput(), f->Path("merged.txt"));
      for (int i = 0; i < viewer.Display.ItemCount(); ++i)
        if (viewer.Document.Comparison().LeftLineNumber(viewer.Display.ItemRow(i)) == 5)
          viewer.Display.SetSelected(i, true);
      viewer.Commands.Edit(rmDeleteLeft);
      f->Script.Answer(mrYes);
      viewer.Saving.Save(false);
    });
    QCOMPARE(Run(a), 0);
    QCOMPARE(f->Script.Asked.at(0).Text, "Write the left side to " + f->Path("merged.txt") + "?");
    QCOMPARE(f->Read(f->Path("merged.txt")), Numbered(4));
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(5));
  }

  void outputNotWrittenGivesOne() {
    TProgramArguments a;
    a.Words = {f->Write("left.txt", Numbered(5)), "/dev/null"};
    a.Output = f->Write("merged.txt", "conflict\n");
    bool empty = false;
    WhenViewerOpens([&empty](TViewerForm& viewer) {
      empty = viewer.Document.Side(sdRight).Stream &&
              viewer.Document.Side(sdRight).Stream->Data.empty();
    });
    QCOMPARE(Run(a), 1);
    QVERIFY(empty);  // the null device as an empty side
    QCOMPARE(f->Read(f->Path("merged.txt")), QByteArray("conflict\n"));
  }

  // --view skips the quick compare that ConfirmFileView would show first; the setting stays.
  void viewOpensTheViewerStraight() {
    TProgramArguments a;
    a.View = true;
    a.Words = {f->Write("left.txt", Numbered(2)), f->Write("right.txt", Numbered(3))};
    bool opened = false;
    WhenViewerOpens([&opened](TViewerForm&) { opened = true; });
    QCOMPARE(Run(a), 0);
    QVERIFY(opened);
    QVERIFY(ViewerStartOptions.Empty());
  }

  void viewRefusesFolders() {
    TProgramArguments a;
    a.View = true;
    a.Words = {f->Home.path().toStdString(), f->Home.path().toStdString()};
    QCOMPARE(Run(a), 2);
    QCOMPARE(f->Script.Asked.size(), size_t(1));
    QVERIFY(f->Script.Asked[0].Text.rfind("--view needs two files: ", 0) == 0);
  }
};

DUOVEX_QTEST_MAIN(StartWindowTest)
#include "tst_StartWindow.moc"
