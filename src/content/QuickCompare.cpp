#include "content/QuickCompare.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

#include "content/ContentFile.h"
#include "core/Globals.h"
#include "platform/FormConverter.h"
#include "platform/NullDevice.h"
#include "text/ViewerSide.h"

namespace duovex {

namespace {

// The line-end scan of text-based mode looks at the first ScanWindow bytes only, so the result
// does not depend on the block size.
constexpr size_t BlockSize = ContentBlockSize;
constexpr size_t ScanWindow = 16384;
constexpr char CR = 13, LF = 10;

// Files at least this large are compared as two halves at once, the second on a thread of its
// own: copying the data out of the page cache is most of the time, and two cores copy faster.
constexpr int64_t HalvesSize = int64_t{64} << 20;
constexpr size_t HalvesBlock = ContentBlockSize;

constexpr const char* ChangedWhileCompared = "The file changed while it was compared";

struct TReadFailure {
  int Side;
  std::string Error;  // the system's text
};

// Leaves a comparison whose stop flag was set.
struct TStopped {};

struct TReader {
  TContentFile File;
  std::string Name;
  TLoanedBuffer Buffer;
  int64_t Remaining = 0;
  int64_t OpenedSize = 0;  // the size Remaining started from
  size_t Count = 0;
  size_t Position = 0;
  bool AtEnd = false;
  // The last block's read asked for a byte past the size: EndSeen when it got none, Grown when
  // it got one (that byte is not compared).
  bool EndSeen = false;
  bool Grown = false;
  char LineEnd1 = CR;
  char LineEnd2 = LF;
  int Side = 0;
  const std::atomic<bool>* Stop = nullptr;

  // Reads the next block; a failure leaves the comparison through TReadFailure, a stop through
  // TStopped.
  void ReadBlock() {
    if (Stop && Stop->load(std::memory_order_relaxed)) throw TStopped{};
    // The last block is read with a byte more, which finds the file's end in the same call.
    const bool last = Remaining < int64_t(BlockSize) && File.IsOpen();
    size_t want = last ? size_t(Remaining) + 1 : std::min(size_t(Remaining), BlockSize);
    // The last block's read stops at its size: asked for a byte more, a read that brings less
    // has met the end, and none past it is made.
    int64_t got =
        last ? File.ReadAtLeast(Buffer.Data(), want, want - 1) : File.Read(Buffer.Data(), want);
    if (got < 0) throw TReadFailure{Side, File.ErrorText()};
    if (last && got == Remaining) EndSeen = true;
    if (last && got > Remaining) {
      Grown = true;
      got = Remaining;
    }
    Count = size_t(got);
    Position = 0;
    // A file that shrank under us ends where its data ends.
    Remaining = got == 0 ? 0 : Remaining - got;
  }
};

bool OpenSide(TReader& r) {
  if (IsNullDevice(r.Name)) {  // an empty file: nothing is read from it
    r.Remaining = 0;
    return true;
  }
  if (!r.File.Open(r.Name)) return false;
  r.Remaining = r.File.Size();
  return true;
}

struct TRangeResult {
  int Result = qcIdentical;
  int FailedSide = 0;  // with qcFailed: the side whose read failed
  std::string Error;
};

// Compares bytes from..to of the two files; stops early, as identical so far, once stop is set.
TRangeResult CompareRange(const TContentFile* const files[2], int64_t from, int64_t to,
                          TReadBuffer* const buffers[2], const std::atomic<bool>& stop) {
  TRangeResult range;
  for (int64_t at = from; at < to && !stop.load(std::memory_order_relaxed);) {
    const size_t want = size_t(std::min(int64_t(HalvesBlock), to - at));
    int64_t got[2];
    for (int i = 0; i < 2; ++i) {
      got[i] = files[i]->ReadAt(buffers[i]->Data(), want, at, range.Error);
      if (got[i] < 0) {
        range.Result = qcFailed;
        range.FailedSide = i;
        return range;
      }
    }
    if (got[0] != got[1] ||
        std::memcmp(buffers[0]->Data(), buffers[1]->Data(), size_t(got[0])) != 0) {
      range.Result = qcDifferent;
      return range;
    }
    if (size_t(got[0]) < want) break;  // both files shrank meanwhile: they end here
    at += int64_t(want);
  }
  return range;
}

// The two halves at once. The answer is the one reading from the start would give: the first
// half's, unless it matched; so only the first half's end (or the readers' stop) stops the second
// early.
int CompareHalves(TReader& a, TReader& b) {
  const TContentFile* const files[2] = {&a.File, &b.File};
  const int64_t size = a.Remaining;
  const int64_t half = size / 2 / int64_t(HalvesBlock) * int64_t(HalvesBlock);
  TReadBuffer firstBuffers[2] = {TReadBuffer(HalvesBlock), TReadBuffer(HalvesBlock)};
  TReadBuffer secondBuffers[2] = {TReadBuffer(HalvesBlock), TReadBuffer(HalvesBlock)};
  TReadBuffer* const first[2] = {&firstBuffers[0], &firstBuffers[1]};
  TReadBuffer* const second[2] = {&secondBuffers[0], &secondBuffers[1]};
  const std::atomic<bool> never{false};
  const std::atomic<bool>& cancel = a.Stop ? *a.Stop : never;
  std::atomic<bool> stop{false};
  TRangeResult secondHalf;
  std::thread worker;
  try {
    worker = std::thread([&] { secondHalf = CompareRange(files, half, size, second, stop); });
  } catch (const std::system_error&) {
    // No thread to be had: the second half follows the first.
  }
  TRangeResult firstHalf = CompareRange(files, 0, half, first, cancel);
  if (firstHalf.Result != qcIdentical || cancel.load(std::memory_order_relaxed)) stop = true;
  if (worker.joinable())
    worker.join();
  else if (firstHalf.Result == qcIdentical)
    secondHalf = CompareRange(files, half, size, second, stop);
  if (cancel.load(std::memory_order_relaxed)) throw TStopped{};
  TRangeResult& answer = firstHalf.Result != qcIdentical ? firstHalf : secondHalf;
  if (answer.Result == qcFailed) throw TReadFailure{answer.FailedSide, std::move(answer.Error)};
  return answer.Result;
}

int CompareBinary(TReader& a, TReader& b) {
  if (a.Remaining != b.Remaining) return qcDifferent;
  if (a.Remaining >= HalvesSize) return CompareHalves(a, b);
  while (a.Remaining > 0) {
    a.ReadBlock();
    b.ReadBlock();
    if (a.Count != b.Count) return qcDifferent;
    if (a.Count == 0) break;
    if (std::memcmp(a.Buffer.Data(), b.Buffer.Data(), a.Count) != 0) return qcDifferent;
  }
  return qcIdentical;
}

class TTextScanner {
 public:
  TTextScanner(TReader& r, bool flexible) : R(r), Flexible(flexible) {}

