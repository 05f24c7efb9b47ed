#pragma once
// The delivery of window events guarded against memory running out: a command whose allocation
// fails is stopped, what it held is freed as the failure unwinds, the user is told, and the
// windows go on. Without it the failure would cross the toolkit's event loop and end the program.
#include <new>

namespace duovex {

// Tells the user that memory ran out and the command was stopped; never throws.
void TellOutOfMemory() noexcept;

// Answers deliver(); an allocation failure in it is told through TellOutOfMemory and answers
// false (the event counts as not handled).
template <typename F>
bool DeliverGuarded(F&& deliver) {
  try {
    return deliver();
  } catch (const std::bad_alloc&) {
    TellOutOfMemory();
    return false;
  }
}

}  // namespace duovex
