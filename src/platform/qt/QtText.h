#pragma once
// Engine texts (bytes) to Qt strings and back. Texts are drawn as UTF-8, falling back to Latin-1
// when the bytes are not valid UTF-8. File names (and texts that hold them) are shown as the
// folder report writes them: each valid UTF-8 sequence as its character, each byte that is not
// part of one as its Latin-1 character, so a name is never shown with U+FFFD.
#include <QString>
#include <string>

namespace duovex {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
QString FileNameToQString(const std::string& name);

}  // namespace duovex
