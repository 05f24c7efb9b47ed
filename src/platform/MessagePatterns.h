#pragma once
// The engine composes its messages and error texts in English. Without the window library they
// reach the user's language here: the text is matched against the fixed patterns the engine
// composes for what a run without windows can meet ("Error loading %1: %2"), and a pattern that
// matches whole is replaced by its translation from the message catalogue, names and counts kept
// as they are. A text no pattern matches is translated line by line; what still matches nothing
// comes back as it came.
#include <string>

namespace duovex {

// text with its line breaks as "\r" or "\n"; the result has them as "\n". text itself while the
// message catalogue is closed.
std::string TranslateComposed(const std::string& text);

}  // namespace duovex
