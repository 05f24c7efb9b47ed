// Drives the folder window's copy and synchronize through the engine's own entry points, with no
// window: the comparison of two folders, then one of
//   copy LEFT RIGHT NAME  the row NAME (a folder of LEFT, missing on the right) copied to RIGHT,
//                         as selecting it and choosing Copy does (like `cp -a LEFT/NAME RIGHT/`)
//   sync LEFT RIGHT       the whole tree compared and expanded, then Synchronize from the left
//                         (like `rsync -a LEFT/ RIGHT/`)
// Every question is answered yes. Exit status 0 when the operation ran, 2 when it failed or
// asked anything else than its copy question.
// Usage: bench_copy_sync copy|sync LEFT RIGHT [NAME]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "fileops/CopyFiles.h"
#include "fileops/Synchronize.h"
#include "folders/DisplayList.h"
#include "folders/TreeCompare.h"
#include "platform/FreedMemory.h"
#include "platform/MessageService.h"
#include "platform/Prompter.h"

using namespace duovex;

namespace {

// Answers every question yes (to all where it may) and counts what it was told.
class TYesPrompter : public TPrompter {
 public:
  using TPrompter::Ask;
  int Ask(TMessage& message) override {
    ++Asked;
    if (message.Buttons & mbYesToAll) return mrYesToAll;
    if (message.Buttons & mbYes) return mrYes;
    if (message.Buttons & mbOK) return mrOk;
    return DefaultAnswer(message.Buttons);
  }
  int Asked = 0;
};

TEntryCompare* ShownRow(const TDisplayList& list, const std::string& name) {
  for (const TDisplayItem& item : list.Items) {
    const TEntryCompare& row = *item.Row;
    if (row.Left && row.Left->Name == name && !row.Parent->Parent) return item.Row;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const bool copy = argc == 5 && std::strcmp(argv[1], "copy") == 0;
  const bool sync = argc == 4 && std::strcmp(argv[1], "sync") == 0;
  if (!copy && !sync) {
    std::fprintf(stderr, "usage: bench_copy_sync copy LEFT RIGHT NAME | sync LEFT RIGHT\n");
    return 2;
  }
  KeepFreedMemory();
  StartProgram({});
  CurrentSession.ResetToUntitled();
  CurrentSession.LeftBaseFolder = argv[2];
  CurrentSession.RightBaseFolder = argv[3];
  TTreeCompare& tree = ComparisonTree;
  TDisplayList list;
  tree.AttachList(&list);
  tree.SetBaseFolders(argv[2], argv[3]);
  list.Clear();
  tree.ExpandRow(*tree.Root);

  TYesPrompter prompter;
  TCopyOptions options;
  options.ConfirmCopy = false;
  options.ConfirmCreate = false;
  options.ConfirmReadonly = false;
  options.Prompter = &prompter;
  bool done = false;
  if (copy) {
    TEntryCompare* row = ShownRow(list, argv[4]);
    if (!row) {
      std::fprintf(stderr, "no row %s\n", argv[4]);
      return 2;
    }
    list.SelectAll(false);
    list.SetSelected(row->DisplayIndex, true);
    done = CopySelection(list, sdLeft, options);
  } else {
    tree.ExpandBelow(nullptr);
    done = SynchronizeSides(list, sdLeft, options);
  }
  // Synchronize asks its copy question; anything more is a failure told.
  const int expected = sync ? 1 : 0;
  if (!done || prompter.Asked > expected) {
    std::fprintf(stderr, "the %s did not run cleanly (%d messages)\n", argv[1], prompter.Asked);
    std::_Exit(2);
  }
  std::fflush(stdout);
  std::_Exit(0);
}
