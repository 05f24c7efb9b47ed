#pragma once
// The engine composes its messages in English (the headless modes print them so). The window's
// message service shows them in the user's language: each text is matched against the fixed
// patterns the engine and the windows compose ("Copy %1 items\n\nfrom %2\nto %3"), and a pattern
// that matches is replaced by its translation, the variable parts (names, counts) kept as they
// are. A text no pattern matches whole is translated paragraph by paragraph, then line by line;
// what still matches nothing is shown as it came.
#include <QString>

namespace duovex {

// text with its line breaks as "\n".
QString TranslateMessage(const QString& text);

}  // namespace duovex