  void Start() {
    R.ReadBlock();
    R.AtEnd = false;
    R.LineEnd1 = CR;
    R.LineEnd2 = LF;
    if (!Flexible) ScanLineEnd();
  }

  bool AtEnd() const { return R.AtEnd; }

  char Peek() {
    if (R.Position >= R.Count) {
      if (R.Remaining == 0)
        R.AtEnd = true;
      else
        R.ReadBlock();
      if (R.Position >= R.Count) R.AtEnd = true;
    }
    return R.AtEnd ? 0 : R.Buffer[R.Position];
  }

  char Next() {
    char c = Peek();
    ++R.Position;
    if (R.LineEnd1 != 0 && c == R.LineEnd1) {
      char after = Peek();
      if (R.LineEnd2 != 0 && after == R.LineEnd2) {
        ++R.Position;
        Peek();
      }
      return CR;
    }
    if (R.LineEnd2 != 0 && c == R.LineEnd2 && Flexible) {
      Peek();
      return CR;
    }
    return c;
  }

 private:
  // The file's own line end: the first CR or LF of its first block, with the other one of the
  // two when it follows at once.
  void ScanLineEnd() {
    size_t limit = R.Count < ScanWindow ? R.Count : ScanWindow;
    for (size_t i = 0; i < limit; ++i) {
      char c = R.Buffer[i];
      if (c != CR && c != LF) continue;
      R.LineEnd1 = c;
      R.LineEnd2 = 0;
      char other = c == CR ? LF : CR;
      if (i + 1 < limit && R.Buffer[i + 1] == other) R.LineEnd2 = other;
      return;
    }
  }

