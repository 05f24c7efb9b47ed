/*
 * Checks the progress window bound to Platform().Progress and how a cancel travels from it to a
 * running loop. The Cancel button, Escape and closing the window set the global CancelRequested;
 * the loop pumps events with ProcessMessages and then polls that flag. The window stays up until
 * the operation hides it.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "platform/CancelRequested.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ShowProgress.h"
#include "support/WindowTest.h"

using namespace duovex;

class ShowProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    InstallQtPlatform();
    // The flag is global and two of the tests end with it set, so it must be cleared before the
    // next one starts.
    CancelRequested = false;
  }
  void cleanup() { UninstallQtPlatform(); }

  void isTheBoundProgressWindow() {
    TShowProgress* w = ShowProgress();
    QVERIFY(w);
    QCOMPARE(Platform().Progress, static_cast<TProgressWindow*>(w));
    QCOMPARE(w->size(), QSize(282, 83));
    QCOMPARE(w->windowTitle(), QString("Doing..."));
    QVERIFY(!w->isVisible());
    Platform().Progress->SetCaption("Copying...");
    Platform().Progress->Show();
    QCOMPARE(w->windowTitle(), QString("Copying..."));
    QVERIFY(w->isVisible());
    Platform().Progress->Hide();
    QVERIFY(!w->isVisible());
  }

  void longItemKeepsItsStartAndEnd() {
    TShowProgress* w = ShowProgress();
    w->SetItem("/short/name");
    QCOMPARE(w->DisplayLabel->text(), QString("/short/name"));
    // 219 characters, far too wide for the label, so the middle has to give way to an ellipsis
    // (U+2026).
    std::string item = "/start/" + std::string(200, 'm') + "/the-end.txt";
    w->SetItem(item);
    QString shown = w->DisplayLabel->text();
    QVERIFY(shown.startsWith("/start/"));
    QVERIFY(shown.endsWith("the-end.txt"));
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(w->DisplayLabel->fontMetrics().horizontalAdvance(shown) <=
            w->DisplayLabel->width() - 2);
  }

  // Cancel pressed while item 3 is worked on: item 3 finishes, item 4 never starts.
  void cancelStopsBeforeTheNextItem() {
    TShowProgress* w = ShowProgress();
    Platform().Progress->Show();
    int finished = 0;
    for (int i = 0; i < 10; ++i) {
      Platform().Progress->SetItem("item " + std::to_string(i));
      // The click is queued, so it runs inside the next ProcessMessages, while item 3 is still
      // unfinished.
      if (i == 3) QMetaObject::invokeMethod(w->CancelBtn, "click", Qt::QueuedConnection);
      ProcessMessages();
      ++finished;
      ProcessMessages();
      if (CancelRequested) break;
    }
    // Items 0 to 3 were counted; the flag is looked at after the count, so the item in progress is
    // not lost.
    QCOMPARE(finished, 4);
    QVERIFY(w->isVisible());  // the operation hides it, not the button
  }

  void escapeAndCloseActAsCancel() {
    TShowProgress* w = ShowProgress();
    w->show();
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(CancelRequested);
    QVERIFY(w->isVisible());
    // Cleared so that the check after close() proves close() itself set the flag, not the Escape
    // before it.
    CancelRequested = false;
    w->close();
    QVERIFY(CancelRequested);
    QVERIFY(w->isVisible());
  }
};

DUOVEX_QTEST_MAIN(ShowProgressTest)
#include "tst_ShowProgress.moc"
