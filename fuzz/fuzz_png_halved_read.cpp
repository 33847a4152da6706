// The strips' own PNG row reader against Qt's reader: the input is a PNG file. Aborts when the
// row reader gives a picture that is not, pixel for pixel, the halving of the picture Qt's
// reader makes of the same file, or gives one where Qt's reader gives none. Every whole chunk's
// CRC is made right first: a changed byte then reaches the decoding instead of failing the CRC.
#include <zlib.h>
#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QtEndian>
#include <cstddef>
#include <cstdint>

#include "fuzz_failure.h"
#include "shell/picture_halving.h"
#include "shell/png_halved_read.h"

using namespace pavona;

namespace {

QImage Read(const QByteArray& file, bool halved) {
  QBuffer in;
  in.setData(file);
  in.open(QIODevice::ReadOnly);
  if (halved)
    return ReadPngHalved(in, [](const QSize&) { return true; });
  return QImageReader(&in).read();
}

void MendCrcs(QByteArray& file) {
  for (qsizetype at = 8; file.size() - at >= 12;) {
    const quint32 length = qFromBigEndian<quint32>(file.constData() + at);
    if (length > quint32(file.size() - at - 12))
      return;
    const auto* typed = reinterpret_cast<const Bytef*>(file.constData() + at + 4);
    qToBigEndian(quint32(crc32(0, typed, uInt(4 + length))), file.data() + at + 8 + length);
    at += 12 + qsizetype(length);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
  MendCrcs(file);
  const QImage halved = Read(file, true);
  if (halved.isNull())
    return 0;
  const QImage byQt = Read(file, false);
  if (byQt.isNull())
    FuzzFailure("the row reader read a file Qt's reader refuses");
  const bool alpha = byQt.hasAlphaChannel();
  if (byQt.format() != (alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32))
    FuzzFailure("Qt's reader gave another format than the row reader expects");
  if (halved !=
      HalvedPicture(alpha ? byQt.convertToFormat(QImage::Format_ARGB32_Premultiplied) : byQt))
    FuzzFailure("the row reader's halving differs from the halving of Qt's picture");
  return 0;
}
