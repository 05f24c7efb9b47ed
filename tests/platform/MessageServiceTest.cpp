#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/StderrMessages.h"

namespace duovex {
namespace {

TEST(MessageService, HeadlessLineFoldsRunsOfCarriageReturns) {
  Message m;
  m.Kind = MsgKind::Warning;
  m.Text = "Can't open /a b\r\rFile skipped.";
  EXPECT_EQ(StderrMessages::LineOf(m), "Warning: Can't open /a b File skipped.");
  m.Kind = MsgKind::Confirmation;
  m.Text = "x\ry";
  EXPECT_EQ(StderrMessages::LineOf(m), "Confirmation: x y");
}

TEST(MessageService, DefaultAnswerPrefersOkThenCancelThenNo) {
  EXPECT_EQ(DefaultAnswer(mbOK | mbCancel), mrOk);
  EXPECT_EQ(DefaultAnswer(mbYes | mbNo | mbCancel), mrCancel);
  EXPECT_EQ(DefaultAnswer(mbYes | mbNo), mrNo);
  EXPECT_EQ(DefaultAnswer(mbYesToAll), mrYesToAll);
}

TEST(MessageService, ScriptedBindingRecordsAndAnswersInOrder) {
  ScriptedMessages script;
  Platform().Messages = &script;
  script.Answer(mrYes);
  script.AnswerWithText(mrOk, "/home");
  EXPECT_EQ(MessageDlg("first", MsgKind::Confirmation, mbYes | mbNo), mrYes);
  Message m;
  m.Dialog = "TPathWarning";
  m.Input = "/proposed";
  EXPECT_EQ(AskUser(m), mrOk);
  EXPECT_EQ(m.Input, "/home");
  EXPECT_EQ(MessageDlg("third", MsgKind::Warning, mbOK), mrOk);
  EXPECT_EQ(script.Unexpected, 1);
  ASSERT_EQ(script.Asked.size(), 3u);
  EXPECT_EQ(script.Asked[0].Kind, MsgKind::Confirmation);
  EXPECT_EQ(script.Asked[1].Dialog, "TPathWarning");
}

}  // namespace
}  // namespace duovex
