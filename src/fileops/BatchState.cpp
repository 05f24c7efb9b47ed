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
  CancelRequested = false;
}

void TBatchState::StartDelete() {
  *this = TBatchState();
  CancelRequested = false;
}

}  // namespace duovex
