/*
 * Holds the cancel flag's storage, which starts out as false.
 */
#include "platform/CancelRequested.h"

namespace duovex {
bool CancelRequested = false;
}
