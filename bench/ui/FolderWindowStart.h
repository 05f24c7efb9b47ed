#pragma once
// The start the folder window benchmarks share: the Qt platform bound and the program started as
// for "duovex LEFT RIGHT" on the two folders the command line names.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/StartUp.h"
#include "platform/qt/QtPlatform.h"

namespace duovex::bench {

class TFolderWindowStart {
 public:
  TFolderWindowStart(int& argc, char** argv) : App((CheckUsage(argc, argv), argc), argv) {
    InstallQtPlatform();
    StartProgram({});
    StartMode = StartTwoFolders;
    FirstArgument = argv[1];
    SecondArgument = argv[2];
  }

 private:
  static void CheckUsage(int argc, char** argv) {
    if (argc >= 3) return;
    std::fprintf(stderr, "usage: %s LEFT RIGHT\n", argv[0]);
    std::exit(2);
  }
  QApplication App;
};

}  // namespace duovex::bench
