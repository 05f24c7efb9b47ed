// The window library's registrations: one call makes every dialog, viewer hook and the internal
// viewer binding; the process-state reset keeps the registrations that are not process state.
#include <QtTest>

#include "app/ProcessState.h"
#include "platform/qt/DialogRegistry.h"
#include "support/WindowTest.h"
#include "tools/InvokePlugin.h"
#include "ui/WindowBindings.h"
#include "ui/viewer/ViewerForm.h"

using namespace duovex;

class WindowBindingsTest : public QObject {
  Q_OBJECT

  static void VerifyAllRegistered() {
    for (const char* name : {"TCopyWarning", "TDeleteConfirm", "TDeleteWarning", "TRenameDlg",
                             "TPathWarning", "TSaveSession"})
      QVERIFY2(FindDialog(name), name);
    QVERIFY(TViewerForm::RulesDialog());
    QVERIFY(TViewerForm::OptionsDialog());
    QVERIFY(TViewerForm::DifferencesReport());
    QVERIFY(InternalViewer());
  }

 private slots:
  // The test main made the one registration call.
  void everyBindingIsRegistered() { VerifyAllRegistered(); }

  void resetClearsOnlyTheViewerBindingAndRegisteringAgainRestoresIt() {
    ResetProcessState();
    QVERIFY(!InternalViewer());
    QVERIFY(FindDialog("TCopyWarning"));
    QVERIFY(TViewerForm::DifferencesReport());
    RegisterWindowBindings();
    VerifyAllRegistered();
    QVERIFY(!FindDialog("TNoSuchDialog"));
  }
};

DUOVEX_QTEST_MAIN(WindowBindingsTest)
#include "tst_WindowBindings.moc"
