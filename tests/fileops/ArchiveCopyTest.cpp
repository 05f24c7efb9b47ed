// A folder copy against an archiving copy of the same tree: every kind of entry a Linux tree
// holds arrives with its mode, owner, times, link text, shared inodes, holes and extended
// attributes, hidden entries included whatever the display shows.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <tuple>

#include "FileOpsTestSupport.h"
#include "fileops/CopyFiles.h"
#include "platform/ExpandingCopy.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

const std::time_t Older = LocalTime(2020, 1, 1, 10, 0, 0);

void SetTime(const std::string& path, std::time_t when, long nanoseconds) {
  struct timespec times[2] = {{when, nanoseconds}, {when, nanoseconds}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// A POSIX ACL as the kernel stores it: the owner rw, user nobody r, the group r, mask r.
std::string AccessAcl() {
  struct Entry {
    uint16_t Tag, Perm;
    uint32_t Id;
  } entries[] = {{0x01, 6, ~0u}, {0x02, 4, 65534}, {0x04, 4, ~0u}, {0x10, 4, ~0u}, {0x20, 0, ~0u}};
  std::string acl(4, '\0');
  const uint32_t version = 2;
  memcpy(acl.data(), &version, 4);
  acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return acl;
}

std::map<std::string, std::string> ExtendedAttributes(const std::string& path) {
  std::map<std::string, std::string> found;
  char names[4096];
  const ssize_t n = llistxattr(path.c_str(), names, sizeof names);
  for (ssize_t at = 0; n > 0 && at < n;) {
    const std::string name(names + at);
    at += static_cast<ssize_t>(name.size()) + 1;
    char value[4096];
    const ssize_t size = lgetxattr(path.c_str(), name.c_str(), value, sizeof value);
    found[name] = size < 0 ? "?" : std::string(value, static_cast<size_t>(size));
  }
  return found;
}

std::string LinkText(const std::string& path) {
  char buffer[4096];
  const ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
  return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

// Everything below root that a comparison of two copies looks at, one line per entry, with the
// first name of a file that has several (so that shared inodes compare by their names).
V Describe(const std::string& root) {
  std::map<std::string, struct stat> entries;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    struct stat st;
    lstat(it->path().c_str(), &st);
    entries[it->path().lexically_relative(root)] = st;
  }
  std::map<ino_t, std::string> firstName;
  for (const auto& [name, st] : entries) firstName.emplace(st.st_ino, name);
  V lines;
  for (const auto& [name, st] : entries) {
    const std::string path = root + "/" + name;
    std::string line = name + " mode " + std::to_string(st.st_mode) + " owner " +
                       std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " mtime " +
                       std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    if (S_ISLNK(st.st_mode)) line += " -> " + LinkText(path);
    if (S_ISREG(st.st_mode)) {
      line += " size " + std::to_string(st.st_size) + " blocks " + std::to_string(st.st_blocks) +
              " links " + std::to_string(st.st_nlink) + " shares " + firstName[st.st_ino];
      std::ifstream in(path, std::ios::binary);
      line += " bytes " + std::to_string(std::hash<std::string>()(
                              std::string(std::istreambuf_iterator<char>(in), {})));
    }
    for (const auto& [key, value] : ExtendedAttributes(path))
      line += " xattr " + key + "=" + std::to_string(std::hash<std::string>()(value));
    lines.push_back(line);
  }
  return lines;
}

// The tree of every kind: run as root, its files belong to nobody, as a downloaded tree's would.
struct Fixture {
  explicit Fixture(TempTree& tree, TempTree& outside) : Root(tree.Path("proj")) {
    tree.Add({"proj/main.c", "int main() {}\n"});
    tree.Add({"proj/tool.sh", "#!/bin/sh\n"});
    tree.Add({"proj/key.pem", "secret"});
    tree.Add({"proj/ro.txt", "read only"});
    tree.Add({"proj/private/inner.txt", "inner"});
    tree.Add({"proj/sub/deep/leaf", "leaf"});
    tree.Add({"proj/.env", "TOKEN=1"});
    tree.Add({"proj/.git/config", "[core]"});
    tree.Add({"proj/pair-a", "shared"});
    // Large enough to be written on the copy's second thread, in folders whose times and modes
    // must follow them.
    tree.Add({"proj/private/large.bin", std::string(300 * 1024, 'p')});
    tree.Add({"proj/sub/deep/large.bin", std::string(200 * 1024, 'd')});
    tree.Add({"proj/open.txt", "everyone writes"});  // bits the umask takes from a new file
    tree.Add({"proj/setid", "#!/bin/sh\n"});         // set-id bits a new owner would clear
    outside.Add({"secret", "outside the tree"});
    chmod(tree.Path("proj/tool.sh").c_str(), 0755);
    chmod(tree.Path("proj/key.pem").c_str(), 0600);
    chmod(tree.Path("proj/ro.txt").c_str(), 0444);
    chmod(tree.Path("proj/open.txt").c_str(), 0666);
    chmod(tree.Path("proj/private").c_str(), 0700);
    chmod(tree.Path("proj/sub").c_str(), 0750);
    link(tree.Path("proj/pair-a").c_str(), tree.Path("proj/sub/pair-b").c_str());
    symlink("main.c", tree.Path("proj/to-file").c_str());
    symlink("sub", tree.Path("proj/to-folder").c_str());
    symlink("../missing", tree.Path("proj/current").c_str());
    symlink(outside.Path("secret").c_str(), tree.Path("proj/notes").c_str());
    // A sparse file: data at both ends of 40 MB, holes between.
    const int fd = open(tree.Path("proj/sparse.img").c_str(), O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(pwrite(fd, "head", 4, 0), 4);
    EXPECT_EQ(pwrite(fd, "tail", 4, 40 << 20), 4);
    close(fd);
    Xattrs = setxattr(tree.Path("proj/main.c").c_str(), "user.origin", "left", 4, 0) == 0;
    const std::string acl = AccessAcl();
    Acls = setxattr(tree.Path("proj/key.pem").c_str(), "system.posix_acl_access", acl.data(),
                    acl.size(), 0) == 0;
    if (geteuid() == 0)
      for (const char* name :
           {"proj/main.c", "proj/private", "proj/notes", "proj/pair-a", "proj/setid"})
        lchown(tree.Path(name).c_str(), 65534, 65534);
    chmod(tree.Path("proj/setid").c_str(), 06755);
    long ns = 123456789;
    for (const char* name : {"proj/main.c", "proj/key.pem", "proj/to-file", "proj/sparse.img",
                             "proj/private/inner.txt", "proj/private", "proj/sub/deep", "proj/sub",
                             "proj/.git", "proj"})
      SetTime(tree.Path(name), Older, ns += 1000);
  }
  std::string Root;
  bool Xattrs = false, Acls = false;
};

TEST_F(FileOpsTest, AFolderCopyEqualsAnArchivingCopy) {
  TempTree reference, outside;
  Fixture fixture(Left, outside);
  if (!fixture.Xattrs) std::cerr << "no user extended attributes here: not compared\n";
  if (!fixture.Acls) std::cerr << "no ACLs here: not compared\n";
  ASSERT_EQ(mkfifo(Left.Path("proj/pipe").c_str(), 0644), 0);
  ASSERT_EQ(std::system(("cp -a '" + fixture.Root + "' '" + reference.Root() + "/'").c_str()), 0);
  // The FIFO is the one entry a copy passes over; its folder keeps the source's times.
  unlink(reference.Path("proj/pipe").c_str());
  struct stat source;
  ASSERT_EQ(stat(fixture.Root.c_str(), &source), 0);
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, reference.Path("proj").c_str(), times, 0), 0);
  ASSERT_FALSE(ComparisonTree.ShowHidden);
  Start();
  Select({"proj"});
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Texts(), V{"1 file not copied:\r" + Left.Path("proj/pipe") + " (a special file)"});
  EXPECT_EQ(Describe(Right.Root()), Describe(reference.Root()));
  struct stat sparse;
  ASSERT_EQ(stat(Right.Path("proj/sparse.img").c_str(), &sparse), 0);
  EXPECT_LT(sparse.st_blocks, 1024);  // the holes stayed holes
  EXPECT_EQ(outside.Read("secret"), "outside the tree");
}

