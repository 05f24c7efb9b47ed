#include "app/WindowLibrary.h"

#include <QApplication>
#include <QMessageBox>

#include "app/StartUp.h"
#include "content/Crc32.h"
#include "content/ui/CompareFilesOnly.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtText.h"
#include "ui/WindowBindings.h"
#include "ui/common/ProgramIcon.h"
#include "ui/help/Help.h"
#include "ui/main/MainForm.h"

namespace {

int RunMainWindow() {
  using namespace duovex;
  if (StartMode == StartTwoFiles) {
    TCompareFilesOnly window(FirstArgument, SecondArgument);
    window.show();
    return QApplication::exec();
  }
  TMainForm window;
  window.show();
  return QApplication::exec();
}

}  // namespace

extern "C" int DuovexRunWindows(int argc, char** argv, const char* commandLine) {
  QApplication app(argc, argv);
  // The class of every window (WM_CLASS under X11, the app id under Wayland) is "duovex", the
  // name of the desktop entry, which is how the desktop finds its icon and groups the windows.
  QApplication::setApplicationName("duovex");
  QGuiApplication::setDesktopFileName("duovex");
  QApplication::setWindowIcon(duovex::ProgramIcon());
  duovex::RegisterWindowBindings();
  duovex::InstallQtPlatform();
  duovex::InstallHelp();
  int status = 2;
  try {
    duovex::StartProgram(commandLine ? commandLine : "");
    status = RunMainWindow();
  } catch (const duovex::EDuovexError& e) {
    duovex::MessageDlg(e.what(), duovex::mkError, duovex::mbOK);
  }
  duovex::UninstallHelp();
  duovex::UninstallQtPlatform();
  return status;
}
