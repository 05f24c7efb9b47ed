/*
 * Starts each batch from a fresh state, so no to-all answer or count reaches the next.
 */
#include "fileops/BatchState.h"

#include "platform/CancelRequested.h"

namespace duovex {

TBatchState Batch;

void ResetBatchState() {
  Batch = TBatchState();
}

void TBatchState::StartCopy(const TCopyOptions& options) {
  *this = TBatchState();
  CreateYesToAll = !options.ConfirmCreate;
  ReadOnlyYesToAll = !options.ConfirmReadonly;
  MakeBackups = options.MakeBackups;
  Prompter = options.Prompter;
  // Not part of the state reset above: a cancel left set would stop this batch before its first
  // row.
  CancelRequested = false;
}

void TBatchState::StartDelete(TPrompter& prompter) {
  *this = TBatchState();
  Prompter = &prompter;
  CancelRequested = false;
}

}  // namespace duovex
