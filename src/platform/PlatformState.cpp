/*
 * Defines the cancel flag and the work pool; stopping their work and restoring the service binding
 * are separate calls.
 */
#include "platform/PlatformState.h"

#include "platform/CancelRequested.h"
#include "platform/Platform.h"
#include "platform/WorkPool.h"

namespace duovex {

bool CancelRequested = false;
TWorkPool WorkPool;

void StopPlatformWork() {
  CancelRequested = false;
  WorkPool.CancelAll();
}

void ResetPlatformState() {
  ResetPlatform();
}

}  // namespace duovex
