// FIFOs, sockets and devices are never opened: a writer blocked on a FIFO stays blocked through a
// copy, a refresh and a content comparison, and a folder copy passes such entries over.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "FileOpsTestSupport.h"
#include "content/ContentFile.h"
#include "fileops/CopyFiles.h"
#include "platform/ExpandingCopy.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

// A child process blocked in opening the FIFO for writing until a reader opens it.
class BlockedWriter {
 public:
  explicit BlockedWriter(const std::string& fifo) {
    Pid = fork();
    if (Pid == 0) {
      int fd = open(fifo.c_str(), O_WRONLY);
      if (fd >= 0) (void)!write(fd, "x", 1);
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~BlockedWriter() {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
  // Whether the writer is still waiting in its open (no reader ever came).
  bool StillBlocked() const {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return waitpid(Pid, nullptr, WNOHANG) == 0;
  }

 private:
  pid_t Pid;
};

TEST_F(FileOpsTest, AFifoIsNeverOpenedAndAFolderCopyPassesItOver) {
  ComparisonTree.ShowHidden = true;
  Left.Add({"dir/a", "a"});
  Left.Add({"dir/z", "z"});
  ASSERT_EQ(mkfifo(Left.Path("dir/fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(Left.Path("top").c_str(), 0644), 0);
  BlockedWriter inFolder(Left.Path("dir/fifo")), atTop(Left.Path("top"));
  Start();
  Select({"dir", "top"});
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Right.Read("dir/a"), "a");
  EXPECT_EQ(Right.Read("dir/z"), "z");  // the batch went on after the FIFO
  EXPECT_FALSE(Right.Exists("dir/fifo") || Right.Exists("top"));
  EXPECT_EQ(Texts(), V{"2 files not copied:\r" + Left.Path("dir/fifo") + " (a special file)\r" +
                       Left.Path("top") + " (a special file)"});

  // The other readers: the copy itself, a refresh of the entry, the content comparison.
  EXPECT_EQ(ExpandingCopy(Left.Path("top"), Right.Path("x")).Error, ENXIO);
  RowNamed("top")->Left->RefreshEntry();
  TContentFile content;
  EXPECT_FALSE(content.Open(Left.Path("top")));
  EXPECT_TRUE(inFolder.StillBlocked());
  EXPECT_TRUE(atTop.StillBlocked());
}

}  // namespace
}  // namespace duovex::test
