#include "ui/WindowLibrary.h"

#include "app/WindowLibrary.h"

#include <QApplication>
#include <QMessageBox>

#include "app/FileStamp.h"
#include "app/StartUp.h"
#include "content/Crc32.h"
#include "content/ui/CompareFilesOnly.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Translators.h"
#include "tools/InvokePlugin.h"
#include "tools/OpenPair.h"
#include "ui/WindowBindings.h"
#include "ui/common/EventGuard.h"
#include "ui/common/ProgramIcon.h"
#include "ui/help/Help.h"
#include "ui/main/MainForm.h"

namespace duovex {

namespace {

// Every event is delivered under the guard against memory running out.
class TGuardedApplication : public QApplication {
 public:
  TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override {
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
  }
};

}  // namespace

int RunStartWindow(const TProgramArguments& arguments) {
  const bool straight = arguments.View || !arguments.Output.empty();
  std::string output;
  if (straight) {
    // --view takes two folders too (git difftool --dir-diff): they open in the folder window.
    const bool folders = arguments.View && StartMode == StartTwoFolders;
    if (!folders && (StartMode != StartTwoFiles || SecondArgument.empty())) {
      MessageDlg(std::string(arguments.View ? "--view" : "--output") +
                     " needs two files: " + JoinCommandLine(arguments.Words),
                 mkError, mbOK);
      return 2;
    }
    ConfirmFileView = false;
    if (!arguments.Output.empty()) {
      output = MakeAbsolute(arguments.Output, CurrentFolder());
      ViewerStartOptions.Add("mergeoutput=" + output);
    }
  }
  const TFileStamp before = FileStampOf(output);
  int status = 0;
  if (straight && StartMode == StartTwoFiles) {
    // The viewer alone: no two-file window is mapped before it.
    OpenPair(FirstArgument, SecondArgument);
  } else if (StartMode == StartTwoFiles) {
    TCompareFilesOnly window(FirstArgument, SecondArgument);
    window.show();
    status = QApplication::exec();
  } else {
    TMainForm window;
    window.show();
    status = QApplication::exec();
  }
  if (output.empty()) return status;
  return FileStampOf(output) == before ? 1 : 0;
}

}  // namespace duovex

extern "C" int DuovexRunWindows(int argc, char** argv, const duovex::TProgramArguments* arguments) {
  duovex::TGuardedApplication app(argc, argv);
  // The class of every window (WM_CLASS under X11, the app id under Wayland) is "duovex", the
  // name of the desktop entry, which is how the desktop finds its icon and groups the windows.
  QApplication::setApplicationName("duovex");
  QGuiApplication::setDesktopFileName("duovex");
  QApplication::setWindowIcon(duovex::ProgramIcon());
  // The catalogues of the user's language (LC_ALL, LC_MESSAGES, LANG); English without one.
  duovex::InstallTranslators(QLocale::system());
  duovex::RegisterWindowBindings();
  duovex::InstallQtPlatform();
  duovex::InstallHelp();
  int status = 2;
  try {
    duovex::StartProgram(arguments->Words);
    status = duovex::RunStartWindow(*arguments);
  } catch (const duovex::EDuovexError& e) {
    duovex::MessageDlg(e.what(), duovex::mkError, duovex::mbOK);
  } catch (const std::bad_alloc&) {
    duovex::TellOutOfMemory();
  }
  duovex::UninstallHelp();
  duovex::UninstallQtPlatform();
  duovex::UninstallTranslators();
  return status;
}
