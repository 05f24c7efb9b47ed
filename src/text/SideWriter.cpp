/*
 * Rebuilds one side of an aligned pair by walking its rows, taking each line's bytes from the
 * side's own stream or the other side's as the row's mark says. The bytes gather in a buffer that
 * is handed on in blocks to a stream. That stream is a thin wrapper around the replacement file
 * or, where the text must be converted first, a block of memory. Commit comes last, and the error
 * paths before it return without reaching it.
 */
#include "text/SideWriter.h"

#include "platform/FileReplace.h"
#include "platform/FormConverter.h"

namespace duovex {

namespace {

// The stream WriteEditedSide writes into: the temporary file of a replacement.
class TReplacingStream : public TStream {
 public:
  explicit TReplacingStream(TReplacingFile& file) : File(file) {}
  int64_t Read(void*, int64_t) override { return 0; }
  // A failed write reports 0 bytes, which the row walk sees as a short count and turns into -1;
  // the error code stays with File for WriteViewerSide to fetch.
  int64_t Write(const void* buffer, int64_t count) override {
    if (!File.Write(std::string_view(static_cast<const char*>(buffer), size_t(count)))) return 0;
    Written += count;
    return count;
  }
  // The requested position is ignored: bytes are only appended here.
  int64_t Seek(int64_t) override { return Written; }
  int64_t Size() const override { return Written; }

 private:
  TReplacingFile& File;
  int64_t Written = 0;
};

}  // namespace

int WriteEditedSide(TAlignedText& text, TSide side, TStream& stream) {
  const TSide across = OtherSide(side);
  const TStreamCache& cache = text.CacheOf(side);
  TStream* own = cache.Stream;
  TStream* other = text.CacheOf(across).Stream;
  // A line put in where the side had none ends as the nearest line above it on the side; at the
  // top, with the side's terminator.
  std::string lastTerm(1, cache.DetectedTerm1);
  if (cache.DetectedTerm2) lastTerm += cache.DetectedTerm2;
  std::string buffer;
  bool failed = false;
  auto flush = [&] {
    if (!failed && !buffer.empty() &&
        stream.Write(buffer.data(), static_cast<int64_t>(buffer.size())) !=
            static_cast<int64_t>(buffer.size()))
      failed = true;
    buffer.clear();
  };
  // A short read also sets failed, so -1 can come from a source stream as well as from the target.
  auto append = [&](TStream* from, int64_t start, int64_t end) {
    if (end <= start) return;
    const size_t at = buffer.size();
    buffer.resize(at + static_cast<size_t>(end - start));
    from->Seek(start);
    if (from->Read(buffer.data() + at, end - start) != end - start) failed = true;
  };
  const TRowMark copyIn = side == sdLeft ? rmCopyLeft : rmCopyRight;
  const TRowMark deleteOwn = side == sdLeft ? rmDeleteLeft : rmDeleteRight;
  // The last line written ended the text without a terminator; a line after it needs one.
  bool openEnd = false;
  for (int r = 0; r < text.Rows.Count && !failed; ++r) {
    const TSyncRow row = text.Rows.Get(r);
    const int ownLine = side == sdLeft ? row.Left : row.Right;
    const int otherLine = side == sdLeft ? row.Right : row.Left;
    const bool copied = row.Mark == copyIn;
    const bool deleted = row.Mark == deleteOwn;
    if (deleted || (copied ? otherLine < 0 : ownLine < 0)) continue;
    if (openEnd) buffer += lastTerm;
    if (copied) {
      // The other side's bytes with the terminator of the line they replace (or the
      // neighbours'); a piece of a longer line stays a piece.
      const TAlignedText::TLineBytes from = text.LineBytes(across, otherLine);
      append(other, from.Start, from.ContentEnd);
      // Nothing is added after such a piece, so the next piece continues the same line.
      if (from.ContentEnd == from.End && !from.Last) {
        openEnd = false;
      } else if (ownLine >= 0) {
        const TAlignedText::TLineBytes mine = text.LineBytes(side, ownLine);
        append(own, mine.ContentEnd, mine.End);
        openEnd = mine.ContentEnd == mine.End && mine.Last;
      } else {
        buffer += lastTerm;
        openEnd = false;
      }
    } else {
      const TAlignedText::TLineBytes mine = text.LineBytes(side, ownLine);
      append(own, mine.Start, mine.End);
      // The terminator is taken from the buffer's tail, so this must come before the flush below
      // empties it.
      if (mine.ContentEnd < mine.End)
        lastTerm.assign(buffer, buffer.size() - static_cast<size_t>(mine.End - mine.ContentEnd));
      openEnd = mine.ContentEnd == mine.End && mine.Last;
    }
    if (buffer.size() >= 65536) flush();
  }
  flush();
  return failed ? -1 : 0;
}

TSideWriteResult WriteViewerSide(TAlignedText& text, TSide side, const std::string& fileName,
                                 bool formFile, bool formHeader, const TTextEncoding& encoding) {
  TSideWriteResult failed;
  TReplacingFile out(fileName);
  if (!out.Open()) {
    failed.SystemError = out.Error();
    return failed;
  }
  int result = 0;
  if (formFile) {
    // The conversion needs the whole text at once, so the side is collected in memory before
    // anything goes to out.
    TMemoryStream form;
    result = WriteEditedSide(text, side, form);
    std::string bytes, error;
    if (result == 0 && !FormTextToBinary(form.Data, bytes, formHeader, &error)) {
      out.Abandon();
      failed.FormError = error;
      return failed;
    }
    if (result == 0 && !out.Write(bytes)) {
      failed.SystemError = out.Error();
      return failed;
    }
  } else if (encoding.Decoded()) {
    TMemoryStream decoded;
    result = WriteEditedSide(text, side, decoded);
    std::string bytes;
    if (result == 0 && !EncodeText(decoded.Data, encoding, bytes, failed.UnencodableLine)) {
      out.Abandon();
      return failed;
    }
    if (result == 0 && !out.Write(bytes)) {
      failed.SystemError = out.Error();
      return failed;
    }
  } else {
    TReplacingStream stream(out);
    result = WriteEditedSide(text, side, stream);
  }
  if (result != 0) {
    // Fetched before Abandon so that it is the write's own error; 0 means the failure came from
    // elsewhere, and the writer's -1 is reported instead.
    const int error = out.Error();
    out.Abandon();
    if (error)
      failed.SystemError = error;
    else
      failed.WriterError = result;
    return failed;
  }
  // The result still holds its defaults here, so despite its name it reports success unless Commit
  // fails.
  if (!out.Commit()) failed.SystemError = out.Error();
  return failed;
}

}  // namespace duovex
