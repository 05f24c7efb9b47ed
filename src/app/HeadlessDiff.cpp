// duovex [--rules NAME] [--side-by-side] [--no-line-numbers] --diff FILE1 FILE2: both files loaded
// and aligned as the viewer does, and the differences report written to standard output as the
// viewer saves it to a file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "app/HeadlessModes.h"
#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "platform/DosTime.h"
#include "platform/Error.h"
#include "platform/MessageCatalogue.h"
#include "platform/NullDevice.h"
#include "platform/Paths.h"
#include "platform/PrintableText.h"
#include "platform/Prompter.h"
#include "platform/SettingsFile.h"
#include "report/DifferencesReport.h"
#include "text/ViewerSide.h"

namespace duovex {

namespace {

// Sections as the viewer's summary counts them: runs of rows that do not match.
int DifferentSections(const TTextComparison& c) {
  int sections = 0;
  bool previousMatched = true;
  // The rows of a run are of one kind.
  for (int r = 0; r < c.RowCount();) {
    const TLineControl::TRowsFrom rows = c.Rows.From(r);
    const bool matched = rows.Row.Kind == skMatch;
    if (!matched && previousMatched) ++sections;
    previousMatched = matched;
    r += rows.Count;
  }
  return sections;
}

TDiffReportOptions ReportOptions(const THeadlessOptions& options, const TRulesObject& rules) {
  int style = TSettingsFile().ReadInteger(settings::ViewerWindow, settings::ReportStyleKey,
                                          settings::ReportStyleDefault);
  TDiffReportOptions o;
  o.SideBySide = options.SideBySide || (style & 1) != 0;
  o.LineNumbers = !options.NoLineNumbers && (style & 2) == 0;
  o.IgnoreMinor = rules.GetMinor(mdIgnoreMinor);
  o.TabStop = rules.GetTabStop();
  return o;
}

// A regular file read where it lies, as the line cache asks for its chunks, so that no copy of
// the whole text is made. Reads stop at the size the file had when opened; Unchanged tells
// whether the file still is as it was, so that the comparison stands for one state of it.
class TFileReadStream : public TStream {
 public:
  TFileReadStream() = default;
  TFileReadStream(const TFileReadStream&) = delete;
  TFileReadStream& operator=(const TFileReadStream&) = delete;
  ~TFileReadStream() override {
    if (Fd != -1) close(Fd);
  }
  // False for a file that is not regular, or that reports no size (it may still hold bytes). The
  // open never waits on a FIFO; reads of a regular file are not affected by O_NONBLOCK.
  bool Open(const std::string& fileName) {
    Fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd == -1 || fstat(Fd, &Opened) != 0) return false;
    Length = Opened.st_size;
    return S_ISREG(Opened.st_mode) && Length > 0;
  }
  bool Unchanged() const {
    struct stat now {};
    char more;
    return !Failed && fstat(Fd, &now) == 0 && now.st_size == Opened.st_size &&
           now.st_mtim.tv_sec == Opened.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == Opened.st_mtim.tv_nsec &&
           now.st_ctim.tv_sec == Opened.st_ctim.tv_sec &&
           now.st_ctim.tv_nsec == Opened.st_ctim.tv_nsec && pread(Fd, &more, 1, Length) == 0;
  }
  int64_t Read(void* buffer, int64_t count) override {
    count = std::min(count, Length - Position);
    int64_t done = 0;
    while (done < count) {
      const ssize_t n = pread(Fd, static_cast<char*>(buffer) + done,
                              static_cast<size_t>(count - done), Position + done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        Failed = true;
        break;
      }
      done += n;
    }
    Position += done;
    return done;
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t offset) override {
    Position = std::clamp<int64_t>(offset, 0, Length);
    return Position;
  }
  int64_t Size() const override { return Length; }

