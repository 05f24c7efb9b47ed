#pragma once
// Set-up shared by the Qt test programs. DUOVEX_QTEST_MAIN(TestClass) stands for QTEST_MAIN and
// makes the window library's registrations once, as the library's entry does, before the first
// test; ResetWindowTestState() puts the process state back as at program start and keeps them.
#include <QApplication>
#include <QTest>

#include "app/ProcessState.h"
#include "ui/WindowBindings.h"

namespace duovex {

inline void ResetWindowTestState() {
  ResetProcessState();
  RegisterWindowBindings();
}

}  // namespace duovex

#define DUOVEX_QTEST_MAIN(TestObject)        \
  int main(int argc, char* argv[]) {         \
    QApplication app(argc, argv);            \
    app.setAttribute(Qt::AA_Use96Dpi, true); \
    duovex::RegisterWindowBindings();        \
    TestObject tc;                           \
    QTEST_SET_MAIN_SOURCE_PATH               \
    return QTest::qExec(&tc, argc, argv);    \
  }
