/*
 * Saves one side of a comparison through a replacement file that is committed only after the steps
 * before it have succeeded. Plain text streams straight into it, while a form is gathered in
 * memory first because its conversion takes the whole text.
 */
#include "text/SideWriter.h"

#include "platform/FileReplace.h"
#include "platform/FormConverter.h"

namespace duovex {

namespace {

// The stream SaveSide writes into: the temporary file of a replacement.
class TReplacingStream : public TStream {
 public:
  explicit TReplacingStream(TReplacingFile& file) : File(file) {}
  int64_t Read(void*, int64_t) override { return 0; }
  // A refused write returns 0, which SaveSide sees as a short count and turns into -1;
  // WriteViewerSide then asks the file for the errno.
  int64_t Write(const void* buffer, int64_t count) override {
    if (!File.Write(std::string_view(static_cast<const char*>(buffer), size_t(count)))) return 0;
    Written += count;
    return count;
  }
  int64_t Seek(int64_t) override { return Written; }
  int64_t Size() const override { return Written; }

 private:
  TReplacingFile& File;
  int64_t Written = 0;
};

}  // namespace

TSideWriteResult WriteViewerSide(TTextComparison& comparison, TSide side,
                                 const std::string& fileName, bool formFile, bool formHeader) {
  TSideWriteResult failed;
  TReplacingFile out(fileName);
  if (!out.Open()) {
    failed.SystemError = out.Error();
    return failed;
  }
  int result = 0;
  if (formFile) {
    TMemoryStream text;
    result = comparison.SaveSide(side, text);
    std::string bytes, error;
    if (result == 0 && !FormTextToBinary(text.Data, bytes, formHeader, &error)) {
      out.Abandon();
      failed.FormError = error;
      return failed;
    }
    if (result == 0 && !out.Write(bytes)) {
      failed.SystemError = out.Error();
      return failed;
    }
  } else {
    TReplacingStream stream(out);
    result = comparison.SaveSide(side, stream);
  }
  if (result != 0) {
    // Zero here means the file reported no error, for example when SaveSide could not read its
    // source in full: WriterError then gets -1.
    const int error = out.Error();
    out.Abandon();
    if (error)
      failed.SystemError = error;
    else
      failed.WriterError = result;
    return failed;
  }
  if (!out.Commit()) failed.SystemError = out.Error();
  return failed;
}

}  // namespace duovex
