#include "text/ViewerSide.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/DosTime.h"
#include "platform/Error.h"
#include "platform/FileAttributes.h"
#include "platform/FormConverter.h"
#include "platform/NullDevice.h"
#include "platform/Platform.h"
#include "platform/StringList.h"

namespace duovex {

namespace {

class TFileHandle {
 public:
  explicit TFileHandle(int fd) : Fd(fd) {}
  ~TFileHandle() {
    if (Fd >= 0) close(Fd);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  int Fd;
};

// A load failure; the message is the system's reason, shown after the file's name.
EDuovexError LoadError(const char* reason) {
  return EDuovexError(reason, "EFOpenError");
}

// Opens for reading without ever blocking: only a regular file is read (a FIFO or device fails as
// a file that cannot be opened, "Not a regular file").
int OpenForReading(const std::string& path, struct stat& st) {
  int attributes = FileGetAttr(path);  // -1 for a missing file, which open() then names
  if (attributes != -1 && (attributes & atSystem)) throw LoadError("Not a regular file");
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw LoadError(std::strerror(errno));
  if (fstat(fd, &st) != 0) {
    int error = errno;
    close(fd);
    throw LoadError(std::strerror(error));
  }
  if (!S_ISREG(st.st_mode)) {
    close(fd);
    throw LoadError(S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a regular file");
  }
  return fd;
}

ssize_t ReadSome(int fd, char* buffer, size_t count) {
  for (;;) {
    ssize_t n = read(fd, buffer, count);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// Reads straight into the result: the size first, then whatever more the file holds. The end is
// probed through a small buffer, so a file that is as long as its size is never copied.
std::string ReadAll(int fd, off_t sizeHint) {
  std::string data(sizeHint > 0 ? static_cast<size_t>(sizeHint) : 0, '\0');
  size_t used = 0;
  char probe[4096];
  for (;;) {
    ssize_t n = used < data.size() ? ReadSome(fd, data.data() + used, data.size() - used)
                                   : ReadSome(fd, probe, sizeof probe);
    if (n < 0) throw EDuovexError(std::strerror(errno), "EReadError");
    if (n == 0) break;
    if (used == data.size()) data.append(probe, static_cast<size_t>(n));
    used += static_cast<size_t>(n);
  }
  data.resize(used);
  return data;
}

}  // namespace

std::string DecodeSideBytes(std::string bytes, TViewerSide& side, TPrompter& prompter) {
  std::string text, error;
  if (side.RequestedEncoding) {
    TTextEncoding requested = *side.RequestedEncoding;
    if (DecodeText(bytes, requested, text, error)) {
      side.Encoding = requested;
      return text;
    }
    prompter.Tell(side.FileName + " is not in " + requested.Label() + ": " + error, mkWarning);
  }
  TTextEncoding detected = DetectEncoding(bytes);
  if (!detected.Decoded()) {
    side.Encoding = detected;
    return bytes;
  }
  if (!DecodeText(bytes, detected, text, error)) {
    detected = TTextEncoding{"ISO-8859-1", false};
    DecodeText(bytes, detected, text, error);
  }
  side.Encoding = detected;
  return text;
}

bool IsFormFileName(const std::string& fileName) {
  size_t slash = fileName.rfind('/');
  size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string ext = AsciiLower(fileName.substr(dot));
  return ext == ".dfm" || ext == ".~dfm" || ext == ".~df";
}

void LoadSide(TViewerSide& side, bool noEdit, TPrompter& prompter) {
  side.ReadOnly = false;
  side.Editable = !noEdit;
  side.IsFormFile = false;
  side.Encoding = TTextEncoding();
  side.Stream.reset();
  if (side.FileName.empty()) return;
  int attributes = FileGetAttr(side.FileName);
  if (attributes != -1 && (attributes & atReadOnly)) {
    side.ReadOnly = true;
    side.Editable = false;
  }
  side.Stream = std::make_unique<TMemoryStream>();
  if (IsNullDevice(side.FileName)) {  // an empty side that is never written
    side.ReadOnly = true;
    side.Editable = false;
    side.FileTime = 0;
    return;
  }
  SetBusyCursor(true);
  try {
    struct stat st {};
    TFileHandle file(OpenForReading(side.FileName, st));
    side.FileTime = DosTimeOf(st.st_mtime);
    std::string bytes = ReadAll(file.Fd, st.st_size);
    if (IsFormFileName(side.FileName)) {
      side.IsFormFile = true;
      std::string text;
      if (FormBinaryToText(bytes, text))
        bytes = std::move(text);
      else
        side.IsFormFile = false;
    }
    // A form file, whether its binary form converted or not, is read as it is.
    side.Stream->Data = IsFormFileName(side.FileName)
                            ? std::move(bytes)
                            : DecodeSideBytes(std::move(bytes), side, prompter);
  } catch (const EDuovexError& e) {
    side.Stream.reset();
    SetBusyCursor(false);
    prompter.Tell("Error loading " + side.FileName + ": " + e.what(), mkError);
  } catch (const std::bad_alloc&) {
    side.Stream.reset();
    SetBusyCursor(false);
    prompter.Tell("Error loading " + side.FileName + ": " + std::strerror(ENOMEM), mkError);
  }
  SetBusyCursor(false);
}

}  // namespace duovex
