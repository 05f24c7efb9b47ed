#include "platform/qt/QtText.h"

#include <QStringDecoder>

namespace duovex {

namespace {

// The length of the valid UTF-8 sequence at the start of text (no overlong forms, surrogates or
// values past U+10FFFF), or 0 when it does not start with one.
size_t Utf8SequenceLength(const unsigned char* p, size_t n) {
  const unsigned char b = p[0];
  if (b < 0x80) return 1;
  size_t length;
  char32_t value, least;
  if (b >= 0xC2 && b <= 0xDF)
    length = 2, value = b & 0x1F, least = 0x80;
  else if (b >= 0xE0 && b <= 0xEF)
    length = 3, value = b & 0x0F, least = 0x800;
  else if (b >= 0xF0 && b <= 0xF4)
    length = 4, value = b & 0x07, least = 0x10000;
  else
    return 0;
  if (length > n) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (p[i] & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString ToQString(const std::string& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
  if (!decoder.hasError()) return decoded;
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string FromQString(const QString& text) {
  return text.toStdString();
}

QString FileNameToQString(const std::string& name) {
  const auto* p = reinterpret_cast<const unsigned char*>(name.data());
  const size_t n = name.size();
  QString shown;
  shown.reserve(qsizetype(n));
  size_t i = 0;
  while (i < n) {
    size_t start = i;  // a run of valid sequences, decoded at once
    for (size_t length; i < n && (length = Utf8SequenceLength(p + i, n - i)) > 0;) i += length;
    if (i > start) shown += QString::fromUtf8(name.data() + start, qsizetype(i - start));
    if (i < n) shown += QChar(char16_t(p[i++]));
  }
  return shown;
}

}  // namespace duovex