TEST_F(FileOpsTest, ASourceSwappedForALinkAfterTheListingIsNotCopied) {
  // The rows are listed, then their entries change into links to places outside the tree: none
  // is followed, each is named, and the rest of the batch is copied.
  TempTree outside;
  outside.Add({"etc/shadow", "root:x"});
  outside.Add({"doc/README", "outside"});
  Left.Add({"key.txt", "mine"});
  Left.Add({"docs/a", "a"});
  Left.Add({"tree/inner/f", "f"});
  Left.Add({"z.txt", "z"});
  Start();
  Expand("tree");
  Expand("inner");
  Select({"key.txt", "docs", "f", "z.txt"});
  const auto swap = [&](const std::string& name, const std::string& to) {
    std::filesystem::remove_all(Left.Path(name));
    ASSERT_EQ(symlink(to.c_str(), Left.Path(name).c_str()), 0);
  };
  swap("key.txt", outside.Path("etc/shadow"));
  swap("docs", outside.Path("doc"));
  swap("tree/inner", outside.Path("doc"));
  Options.ConfirmCreate = false;
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  ASSERT_EQ(Texts().size(), 1u);
  const std::string text = Texts()[0];
  EXPECT_EQ(text.rfind("3 files not copied:", 0), 0u) << text;
  for (const char* name : {"key.txt", "docs", "tree/inner/f"})
    EXPECT_NE(text.find(Left.Path(name) + " (changed since it was listed)"), std::string::npos)
        << text;
  EXPECT_EQ(Right.Read("z.txt"), "z");
  for (const char* name : {"key.txt", "docs", "docs/README", "tree/inner/README", "tree/inner/f"})
    EXPECT_FALSE(Right.Exists(name)) << name;
}

