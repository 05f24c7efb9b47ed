#include "platform/qt/QtText.h"

#include <QFile>
#include <QStringDecoder>

namespace duovex {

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
  return QFile::decodeName(QByteArray(name.data(), qsizetype(name.size())));
}

}  // namespace duovex
