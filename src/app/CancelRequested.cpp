/*
 * Defines one global flag that is false at program start.
 */
#include "app/CancelRequested.h"

namespace duovex {
bool CancelRequested = false;
}