TEST_F(FileOpsTest, ATargetThatRefusesExtendedAttributesIsNamedOnce) {
  // ramfs takes no user attributes: the files are copied all the same, and one message says so.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a ramfs";
  TempTree holder;
  holder.Add({"right/", ""});
  ASSERT_EQ(mount("ramfs", holder.Path("right").c_str(), "ramfs", 0, nullptr), 0);
  Left.Add({"dir/a", "a"});
  Left.Add({"dir/b", "b"});
  bool taken = true;
  for (const char* name : {"dir/a", "dir/b"})
    taken = taken && setxattr(Left.Path(name).c_str(), "user.tag", "x", 1, 0) == 0;
  if (taken) {
    ComparisonTree.SetBaseFolders(Left.Root(), holder.Path("right"));
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    Select({"dir"});
    EXPECT_TRUE(CopySelection(List, sdLeft, Options));
    EXPECT_EQ(Texts(), V{"Extended attributes were not kept: " + holder.Path("right/dir/a") +
                         " does not take them (Operation not supported)"});
    EXPECT_EQ(holder.Read("right/dir/b"), "b");
  }
  umount2(holder.Path("right").c_str(), MNT_DETACH);
  if (!taken) GTEST_SKIP() << "no user extended attributes on the source's file system";
}

TEST_F(FileOpsTest, FoldersMadeAboveACopiedRowTakeTheirSourcesModeAndTimes) {
  Left.Add({"private/inner/f", "f"});
  chmod(Left.Path("private").c_str(), 0700);
  chmod(Left.Path("private/inner").c_str(), 0750);
  SetTime(Left.Path("private/inner"), Older, 5);
  SetTime(Left.Path("private"), Older, 7);
  Start();
  Expand("private");
  Expand("inner");
  Select({"f"});
  Options.ConfirmCreate = false;
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Right.Read("private/inner/f"), "f");
  for (const auto& [name, mode, ns] :
       {std::tuple{"private", 0700, 7}, std::tuple{"private/inner", 0750, 5}}) {
    struct stat st;
    ASSERT_EQ(stat(Right.Path(name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 07777, mode_t(mode)) << name;
    EXPECT_EQ(st.st_mtim.tv_sec, Older) << name;
    EXPECT_EQ(st.st_mtim.tv_nsec, ns) << name;
  }
}

TEST_F(FileOpsTest, AFolderCopyWithBackupsKeepsEachReplacedEntryAsItWas) {
  Left.Add({"dir/main.c", "new"});
  Left.Add({"dir/current", "now a file"});
  Right.Add({"dir/main.c", "old", Older});
  ASSERT_EQ(chmod(Right.Path("dir/main.c").c_str(), 0600), 0);
  ASSERT_EQ(symlink("elsewhere", Right.Path("dir/current").c_str()), 0);
  SetTime(Right.Path("dir/current"), Older, 0);  // older than its source: no question
  Start();
  Select({"dir"});
  Options.MakeBackups = true;
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_TRUE(Script.Asked.empty());
  EXPECT_EQ(Right.Read("dir/main.c"), "new");
  EXPECT_EQ(Right.Read("dir/main.~c"), "old");
  struct stat st;
  ASSERT_EQ(lstat(Right.Path("dir/main.~c").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, mode_t(0600));
  EXPECT_EQ(LinkText(Right.Path("dir/current~")), "elsewhere");
  EXPECT_EQ(Right.Read("dir/current"), "now a file");
}

TEST_F(FileOpsTest, KilledMidwayLeavesNoNewFileAndTheOldTarget) {
  // The child copies a file and is killed while the copy is under way.
  TempTree tree({{"src", std::string(6 << 20, 'x')}, {"dst/big.bin", "old target"}});
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    ExpandingCopy(tree.Path("src"), tree.Path("dst/big.bin"), [&] {
      (void)!write(ready[1], "x", 1);
      pause();
      return true;
    });
    _exit(0);
  }
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  V names;
  for (const auto& e : std::filesystem::directory_iterator(tree.Path("dst")))
    names.push_back(e.path().filename());
  EXPECT_EQ(names, V{"big.bin"});
  EXPECT_EQ(tree.Read("dst/big.bin"), "old target");
}

}  // namespace
}  // namespace duovex::test
