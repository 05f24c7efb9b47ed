// The main of the window test program. Every tests/**/tst_NAME.cpp enters its test class under
// NAME (DUOVEX_QTEST_MAIN); the program runs the class it is started as, through the link tst_NAME
// beside it, or as "duovex_window_tests tst_NAME [Qt Test options]". Each class still runs in a
// process of its own.
#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

#include "support/WindowTest.h"

namespace duovex::test {
namespace {

std::map<std::string, TWindowTestRun>& WindowTests() {
  static std::map<std::string, TWindowTestRun> tests;
  return tests;
}

std::string BaseName(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  return name.substr(0, name.find('.'));
}

}  // namespace

bool RegisterWindowTest(const char* sourceFile, TWindowTestRun run) {
  WindowTests()[BaseName(sourceFile)] = run;
  return true;
}

}  // namespace duovex::test

int main(int argc, char* argv[]) {
  const auto& tests = duovex::test::WindowTests();
  auto test = tests.find(duovex::test::BaseName(argv[0]));
  if (test == tests.end() && argc > 1 && (test = tests.find(argv[1])) != tests.end()) {
    argv[1] = argv[0];  // the class's name is not a Qt Test option
    ++argv;
    --argc;
  }
  if (test == tests.end()) {
    std::fprintf(stderr, "usage: %s TEST [Qt Test options]; the tests:\n", argv[0]);
    for (const auto& entry : tests) std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
  }
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  duovex::RegisterWindowBindings();
  return test->second(argc, argv);
}