  TReader& R;
  bool Flexible;
};

int CompareText(TReader& a, TReader& b, bool flexible) {
  TTextScanner s1(a, flexible), s2(b, flexible);
  s1.Start();
  s2.Start();
  for (;;) {
    char c2 = s2.Next();
    char c1 = s1.Next();
    if (c1 != c2) return qcDifferent;
    if (s1.AtEnd() != s2.AtEnd()) return qcDifferent;
    if (s1.AtEnd()) return qcIdentical;
  }
}

// A binary form file is shown and aligned as its text form, where a byte 13 or 10 inside a value
// is a number, not a line end; only its bytes can stand for that text.
bool HasBinaryFormHead(TContentFile& file) {
  char head[4];
  const int64_t got = file.Read(head, sizeof head);
  const std::string_view start(head, got > 0 ? size_t(got) : 0);
  return HasFormResourceHeader(start) || start == "TPF0";
}

bool IsBinaryFormFile(const std::string& path) {
  if (!IsFormFileName(path)) return false;
  TContentFile file;
  return file.Open(path) && HasBinaryFormHead(file);
}

bool IsNullDeviceAt(const TContentsSide& side) {
  struct stat st;
  struct stat null;
  return ::fstatat(side.FolderFd, side.Name.c_str(), &st, 0) == 0 && S_ISCHR(st.st_mode) &&
         ::stat("/dev/null", &null) == 0 && st.st_rdev == null.st_rdev;
}

// OpenSide for a side of a listed folder: a file the listing saw with data is not checked
// before it is opened, nor taken for the null device, and its listed size is read.
bool OpenSideAt(TReader& r, const TContentsSide& side) {
  const bool listedRegular = side.ListedSize > 0;
  if (!listedRegular && IsNullDeviceAt(side)) {
    r.Remaining = 0;
    return true;
  }
  const bool timeKnown = listedRegular && side.ListedTimeKnown;
  if (!r.File.OpenAt(side.FolderFd, side.Name, listedRegular,
                     timeKnown ? &side.ListedTime : nullptr))
    return false;
  r.Remaining = listedRegular ? side.ListedSize : r.File.Size();
  return true;
}

bool IsBinaryFormFileAt(const TContentsSide& side) {
  if (!IsFormFileName(side.Name)) return false;
  TContentFile file;
  return file.OpenAt(side.FolderFd, side.Name, false) && HasBinaryFormHead(file);
}

TContentsOutcome OpenFailure(const TReader& r) {
  TContentsOutcome outcome;
  outcome.Result = qcFailed;
  outcome.FailedSide = r.Side;
  outcome.OpenFailed = true;
  outcome.Error = r.File.ErrorText();
  return outcome;
}

// A pair found identical stands only for files that stayed as they were while they were read.
void CheckUnchanged(TReader side[2]) {
  for (int i = 0; i < 2; ++i)
    if (side[i].File.IsOpen() &&
        (side[i].Grown || side[i].File.ChangedSinceOpen(side[i].OpenedSize, side[i].EndSeen)))
      throw TReadFailure{i, ChangedWhileCompared};
}

TContentsOutcome CompareOpened(TReader side[2], bool textBased, bool flexibleTermination) {
  TContentsOutcome outcome;
  for (int i = 0; i < 2; ++i) side[i].OpenedSize = side[i].Remaining;
  try {
    outcome.Result = textBased ? CompareText(side[0], side[1], flexibleTermination)
                               : CompareBinary(side[0], side[1]);
    if (outcome.Result == qcIdentical) CheckUnchanged(side);
  } catch (const TReadFailure& failure) {
    outcome.Result = qcFailed;
    outcome.FailedSide = failure.Side;
    outcome.Error = failure.Error;
  } catch (const TStopped&) {
    outcome.Result = qcFailed;
    outcome.Stopped = true;
  }
  return outcome;
}

}  // namespace

TContentsOutcome CompareContentsAt(const TContentsSide& first, const TContentsSide& second,
                                   bool textBased, bool flexibleTermination,
                                   const std::atomic<bool>* stop) {
  if (textBased && (IsBinaryFormFileAt(first) || IsBinaryFormFileAt(second))) textBased = false;
  TReader side[2];
  const TContentsSide* given[2] = {&first, &second};
  for (int i = 0; i < 2; ++i) {
    side[i].Side = i;
    side[i].Stop = stop;
    if (!OpenSideAt(side[i], *given[i])) return OpenFailure(side[i]);
  }
  return CompareOpened(side, textBased, flexibleTermination);
}

TContentsOutcome CompareFiles(const std::string& path1, const std::string& path2, bool textBased,
                              bool flexibleTermination) {
  if (textBased && (IsBinaryFormFile(path1) || IsBinaryFormFile(path2))) textBased = false;
  TReader side[2];
  for (int i = 0; i < 2; ++i) {
    side[i].Name = i == 0 ? path1 : path2;
    side[i].Side = i;
    if (!OpenSide(side[i])) return OpenFailure(side[i]);
  }
  return CompareOpened(side, textBased, flexibleTermination);
}

TError ContentsFailure(const TContentsOutcome& outcome, const std::string& path) {
  if (outcome.Result != qcFailed || outcome.Stopped) return {};
  if (outcome.OpenFailed)
    return Failure("Can't open", path, 0, mkWarning,
                   "Can't open " + path + " (" + outcome.Error + ").\r\rFile skipped.");
  return Failure("Error processing", path, 0, mkWarning,
                 "Error processing " + path + "\r" + outcome.Error + "\r\rComparison skipped.");
}

void ShowContentsFailure(const TContentsOutcome& outcome, const std::string& path,
                         TPrompter& prompter) {
  prompter.Tell(ContentsFailure(outcome, path));
}

int QuickCompareFiles(const std::string& path1, const std::string& path2, bool textBased,
                      bool flexibleTermination, TPrompter& prompter) {
  const TContentsOutcome outcome = CompareFiles(path1, path2, textBased, flexibleTermination);
  ShowContentsFailure(outcome, outcome.FailedSide == 0 ? path1 : path2, prompter);
  return outcome.Result;
}

int QuickCompareFiles(const std::string& path1, const std::string& path2, TPrompter& prompter) {
  bool textBased = CurrentSession.FolderRules.Get(fcTextContents);
  bool flexible = CurrentSession.TextRules.GetFlexibleTermination();
  return QuickCompareFiles(path1, path2, textBased, flexible, prompter);
}

const char* QuickCompareStatusText(int result) {
  switch (result) {
    case qcIdentical:
      return "Files are identical";
    case qcDifferent:
      return "Files DO NOT match";
    default:
      return "Quick compare failed";
  }
}

}  // namespace duovex
