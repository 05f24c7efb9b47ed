/*
 * Pins how a message is handled with no one there to click: its text is folded onto one line, a
 * default is picked from the buttons offered, or a script bound to Platform().Messages replies.
 */
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/StderrMessages.h"

namespace duovex {
namespace {

TEST(TMessageService, HeadlessLineFoldsRunsOfCarriageReturns) {
  TMessage m;
  m.Kind = mkWarning;
  m.Text = "Can't open /a b\r\rFile skipped.";
  EXPECT_EQ(TStderrMessages::LineOf(m), "Warning: Can't open /a b File skipped.");
  m.Kind = mkConfirmation;
  m.Text = "x\ry";
  EXPECT_EQ(TStderrMessages::LineOf(m), "Confirmation: x y");
}

TEST(TMessageService, DefaultAnswerPrefersOkThenCancelThenNo) {
  EXPECT_EQ(DefaultAnswer(mbOK | mbCancel), mrOk);
  // Cancel wins over No when both are offered; No is reached only without OK and Cancel.
  EXPECT_EQ(DefaultAnswer(mbYes | mbNo | mbCancel), mrCancel);
  EXPECT_EQ(DefaultAnswer(mbYes | mbNo), mrNo);
  EXPECT_EQ(DefaultAnswer(mbYesToAll), mrYesToAll);
}

TEST(TMessageService, ScriptedBindingRecordsAndAnswersInOrder) {
  TScriptedMessages script;
  Platform().Messages = &script;
  script.Answer(mrYes);
  script.AnswerWithText(mrOk, "/home");
  EXPECT_EQ(MessageDlg("first", mkConfirmation, mbYes | mbNo), mrYes);
  TMessage m;
  m.Dialog = "TPathWarning";
  m.Input = "/proposed";
  EXPECT_EQ(AskUser(m), mrOk);
  EXPECT_EQ(m.Input, "/home");
  // Both scripted answers are used up by now, so this question gets mrOk from its only button, is
  // counted in Unexpected and still lands in Asked.
  EXPECT_EQ(MessageDlg("third", mkWarning, mbOK), mrOk);
  EXPECT_EQ(script.Unexpected, 1);
  ASSERT_EQ(script.Asked.size(), 3u);
  EXPECT_EQ(script.Asked[0].Kind, mkConfirmation);
  EXPECT_EQ(script.Asked[1].Dialog, "TPathWarning");
}

}  // namespace
}  // namespace duovex
