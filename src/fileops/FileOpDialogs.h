#pragma once
// The questions of the file operations that their own dialogs ask, as messages for a prompter, and
// how each dialog reads and answers them. The Qt dialogs (src/fileops/ui/) read the same fields.
//
//  TCopyWarning   Fields: target path, target date text, source path, source date text.
//                 Answers mrYes, mrYesToAll, mrNo, mrNoToAll or mrCancel.
//  TDeleteConfirm Fields: left count, right count (decimal).
//                 Input in: the sides checked when it opens; out: the sides chosen.
//                 Sides are "0" none, "1" left, "2" right, "3" both. Answers mrYes or mrNo.
//  TDeleteWarning Caption: set by the caller; Fields: the path; Text: the message.
//                 Answers mrYes, mrYesToAll, mrNo or mrCancel.
//  TRenameDlg     Input in: the old name; out: the new name. Answers mrOk or mrCancel.
#include <string>

#include "platform/MessageService.h"

namespace duovex {

inline constexpr const char* CopyWarningCaption = "Confirm Copy Operation";
inline constexpr const char* DeleteConfirmCaption = "Confirm File Deletion";
inline constexpr const char* RenameCaption = "Rename File";

TMessage CopyWarningMessage(const std::string& targetPath, const std::string& targetDate,
                            const std::string& sourcePath, const std::string& sourceDate);
TMessage DeleteConfirmMessage(int leftCount, int rightCount, int checkedSides);
TMessage DeleteWarningMessage(const std::string& caption, const std::string& path,
                              const std::string& text);
TMessage RenameMessage(const std::string& oldName);

// The prompt of TDeleteConfirm for the counts of the checked sides.
std::string DeletePrompt(int leftCount, int rightCount, int checkedSides);
// The count label of one side: count + " item(s)".
std::string ItemsText(int count);
// The sides of a TDeleteConfirm answer (0 to 3); anything else is 0.
int SidesOfInput(const std::string& input);

}  // namespace duovex
