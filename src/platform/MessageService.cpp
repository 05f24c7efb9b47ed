/*
 * Translates button bits into answer codes and picks one answer from an offered set by a fixed
 * order of preference.
 */
#include "platform/MessageService.h"

namespace duovex {

int AnswerOfButton(TMsgButton button) {
  switch (button) {
    case mbYes:
      return mrYes;
    case mbNo:
      return mrNo;
    case mbOK:
      return mrOk;
    case mbCancel:
      return mrCancel;
    case mbAbort:
      return mrAbort;
    case mbRetry:
      return mrRetry;
    case mbIgnore:
      return mrIgnore;
    case mbAll:
      return mrAll;
    case mbNoToAll:
      return mrNoToAll;
    case mbYesToAll:
      return mrYesToAll;
  }
  return mrNone;
}

int DefaultAnswer(unsigned buttons) {
  if (buttons & mbOK) return mrOk;
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  // Tries the bits from lowest to highest, so mbAbort with mbRetry answers mrAbort.
  for (unsigned bit = 1; bit <= mbYesToAll; bit <<= 1)
    if (buttons & bit) return AnswerOfButton(static_cast<TMsgButton>(bit));
  // An empty set still answers OK.
  return mrOk;
}

}  // namespace duovex