 private:
  int Fd = -1;
  struct stat Opened {};
  int64_t Length = 0;
  int64_t Position = 0;
  bool Failed = false;
};

struct TDiffRun {
  TTextComparison Comparison;
  std::string Report;
  int Result = 0;
};

// Aligns the two streams and makes the report; false (with the error told to prompter, when given)
// when the engine raised an error.
bool CompareStreams(TStream* left, TStream* right, const std::string& leftName,
                    const std::string& rightName, const THeadlessOptions& options, TDiffRun& run,
                    TPrompter* prompter) {
  TTextComparison& comparison = run.Comparison;
  comparison.Rules.Assign(CurrentSession.TextRules);
  comparison.AttachLeft(left);
  comparison.AttachRight(right);
  try {
    run.Result = comparison.Synchronize();
    // The report's text takes the memory the search held.
    comparison.ReleaseSearch();
    run.Report = DifferencesReportString(comparison, leftName, rightName,
                                         ReportOptions(options, comparison.Rules),
                                         DateTimeText(LocalFields(std::time(nullptr))));
  } catch (const EDuovexError& e) {
    if (prompter) prompter->Tell(e.what(), mkError);
    return false;
  }
  return true;
}

// Whether the file's bytes are the text the line store takes (UTF-8 without a mark), read
// through once in pieces; false for a file that cannot be read.
// A file other than a regular one is never opened here: a FIFO would block.
bool FileIsPlainText(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool plain = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  TPlainTextCheck check;
  // On the heap, not the stack: the line caches take the same room again once it is freed.
  constexpr size_t size = 65536;
  const auto buffer = std::make_unique_for_overwrite<char[]>(size);
  ssize_t n = 0;
  while (plain && (n = read(fd, buffer.get(), size)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      plain = false;
    else
      check.Feed({buffer.get(), static_cast<size_t>(n)});
  }
  close(fd);
  return plain && check.Plain();
}

// A side is read in place when it is read as it is: no form conversion, not the null device, no
// encoding asked for or needing conversion.
bool ReadInPlace(const TViewerSide& side) {
  return !IsFormFileName(side.FileName) && !IsNullDevice(side.FileName) &&
         !side.RequestedEncoding && FileIsPlainText(side.FileName);
}

// The sides' names for the report, each with its encoding when either was decoded.
void NameEncodings(const TViewerSide& left, const TViewerSide& right, std::string& leftName,
                   std::string& rightName) {
  // The names as the header prints them: no control byte of a name reaches the terminal.
  leftName = PrintableText(left.FileName);
  rightName = PrintableText(right.FileName);
  if (!left.Encoding.Decoded() && !right.Encoding.Decoded()) return;
  leftName += " (" + left.Encoding.Label() + ")";
  rightName += " (" + right.Encoding.Label() + ")";
}

}  // namespace

int RunDiffMode(const THeadlessOptions& options, TPrompter& prompter) {
  if (options.RulesGiven && !UseRulesSet(options.Rules)) {
    std::fprintf(
        stderr, "%s\n",
        FormatText(Translated("Duovex", "Unknown rules set: %1"), {PrintableText(options.Rules)})
            .c_str());
    return 2;
  }
  TViewerSide left, right;
  left.FileName = MakeAbsolute(options.Operands[0], CurrentFolder());
  right.FileName = MakeAbsolute(options.Operands[1], CurrentFolder());
  for (auto [side, name] :
       {std::pair{&left, &options.LeftEncoding}, {&right, &options.RightEncoding}}) {
    TTextEncoding encoding;
    if (!name->empty() && ParseEncodingName(*name, encoding)) side->RequestedEncoding = encoding;
  }
  // Regular files are read where they lie, any other side is loaded whole as the viewer loads
  // it; a file that changed while it was read is loaded whole and the comparison made again.
  TFileReadStream files[2];
  TViewerSide* sides[2] = {&left, &right};
  TStream* streams[2];
  bool inPlace[2];
  for (int i = 0; i < 2; ++i) {
    inPlace[i] = ReadInPlace(*sides[i]) && files[i].Open(sides[i]->FileName);
    if (!inPlace[i]) LoadSide(*sides[i], true, prompter);
    streams[i] = inPlace[i] ? static_cast<TStream*>(&files[i]) : sides[i]->Stream.get();
  }
  if (!streams[0] || !streams[1]) return 2;
  const bool anyInPlace = inPlace[0] || inPlace[1];
  std::string leftName, rightName;
  NameEncodings(left, right, leftName, rightName);
  auto run = std::make_unique<TDiffRun>();
  bool done = CompareStreams(streams[0], streams[1], leftName, rightName, options, *run,
                             anyInPlace ? nullptr : &prompter);
  if (anyInPlace &&
      (!done || (inPlace[0] && !files[0].Unchanged()) || (inPlace[1] && !files[1].Unchanged()))) {
    for (int i = 0; i < 2; ++i)
      if (inPlace[i]) {
        LoadSide(*sides[i], true, prompter);
        streams[i] = sides[i]->Stream.get();
      }
    if (!streams[0] || !streams[1]) return 2;
    NameEncodings(left, right, leftName, rightName);
    run = std::make_unique<TDiffRun>();
    done = CompareStreams(streams[0], streams[1], leftName, rightName, options, *run, &prompter);
  }
  if (!done) return 2;
  if (std::fwrite(run->Report.data(), 1, run->Report.size(), stdout) != run->Report.size() ||
      std::fflush(stdout) != 0) {
    const int error = errno;
    WriteMessageLine(Translated("Duovex", "Error: Unable to write the report: %1"),
                     {std::strerror(error)});
    return 2;
  }
  if (run->Result != 0) {
    // Only a side with more lines than a line number counts stops a headless comparison short.
    const TTextComparison& c = run->Comparison;
    for (const auto& [cache, name] :
         {std::pair{&c.LeftCache, &leftName}, {&c.RightCache, &rightName}})
      if (cache->Truncated)
        std::fprintf(stderr,
                     "Error: Comparison incomplete: %s has more than %d lines; the report covers "
                     "the lines before\n",
                     name->c_str(), cache->LinesRead);
    return 2;
  }
  return DifferentSections(run->Comparison) > 0 ? 1 : 0;
}

}  // namespace duovex
