#include "templates/template_encoding.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include "document/text_encoding.h"

namespace pavona {

namespace {

const char kUtf8Bom[] = "\xEF\xBB\xBF";

bool IsValidUtf8(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder.decode(QByteArrayView(bytes.data(), bytes.size()));
  return !decoder.hasError();
}

bool IsCodePage(XmlEncoding encoding) {
  return encoding == XmlEncoding::Latin1 || encoding == XmlEncoding::Windows1252;
}

}  // namespace

std::string EncodeTemplateText(const std::string& utf8, XmlEncoding skinEncoding) {
  // A character the code page lacks would need a character reference, which is not text
  // inside CDATA or a comment; such a template stays UTF-8, which the reader recognises.
  if (IsCodePage(skinEncoding) && IsEncodable(utf8, skinEncoding))
    return EncodeFromUtf8(utf8, skinEncoding);
  return utf8;
}

std::string DecodeTemplateText(const std::string& bytes, XmlEncoding skinEncoding) {
  std::string text = bytes;
  if (text.compare(0, 3, kUtf8Bom) == 0)
    text.erase(0, 3);
  if (IsValidUtf8(text))
    return text;
  // Bytes that are no UTF-8 are 8-bit text; Windows wrote it in windows-1252.
  const XmlEncoding codePage =
      skinEncoding == XmlEncoding::Latin1 ? XmlEncoding::Latin1 : XmlEncoding::Windows1252;
  return DecodeToUtf8(text, codePage);
}

}  // namespace pavona
