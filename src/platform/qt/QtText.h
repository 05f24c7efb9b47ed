#pragma once
// Engine texts (bytes) to Qt strings and back. Texts are drawn as UTF-8, falling back to Latin-1
// for bytes that are not valid UTF-8; file names are decoded in the locale's encoding.
#include <QString>
#include <string>

namespace duovex {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
QString FileNameToQString(const std::string& name);

}  // namespace duovex
