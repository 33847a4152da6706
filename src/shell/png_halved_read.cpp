#include "shell/png_halved_read.h"

#include <QBuffer>
#include <QtEndian>
#include <cstring>
#include <vector>

#include "overlay/picture_loader.h"
#include "overlay/png_bounds.h"
#include "shell/picture_halving.h"
#include "shell/plain_png_rows.h"

namespace pavona {

namespace {

void Premultiply(quint32* row, int width) {
  for (int x = 0; x < width; ++x)
    row[x] = qPremultiply(row[x]);
}

}  // namespace

QImage ReadPngHalved(QIODevice& device, const std::function<bool(const QSize&)>& halves) {
  // The signature, then the header chunk's length, type and data: width, height, bit depth,
  // colour type, compression, filter and interlacing.
  constexpr qint64 kHeadSize = 8 + 8 + 13;
  QByteArray bytes = device.read(kHeadSize);
  if (bytes.size() != kHeadSize || !bytes.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")) ||
      std::memcmp(bytes.constData() + 12, "IHDR", 4) != 0)
    return QImage();
  const auto* head = reinterpret_cast<const uchar*>(bytes.constData());
  const quint32 headWidth = qFromBigEndian<quint32>(head + 16);
  const quint32 headHeight = qFromBigEndian<quint32>(head + 20);
  // At most 2^31 - 1 a side; 8 bits a sample, RGB or RGBA, not interlaced.
  constexpr quint32 kLargestSide = 0x7fffffff;
  if (headWidth > kLargestSide || headHeight > kLargestSide || head[24] != 8 ||
      (head[25] != 2 && head[25] != 6) || head[28] != 0)
    return QImage();
  const QSize size(static_cast<int>(headWidth), static_cast<int>(headHeight));
  if (!halves(size))
    return QImage();
  bytes += device.readAll();
  {
    // Image data that inflates beyond the rows is read from a cut copy, the usual way.
    QBuffer whole;
    whole.setData(bytes);
    whole.open(QIODevice::ReadOnly);
    if (!PngCutAfterItsRows(whole).isEmpty())
      return QImage();
  }
  PlainPngRows rows(bytes);
  if (!rows.Start() || size.width() % 2 || size.height() % 2 || BeyondAllocationLimit(size))
    return QImage();
  const bool alpha = rows.hasAlpha();
  QImage halved(size / 2, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (halved.isNull())
    return QImage();
  const int width = size.width();
  std::vector<quint32> pair(std::size_t(width) * 2);
  quint32* top = pair.data();
  quint32* bottom = top + width;
  for (int y = 0; y < halved.height(); ++y) {
    if (!rows.ReadTwoRows(top, bottom))
      return QImage();
    if (alpha) {
      Premultiply(top, width);
      Premultiply(bottom, width);
    }
    HalveRows(top, bottom, width, reinterpret_cast<quint32*>(halved.scanLine(y)));
  }
  if (!rows.Finish())
    return QImage();
  return halved;
}

}  // namespace pavona
