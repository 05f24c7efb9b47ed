// The window start of --view and --output: the two files go straight to the viewer, and with
// --output its save writes the merge output and the exit status tells whether it did.
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "app/StartUp.h"
#include "support/WindowTest.h"
#include "ui/WindowLibrary.h"
#include "ui/main/MainForm.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;
using namespace duovex::test;

namespace {

// Runs act on the window of type T once it is up, then closes it.
template <class T>
void WhenWindowOpens(const std::function<void(T&)>& act) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    T* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<T*>(w)) window = t;
    if (!window || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*window);
    window->close();
  });
  poll->start(10);
}

void WhenViewerOpens(const std::function<void(TViewerForm&)>& act) {
  WhenWindowOpens<TViewerForm>(act);
}

QStringList VisibleWindowTitles() {
  QStringList titles;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) titles << w->windowTitle();
  return titles;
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

  // --view skips the quick compare that ConfirmFileView would show first (the setting stays),
  // and the viewer is the one window shown, titled after the two files.
  void viewOpensTheViewerStraight() {
    TProgramArguments a;
    a.View = true;
    a.Words = {f->Write("left.txt", Numbered(2)), f->Write("right.txt", Numbered(3))};
    QStringList shown;
    WhenViewerOpens([&shown](TViewerForm&) { shown = VisibleWindowTitles(); });
    QCOMPARE(Run(a), 0);
    QCOMPARE(shown, QStringList{QString::fromUtf8("left.txt \u2014 right.txt \u2014 Duovex")});
    QVERIFY(ViewerStartOptions.Empty());
  }

  // Two folders (what git difftool --dir-diff hands over) open the folder window alone.
  void viewOfFoldersOpensTheFolderWindow() {
    TProgramArguments a;
    a.View = true;
    const std::string folder = f->Home.path().toStdString();
    a.Words = {folder, folder};
    QStringList shown;
    WhenWindowOpens<TMainForm>([&shown](TMainForm&) { shown = VisibleWindowTitles(); });
    QCOMPARE(Run(a), 0);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].endsWith(QString::fromUtf8(" \u2014 Duovex")));
    QVERIFY(f->Script.Asked.empty());
  }

  void outputRefusesFolders() {
    TProgramArguments a;
    a.Output = f->Path("merged.txt");
    a.Words = {f->Home.path().toStdString(), f->Home.path().toStdString()};
    QCOMPARE(Run(a), 2);
    QCOMPARE(f->Script.Asked.size(), size_t(1));
    QVERIFY(f->Script.Asked[0].Text.rfind("--output needs two files: ", 0) == 0);
  }
};

DUOVEX_QTEST_MAIN(StartWindowTest)
#include "tst_StartWindow.moc"
