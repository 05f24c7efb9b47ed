// Memory running out in a window command: the user is told, the event counts as not handled, and
// the event loop goes on.
#include <QtTest>
#include <new>

#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/WindowTest.h"
#include "ui/common/EventGuard.h"

using namespace duovex;

class EventGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void anAllocationFailureIsToldAndTheEventIsNotHandled() {
    TScriptedMessages script;
    TMessageService* before = Platform().Messages;
    Platform().Messages = &script;
    const bool handled = DeliverGuarded([]() -> bool { throw std::bad_alloc(); });
    Platform().Messages = before;
    QVERIFY(!handled);
    QCOMPARE(script.Asked.size(), size_t(1));
    QCOMPARE(script.Asked[0].Kind, mkError);
    QCOMPARE(script.LastText(), std::string("Out of memory: the command was stopped."));
    QVERIFY(DeliverGuarded([] { return true; }));
    QVERIFY(!DeliverGuarded([] { return false; }));
  }
};

DUOVEX_QTEST_MAIN(EventGuardTest)
#include "tst_EventGuard.moc"
