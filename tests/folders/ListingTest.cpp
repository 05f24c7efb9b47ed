// Folder listing: masks, name order, attributes of odd entries, and the mask passes of ReadFolder.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "folders/Directory.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/FolderTestSupport.h"
#include "platform/FolderListing.h"

namespace duovex::test {
namespace {

TEST(MaskMatches, Table) {
  struct Case {
    const char* Mask;
    const char* Name;
    bool Matches;
  } cases[] = {
      {"*.*", "README", true},  // every name, with or without a dot
      {"*.*", ".hidden", true},
      {"*.PAS", "unit.pas", true},  // case is ignored
      {"*.pas", "unit.pas.bak", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"*a*b", "xxaxxb", true},
      {"*a*b", "xxaxxbc", false},
      {"*", "", true},
      {"x*", "X", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MaskMatches(c.Mask, c.Name), c.Matches) << c.Mask << " " << c.Name;
}

TEST(CompareNames, FoldsAsciiAndBreaksTiesByBytes) {
  EXPECT_LT(CompareNames("A.TXT", "a.txt"), 0);
  EXPECT_LT(CompareNames("a_b", "aB"), 0);      // '_' (0x5F) sorts before 'b' once B is folded
  EXPECT_LT(CompareNames("z", "\xc3\xa9"), 0);  // UTF-8 sorts by code point
}

// Every pair of a set of names against the order written out plainly: A-Z folded bytes as
// unsigned, the shorter first, then the plain bytes. The names straddle the eight-byte steps in
// which the common prefix is skipped.
TEST(CompareNames, AgreesWithTheFoldedThenPlainOrder) {
  const std::vector<std::string> names = {
      "",
      "a",
      "A",
      "abcdefg",
      "abcdefgh",
      "ABCDEFGH",
      "abcdefgH",
      "abcdefgh0",
      "abcdefgh_",
      "abcdefghI",
      "abcdefghi",
      "abcdefgh\xe9",
      "abcdefgi",
      "abcdefghijklmnop",
      "abcdefghijklmnoP",
      "abcdefghijklmnopq",
      "Z",
      "\xc3\xa9",
      "\xff",
      "file001.txt",
      "file001.TXT",
      "FILE001.txt",
      "file0010.txt",
  };
  const auto reference = [](const std::string& a, const std::string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      const auto x = static_cast<unsigned char>(AsciiLowerChar(a[i]));
      const auto y = static_cast<unsigned char>(AsciiLowerChar(b[i]));
      if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int plain = a.compare(b);
    return plain < 0 ? -1 : (plain > 0 ? 1 : 0);
  };
  for (const std::string& a : names)
    for (const std::string& b : names)
      EXPECT_EQ(CompareNames(a, b), reference(a, b)) << "'" << a << "' '" << b << "'";
}

TEST(PackedTimeOf, Boundaries) {
  EXPECT_EQ(PackedTimeOf(LocalTime(1975, 6, 1, 12, 0, 0)), 0x00210001);
  EXPECT_EQ(static_cast<uint32_t>(PackedTimeOf(LocalTime(2110, 1, 1, 0, 0, 0))), 0xFF9FBF7Du);
  EXPECT_EQ(FileTimeText(PackedTimeOf(LocalTime(2026, 12, 21, 23, 40, 1))), "12/21/26 11:40:00 pm");
}

TEST(ListFolder, OddEntries) {
  TempTree t({{"file", "abc"}, {"dir/"}, {".hidden", "x"}, {"ro", "x", 0, true}});
  ASSERT_EQ(mkfifo(t.Path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("dir", t.Path("link-to-dir").c_str()), 0);
  ASSERT_EQ(symlink("missing", t.Path("broken").c_str()), 0);
  ASSERT_EQ(symlink(".", t.Path("self").c_str()), 0);
  t.Write("name\nwith\ttab\xff", "z");
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string sockPath = t.Path("sock");
  bool haveSocket = sockPath.size() < sizeof addr.sun_path;
  if (haveSocket) {
    std::copy(sockPath.begin(), sockPath.end(), addr.sun_path);
    haveSocket = bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }

  std::vector<TListedItem> items;
  ASSERT_TRUE(ListFolder(t.Root(), items));
  auto find = [&](const std::string& name) -> const TListedItem* {
    for (const auto& item : items)
      if (item.Name == name) return &item;
    return nullptr;
  };
  struct Expect {
    const char* Name;
    uint32_t Attributes;
    bool Link;
  } expected[] = {
      {"file", 0x20, false},  {"dir", 0x10, false},  {".hidden", 0x22, false},
      {"ro", 0x21, false},    {"fifo", 0x04, false}, {"link-to-dir", 0x10, true},
      {"broken", 0x20, true}, {"self", 0x10, true},  {"name\nwith\ttab\xff", 0x20, false},
  };
  for (const Expect& e : expected) {
    const TListedItem* item = find(e.Name);
    ASSERT_NE(item, nullptr) << e.Name;
    EXPECT_EQ(item->Attributes, e.Attributes) << e.Name;
    EXPECT_EQ(item->Link, e.Link) << e.Name;
  }
  EXPECT_EQ(find("file")->Size, 3);
  if (haveSocket) {
    EXPECT_EQ(find("sock")->Attributes, 0x04u);
  }
  close(sock);
  EXPECT_FALSE(ListFolder(t.Path("missing"), items));
}

// A folder large enough that its status calls are shared with the helper thread lists every
// entry as reading each alone does, and appends to what the list held; listers on two threads at
// once each get their own folder whole.
TEST(ListFolder, LargeFoldersListWholeAndAlikeFromTwoThreads) {
  TempTree a, b;
  for (int i = 0; i < 300; ++i) {
    a.Write("file" + std::to_string(i), std::string(static_cast<size_t>(i), 'x'));
    b.Write("other" + std::to_string(i), std::string(static_cast<size_t>(i % 7), 'y'));
  }
  a.Write("dir/inside", "");
  ASSERT_EQ(mkfifo(a.Path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("file12", a.Path("link").c_str()), 0);
  ASSERT_EQ(symlink("missing", a.Path("broken").c_str()), 0);

  const auto check = [](const std::string& root, const std::vector<TListedItem>& items, size_t from,
                        size_t count) {
    ASSERT_EQ(items.size(), from + count) << root;
    for (size_t i = from; i < items.size(); ++i) {
      TListedItem alone;
      ASSERT_TRUE(ReadItem(root + "/" + items[i].Name, alone)) << items[i].Name;
      EXPECT_EQ(items[i].Name, alone.Name);
      EXPECT_EQ(items[i].Attributes, alone.Attributes) << items[i].Name;
      EXPECT_EQ(items[i].Size, alone.Size) << items[i].Name;
      EXPECT_EQ(items[i].Time, alone.Time) << items[i].Name;
      EXPECT_EQ(items[i].Link, alone.Link) << items[i].Name;
    }
  };
  std::vector<TListedItem> items(1);
  items[0].Name = "held before";
  ASSERT_TRUE(ListFolder(a.Root(), items));
  EXPECT_EQ(items[0].Name, "held before");
  check(a.Root(), items, 1, 304);

  // Counts only: gtest's checks are not made from the second thread.
  const auto listMany = [](const std::string& root, size_t count, int& wrong) {
    for (int round = 0; round < 40; ++round) {
      std::vector<TListedItem> listed;
      if (!ListFolder(root, listed) || listed.size() != count) ++wrong;
    }
  };
  int wrongA = 0, wrongB = 0;
  std::thread other([&] { listMany(b.Root(), 300, wrongB); });
  listMany(a.Root(), 304, wrongA);
  other.join();
  EXPECT_EQ(wrongA, 0);
  EXPECT_EQ(wrongB, 0);
}

class ReadFolderTest : public FolderTest {
 protected:
  // The names the left base folder lists under the masks, in children order.
  std::vector<std::string> Listed(const std::vector<std::string>& masks) {
    ComparisonTree.FileMasks.Clear();
    for (const auto& m : masks) ComparisonTree.FileMasks.Add(m);
    ComparisonTree.SetBaseFolders(Left.Root(), Right.Root());
    TFolder& base = ComparisonTree.LeftBase();
    LoadChildren(base, false);
    std::vector<std::string> names;
    for (const auto& child : base.Children) names.push_back(child->Name);
    return names;
  }
};

TEST_F(ReadFolderTest, MaskPasses) {
  for (const char* f : {"a.pas", "b.bak", "c.txt", "README", "MAKEFILE", "sub/", ".h.pas"})
    Left.Add({f});
  using V = std::vector<std::string>;
  EXPECT_EQ(Listed({"*.pas", "-*.bak"}), (V{"sub", "a.pas"}));
  EXPECT_EQ(Listed({"-*.tmp"}), (V{"sub"}));  // no positive pass and no default pass
  EXPECT_EQ(Listed({"*."}), (V{"sub", "MAKEFILE", "README"}));
  EXPECT_EQ(Listed({"*.*", "*.txt"}), (V{"sub", "a.pas", "b.bak", "c.txt", "MAKEFILE", "README"}));
  EXPECT_EQ(Listed({"*.*", "-*.", "-*.bak"}), (V{"sub", "a.pas", "c.txt"}));
  ComparisonTree.ShowFolders = false;
  EXPECT_EQ(Listed({"*.*"}), (V{"a.pas", "b.bak", "c.txt", "MAKEFILE", "README"}));
  ComparisonTree.ShowHidden = true;
  EXPECT_EQ(Listed({"*.pas"}), (V{".h.pas", "a.pas"}));
}

// Filters ending with "/" name folders, at every depth, with the wildcards of file masks; the
// file masks still decide the files, and folder masks alone leave every file in.
TEST_F(ReadFolderTest, FolderMasksAtAnyDepth) {
  for (TempTree* side : {&Left, &Right})
    for (const char* f :
         {"node_modules/x.js", "build/a.o", "build-debug/b.o", "src/main.cpp", "src/build.txt",
          "src/node_modules/y.js", "src/build/c.o", "src/lib/build2/d.cpp", "notes.bak", "top.cpp"})
      side->Add({f});
  using V = std::vector<std::string>;
  struct Case {
    V Masks;
    V Rows;
  } cases[] = {
      {{"*.*", "-node_modules/", "-build*/", "-*.bak"},
       {"src", "  lib", "  build.txt", "  main.cpp", "top.cpp"}},
      {{"-NODE_MODULES/"},  // case is ignored, and every file is in
       {"build", "  a.o", "build-debug", "  b.o", "src", "  build", "    c.o", "  lib",
        "    build2", "      d.cpp", "  build.txt", "  main.cpp", "notes.bak", "top.cpp"}},
      {{"*.cpp", "src/", "lib/"}, {"src", "  lib", "  main.cpp", "top.cpp"}},  // only those named
      {{"*.cpp", "*/", "-build?/", "-node_modules/"},
       {"build", "build-debug", "src", "  build", "  lib", "  main.cpp", "top.cpp"}},
  };
  for (const Case& c : cases) {
    ComparisonTree.FileMasks.Clear();
    for (const auto& m : c.Masks) ComparisonTree.FileMasks.Add(m);
    Start();
    ASSERT_TRUE(ComparisonTree.ExpandBelow(nullptr));
    EXPECT_EQ(Shown(), c.Rows) << c.Masks[0] << " " << c.Masks[1];
    ExpectListConsistent();
  }
}

TEST_F(ReadFolderTest, KeepFoldersReloadKeepsRemovedSubfolder) {
  Left.Add({"gone/"});
  Left.Add({"a.txt"});
  Listed({"*.*"});
  TFolder& base = ComparisonTree.LeftBase();
  TEntry* gone = base.Children[0].get();
  rmdir(Left.Path("gone").c_str());
  Left.Add({"new/"});
  Left.Add({"b.txt"});
  LoadChildren(base, true);
  ASSERT_EQ(base.Children.size(), 3u);
  EXPECT_EQ(base.Children[0].get(), gone);  // the same entry, unchanged
  EXPECT_EQ(base.Children[1]->Name, "a.txt");
  EXPECT_EQ(base.Children[2]->Name, "b.txt");  // new folder not picked up, new file is
}

// A refresh reads the time as the listing does, shifted. (The design's refresh read the raw disk
// time, so that a refreshed entry, a fresh copy above all, compared its raw time with shifted
// ones: on a side with an offset the trees never settled and an older file could replace a newer
// one unasked.)
TEST_F(ReadFolderTest, TimeZoneShiftAlsoOnRefresh) {
  Left.Add({"f", "x", LocalTime(2020, 3, 10, 10, 0, 0)});
  Left.Add({"g", "x", LocalTime(2020, 3, 10, 5, 0, 0)});
  Left.Add({".h", "x"});
  CurrentSession.LeftTimeZone = 2;
  Listed({"*.*"});
  TFolder& base = ComparisonTree.LeftBase();
  EXPECT_EQ(FileTimeText(base.Children[0]->Time), "03/10/20 12:00:00 pm");
  base.Children[0]->RefreshEntry();
  EXPECT_EQ(FileTimeText(base.Children[0]->Time), "03/10/20 12:00:00 pm");
  CurrentSession.LeftTimeZone = -12;
  Listed({"g"});
  EXPECT_EQ(FileTimeText(base.Children[0]->Time), "03/09/20 05:00:00 pm");

  ComparisonTree.ShowHidden = true;
  Listed({".h"});
  TEntry& hidden = *base.Children[0];
  hidden.RefreshEntry();
  EXPECT_EQ(hidden.Time, -1);  // the search for normal files does not find it
  EXPECT_FALSE(base.Mechanism->FileExists(FullPath(hidden)));
  EXPECT_TRUE(base.Mechanism->FileExists(Left.Path("f")));
  EXPECT_TRUE(base.Mechanism->AdjustTimestamp(hidden, 1));  // changes any listed entry's time
}

TEST_F(ReadFolderTest, RefreshOfMissingFileRaisesAndStreamsRefuseSystemEntries) {
  Left.Add({"f", "abc"});
  ASSERT_EQ(mkfifo(Left.Path("fifo").c_str(), 0644), 0);
  ComparisonTree.ShowHidden = true;
  Listed({"*.*"});
  TFolder& base = ComparisonTree.LeftBase();
  TEntry& file = *base.Children[0];
  TEntry& fifo = *base.Children[1];
  ASSERT_EQ(fifo.Name, "fifo");
  EXPECT_THROW(base.Mechanism->OpenReadStream(fifo), EDuovexError);  // never blocks
  auto stream = base.Mechanism->OpenReadStream(file);
  std::string content;
  std::getline(*stream, content);
  EXPECT_EQ(content, "abc");
  fifo.RefreshEntry();  // size of a FIFO without waiting on it
  unlink(Left.Path("f").c_str());
  EXPECT_THROW(file.RefreshEntry(), EDuovexError);
}

// Names alike in their first eight bytes, case twins and prefixes of each other, with a folder
// among them: the children come in CompareEntries order, folders first.
TEST_F(ReadFolderTest, ChildrenSortedByKindThenName) {
  const std::vector<std::string> files = {"abcdefgh",  "ABCDEFGH",     "abcdefg",     "abcdefghi",
                                          "abcdefgH1", "abcdefgh\xe9", "ABCDEFGHZ",   "b",
                                          "B",         "abcdefgh.txt", "abcdefgh.TXT"};
  for (const std::string& name : files) Left.Write(name, "");
  Left.Write("abcdefgh.d/x", "");
  Left.Write("ABCDEFGH.D/x", "");
  auto names = Listed({"*.*"});
  const std::vector<std::string> expected = {
      "ABCDEFGH.D", "abcdefgh.d",   "abcdefg",      "ABCDEFGH",
      "abcdefgh",   "abcdefgh.TXT", "abcdefgh.txt", "abcdefgH1",
      "abcdefghi",  "ABCDEFGHZ",    "abcdefgh\xe9", "B",
      "b"};
  EXPECT_EQ(names, expected);
}

TEST_F(ReadFolderTest, TenThousandFilesAndCaseTwins) {
  for (int i = 0; i < 10000; ++i) Left.Write("f" + std::to_string(i), "");
  Left.Write("A.TXT", "");
  Left.Write("a.txt", "");
  auto names = Listed({"*.*", "*.txt"});
  ASSERT_EQ(names.size(), 10002u);
  EXPECT_EQ(names[0], "A.TXT");
  EXPECT_EQ(names[1], "a.txt");
  EXPECT_TRUE(std::is_sorted(names.begin() + 2, names.end(),
                             [](auto& a, auto& b) { return CompareNames(a, b) < 0; }));
}

}  // namespace
}  // namespace duovex::test
