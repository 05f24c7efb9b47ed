// Saving the sides of the file viewer: the questions, the backup, and writing each side as its
// marks say, through a temporary file renamed over the target so that a failed write (a full disk)
// leaves the file as it was.
#include <unistd.h>

#include <QAction>
#include <QFileDialog>

#include "core/CommonServices.h"
#include "platform/Error.h"
#include "platform/FileAttributes.h"
#include "platform/FileReplace.h"
#include "platform/FormConverter.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/qt/QtText.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"
#include "ui/viewer/ViewerSave.h"

namespace duovex {

namespace {

// The stream SaveSide writes into: the temporary file of a replacement.
class TReplacingStream : public TStream {
 public:
  explicit TReplacingStream(TReplacingFile& file) : File(file) {}
  int64_t Read(void*, int64_t) override { return 0; }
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

bool Exists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

// A second name for the old file, so that it stays under its own name until the new text has
// been written completely; a file system without links gets the old file renamed instead.
bool CreateBackup(const std::string& file, const std::string& backup) {
  return link(file.c_str(), backup.c_str()) == 0 || rename(file.c_str(), backup.c_str()) == 0;
}

}  // namespace

std::string BackupFileName(const std::string& fileName) {
  const std::string ext = ExtractFileExt(fileName);
  return ChangeFileExt(fileName, ".~" + (ext.size() > 1 ? ext.substr(1, 2) : std::string()));
}

int MakeBackup(const std::string& fileName) {
  if (!Exists(fileName)) return mrYes;  // nothing to keep
  const std::string backup = BackupFileName(fileName);
  int answer = mrYes;
  if (Exists(backup)) {
    do {
      const int attributes = FileGetAttr(backup);
      if (attributes != -1 && (attributes & atReadOnly)) {
        if (MessageDlg("Existing backup file is readonly.  Replace anyway?", MsgKind::Confirmation,
                       mbYes | mbCancel) != mrYes)
          return mrCancel;
        FileSetAttr(backup, attributes & ~atReadOnly);
      }
      if (unlink(backup.c_str()) == 0) {
        answer = mrYes;
        break;
      }
      answer = MessageDlg("Cannot delete old backup file.  Save anyway?" + backup, MsgKind::Warning,
                          mbYes | mbNo | mbCancel | mbRetry);
    } while (answer == mrRetry);
    if (answer != mrYes) return answer;
  }
  for (bool first = true; first || answer == mrRetry; first = false) {
    if (CreateBackup(fileName, backup)) return mrYes;
    answer = MessageDlg("Cannot create backup file.  Save anyway?\r" + backup,
                        MsgKind::Confirmation, mbYes | mbNo | mbCancel | mbRetry);
  }
  return answer;
}

std::string WriteViewerSide(TTextComparison& comparison, int side, const std::string& fileName,
                            bool formFile, bool formHeader) {
  TReplacingFile out(fileName);
  if (!out.Open()) return SystemErrorText(out.Error());
  int result = 0;
  if (formFile) {
    TMemoryStream text;
    result = comparison.SaveSide(side, text);
    std::string bytes, error;
    if (result == 0 && !FormTextToBinary(text.Data, bytes, formHeader, &error)) {
      out.Abandon();
      return error;
    }
    if (result == 0 && !out.Write(bytes)) return SystemErrorText(out.Error());
  } else {
    TReplacingStream stream(out);
    result = comparison.SaveSide(side, stream);
  }
  if (result != 0) {
    const int error = out.Error();
    out.Abandon();
    return error ? SystemErrorText(error) : DosErrorText(result);
  }
  if (!out.Commit()) return SystemErrorText(out.Error());
  return "";
}

int TViewerForm::SaveModified(int side, bool asNew) {
  std::string target = Sides[side].FileName;
  int answer;
  if (asNew) {
    const std::string name = AskFileName("Save As", target, true);
    if (name.empty()) return mrCancel;
    Sides[side].FileName = target = name;
    answer = mrYes;
  } else if (!MergeOutput.empty()) {
    target = MergeOutput;
    answer = MessageDlg("Write modified file to " + target + "?", MsgKind::Confirmation,
                        mbYes | mbNo | mbCancel);
  } else {
    answer = MessageDlg("Save changes to " + target + "?", MsgKind::Confirmation,
                        mbYes | mbNo | mbCancel);
  }
  if (answer != mrYes) return answer;
  if (!asNew && BackupAct->isChecked()) {
    answer = MakeBackup(target);
    if (answer != mrYes) return answer;
  }
  Saved = true;
  const std::string error =
      WriteViewerSide(Comparison, side, target, Sides[side].IsFormFile, FormHeader[side]);
  if (error.empty()) return mrYes;
  MessageDlg("Error saving file\r\r" + error, MsgKind::Error, mbOK);
  return mrCancel;
}

void TViewerForm::Save(bool asNew) {
  UpdateStatus();
  int left = mrNo, right = mrNo;
  if (Sides[1].Modified) left = SaveModified(1, asNew);
  if (left != mrCancel && Sides[2].Modified) right = SaveModified(2, asNew);
  // A left side written before the right one was cancelled is reloaded too, so that its marks
  // are not applied a second time.
  if (left != mrYes && right != mrYes) return;
  RememberPosition();
  Items->SetItems({});
  Reload();
  RestorePosition();
}

}  // namespace duovex
