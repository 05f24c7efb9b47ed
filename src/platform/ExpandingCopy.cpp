#include "platform/ExpandingCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/CopyWorker.h"
#include "platform/FileCloner.h"
#include "platform/FileWriting.h"
#include "platform/FolderWalk.h"
#include "platform/KeptAttributes.h"
#include "platform/SzddDecoder.h"
#include "platform/TempFile.h"

namespace duovex {

namespace {

constexpr std::size_t BlockSize = std::size_t{64} * 1024;

TCopyResult Failed(TCopyResult::TStage stage, int error) {
  TCopyResult result;
  result.Failed = stage;
  result.Error = error != 0 ? error : EIO;
  return result;
}

bool SameObject(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the regular file name for reading, as the caller listed it. Devices, FIFOs and sockets
// are never opened, decided by their status first: opening a FIFO would release a writer blocked
// on it and throw its data away. A link is never followed. Answers the descriptor and its status.
TCopyResult OpenSource(int dirFd, const std::string& name, const TCopySettings& settings,
                       struct stat& st, TUniqueFd& fd) {
  const bool listed = settings.ListedAs != TCopySettings::laAnything;
  struct stat own;
  if (settings.Listed && settings.ListedNow)
    own = *settings.Listed;
  else if (::fstatat(dirFd, name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0)
    return Failed(TCopyResult::csSource, errno);
  const auto other = [&](int error) {
    return Failed(listed ? TCopyResult::csChanged : TCopyResult::csSource, error);
  };
  if (S_ISLNK(own.st_mode)) return Failed(TCopyResult::csChanged, ELOOP);
  if (S_ISDIR(own.st_mode)) return other(EISDIR);
  if (!S_ISREG(own.st_mode)) return other(ENXIO);
  if (settings.Listed && !SameObject(own, *settings.Listed))
    return Failed(TCopyResult::csChanged, ESTALE);
  fd = TUniqueFd(
      ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.Valid())
    return Failed(errno == ELOOP ? TCopyResult::csChanged : TCopyResult::csSource, errno);
  if (::fstat(fd.Get(), &st) != 0) return Failed(TCopyResult::csSource, errno);
  if (!S_ISREG(st.st_mode) || !SameObject(st, own)) return Failed(TCopyResult::csChanged, ESTALE);
  return {};
}

// What is at the target may be replaced by a file or a link: nothing, a file or a link.
// Whether the target may be replaced by a file; replacing, when given, tells whether there is one.
TCopyResult CheckTarget(int dirFd, const std::string& name, bool* replacing = nullptr) {
  struct stat st;
  const bool exists = ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (replacing) *replacing = exists;
  if (!exists) return {};
  if (S_ISDIR(st.st_mode)) return Failed(TCopyResult::csTarget, EISDIR);
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return Failed(TCopyResult::csTarget, ENXIO);
  return {};
}

// Reads the source to its end, writing it expanded. Answers 0 or errno.
int Expand(int in, int out, const std::function<bool()>& keepGoing) {
  std::string block(BlockSize, '\0');
  std::string expanded;
  std::unique_ptr<TSzddDecoder> decoder;
  std::string header;  // the header's bytes, until all of them are read
  for (;;) {
    ssize_t n = ::read(in, block.data(), block.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    std::string_view data(block.data(), static_cast<std::size_t>(n));
    if (!decoder) {
      std::size_t take = std::min(SzddHeaderSize - header.size(), data.size());
      header.append(data.substr(0, take));
      data.remove_prefix(take);
      if (header.size() < SzddHeaderSize && n > 0) continue;
      TSzddHeader parsed;
      if (!ParseSzddHeader(header, parsed)) return EIO;  // truncated or unknown method
      decoder = std::make_unique<TSzddDecoder>(parsed.ExpandedLength);
    }
    if (n == 0) break;
    expanded.clear();
    if (!decoder->Feed(data, expanded)) return EIO;
    if (int error = WriteAll(out, expanded)) return error;
    // Between full blocks, where more data may follow.
    if (static_cast<std::size_t>(n) == block.size() && keepGoing && !keepGoing()) return ECANCELED;
  }
  return decoder->Complete() ? 0 : EIO;
}

bool Compressed(int in) {
  char header[SzddSignatureSize];
  const ssize_t n = ::pread(in, header, sizeof header, 0);
  return n == static_cast<ssize_t>(sizeof header) &&
         HasSzddSignature(std::string_view(header, sizeof header));
}

// Gives the target name a second name of the batch's earlier copy of the same source file, when
// that copy is still where it was made. False when it could not.
bool LinkEarlierCopy(const TCopyMemo::TMade& made, int dirFd, const std::string& name) {
  struct stat st;
  if (::lstat(made.Path.c_str(), &st) != 0 || st.st_dev != made.Device || st.st_ino != made.Inode)
    return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string spare = SpareNameBeside(name, ".~cu");
    if (spare.rfind("./", 0) == 0) spare.erase(0, 2);
    if (::linkat(AT_FDCWD, made.Path.c_str(), dirFd, spare.c_str(), 0) != 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (::renameat(dirFd, spare.c_str(), dirFd, name.c_str()) == 0) return true;
    ::unlinkat(dirFd, spare.c_str(), 0);
    return false;
  }
  return false;
}

TCopyResult CopyFile(int sourceDir, const std::string& sourceName, int targetDir,
                     const std::string& targetName, const TCopySettings& settings) {
  struct stat st;
  TUniqueFd in;
  TCopyResult opened = OpenSource(sourceDir, sourceName, settings, st, in);
  if (!opened.Ok()) return opened;
  bool replacing = false;
  if (!settings.TargetFolderNew)
    if (TCopyResult target = CheckTarget(targetDir, targetName, &replacing); !target.Ok())
      return target;

  const bool shared = st.st_nlink > 1 && settings.Memo && !settings.TargetPath.empty();
  if (shared)
    if (const TCopyMemo::TMade* made = settings.Memo->Find(st))
      if (LinkEarlierCopy(*made, targetDir, targetName)) return {};

  const bool compressed = Compressed(in.Get());
  const int64_t data = std::min<int64_t>(st.st_size, int64_t{st.st_blocks} * 512);
  bool handOver =
      settings.Worker && !replacing && !shared && !compressed && settings.Worker->Wants(data);
  bool staged = replacing && !shared && settings.Memo && settings.Memo->StageReplacements;
  // A file named after this returns keeps a descriptor of its folder of its own.
  TUniqueFd ownFolder;
  if (handOver || staged) ownFolder = TUniqueFd(::fcntl(targetDir, F_DUPFD_CLOEXEC, 0));
  if (!ownFolder.Valid()) handOver = staged = false;
  auto out =
      std::make_unique<TNewFileAt>(ownFolder.Valid() ? ownFolder.Get() : targetDir, targetName);
  // In a folder the walk made, a file that appears meanwhile is none of the copy's to replace.
  if (settings.TargetFolderNew) out->NeverReplace();
  // Unnamed, it may have its source's permission bits from the start: one call fewer.
  if (int error = out->Create(st.st_mode & 0777)) return Failed(TCopyResult::csTarget, error);
  if (handOver) {
    settings.Worker->CopyFile(std::move(in), st, std::move(ownFolder), std::move(out),
                              settings.ShiftSeconds, settings.SourcePath, settings.TargetPath);
    TCopyResult result;
    result.HandedOver = true;
    return result;
  }
  int error = compressed ? Expand(in.Get(), out->Fd(), settings.KeepGoing)
                         : CloneData(in.Get(), out->Fd(), st, settings.KeepGoing);
  struct stat made;
  if (error == 0 && ::fstat(out->Fd(), &made) != 0) error = errno;
  TKeptAttributes kept;
  if (error == 0) {
    kept = KeepAttributes(in.Get(), out->Fd(), st, settings.ShiftSeconds, &made);
    error = kept.Error;
  }
  TCopyResult result;
  result.ExtendedError = kept.ExtendedError;
  if (error == 0 && staged) {
    settings.Memo->Staged.Add(std::move(ownFolder), std::move(out), settings.TargetPath);
    return result;
  }
  // A file that replaces another is on the disk before the name moves to it, so a crash leaves
  // the old contents or the new, never an empty file; a new file is written as any program
  // writes one.
  if (error == 0 && replacing && ::fsync(out->Fd()) != 0) error = errno;
  if (error == 0) error = out->Place();
  if (error != 0) {
    out->Drop();
    return Failed(TCopyResult::csCopy, error);
  }
  if (shared) settings.Memo->Remember(st, {settings.TargetPath, made.st_dev, made.st_ino});
  return result;
}

// A link's own target text, read again while it grows.
int ReadLinkAt(int dirFd, const std::string& name, std::string& text) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlinkat(dirFd, name.c_str(), buffer.data(), buffer.size());
    if (n < 0) return errno;
    if (static_cast<size_t>(n) < buffer.size()) {
      text.assign(buffer.data(), static_cast<size_t>(n));
      return 0;
    }
    if (buffer.size() > PATH_MAX * 4) return ENAMETOOLONG;
    buffer.resize(buffer.size() * 2);
  }
}

TCopyResult CopyLink(int sourceDir, const std::string& sourceName, int targetDir,
                     const std::string& targetName, const TCopySettings& settings) {
  struct stat st;
  if (::fstatat(sourceDir, sourceName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return Failed(TCopyResult::csSource, errno);
  if (!S_ISLNK(st.st_mode) || (settings.Listed && !SameObject(st, *settings.Listed)))
    return Failed(TCopyResult::csChanged, S_ISDIR(st.st_mode) ? EISDIR : ESTALE);
  std::string text;
  if (int error = ReadLinkAt(sourceDir, sourceName, text))
    return Failed(error == EINVAL ? TCopyResult::csChanged : TCopyResult::csSource, error);
  if (TCopyResult target = CheckTarget(targetDir, targetName); !target.Ok()) return target;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string spare = SpareNameBeside(targetName, ".~cu");
    if (spare.rfind("./", 0) == 0) spare.erase(0, 2);
    if (::symlinkat(text.c_str(), targetDir, spare.c_str()) != 0) {
      if (errno == EEXIST) continue;
      return Failed(TCopyResult::csTarget, errno);
    }
    KeepLinkAttributes(targetDir, spare.c_str(), st, settings.ShiftSeconds);  // best effort
    if (::renameat(targetDir, spare.c_str(), targetDir, targetName.c_str()) == 0) return {};
    const int error = errno;
    ::unlinkat(targetDir, spare.c_str(), 0);
    return Failed(TCopyResult::csCopy, error);
  }
  return Failed(TCopyResult::csTarget, EEXIST);
}

}  // namespace

const TCopyMemo::TMade* TCopyMemo::Find(const struct stat& source) const {
  auto it = Made.find({source.st_dev, source.st_ino});
  return it == Made.end() ? nullptr : &it->second;
}

void TCopyMemo::Remember(const struct stat& source, TMade made) {
  Made[{source.st_dev, source.st_ino}] = std::move(made);
}

TCopyResult CopyEntryAt(int sourceDir, const std::string& sourceName, int targetDir,
                        const std::string& targetName, const TCopySettings& settings) {
  bool link = settings.ListedAs == TCopySettings::laLink;
  if (settings.ListedAs == TCopySettings::laAnything) {
    struct stat st;
    link = ::fstatat(sourceDir, sourceName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(st.st_mode);
  }
  return link ? CopyLink(sourceDir, sourceName, targetDir, targetName, settings)
              : CopyFile(sourceDir, sourceName, targetDir, targetName, settings);
}

TCopyResult ExpandingCopy(const std::string& source, const std::string& target,
                          const std::function<bool()>& keepGoing, int64_t shiftSeconds) {
  const auto [sourceFolder, sourceName] = SplitLast(source);
  const auto [targetFolder, targetName] = SplitLast(target);
  constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  TUniqueFd from(::open(sourceFolder.c_str(), flags));
  if (!from.Valid()) return Failed(TCopyResult::csSource, errno);
  TUniqueFd to(::open(targetFolder.c_str(), flags));
  if (!to.Valid()) return Failed(TCopyResult::csTarget, errno);
  TCopySettings settings;
  settings.KeepGoing = keepGoing;
  settings.ShiftSeconds = shiftSeconds;
  return CopyEntryAt(from.Get(), sourceName, to.Get(), targetName, settings);
}

}  // namespace duovex
