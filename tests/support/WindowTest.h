#pragma once
// Set-up shared by the Qt tests. DUOVEX_QTEST_MAIN(TestClass) stands for QTEST_MAIN: it enters the
// class under its file's name (tst_NAME) in the window test program, whose main (support/qt/
// Main.cpp) makes the window library's registrations once, as the library's entry does, before
// the first test; ResetWindowTestState() puts the process state back as at program start and
// keeps them.
#include <QApplication>
#include <QTest>

#include "app/ProcessState.h"
#include "ui/WindowBindings.h"

namespace duovex {

inline void ResetWindowTestState() {
  ResetProcessState();
  RegisterWindowBindings();
}

namespace test {

// Runs one test class with the program's arguments, after the application is made.
using TWindowTestRun = int (*)(int argc, char** argv);
// Enters run under the name of sourceFile without its folder and extension; answers true.
bool RegisterWindowTest(const char* sourceFile, TWindowTestRun run);

}  // namespace test
}  // namespace duovex

#define DUOVEX_QTEST_MAIN(TestObject)                            \
  namespace {                                                    \
  int RunWindowTest(int argc, char** argv) {                     \
    TestObject tc;                                               \
    QTEST_SET_MAIN_SOURCE_PATH                                   \
    return QTest::qExec(&tc, argc, argv);                        \
  }                                                              \
  [[maybe_unused]] const bool WindowTestEntered =                \
      duovex::test::RegisterWindowTest(__FILE__, RunWindowTest); \
  }
