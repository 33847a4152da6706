#include "support/inflating_png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pavona {

namespace {

void AppendBigEndian32(QByteArray& out, quint32 value) {
  const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
  out.append(bytes, 4);
}

void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
  AppendBigEndian32(out, quint32(data.size()));
  const QByteArray typed = QByteArray(type, 4) + data;
  out += typed;
  AppendBigEndian32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                       uInt(typed.size()))));
}

int Channels(int colourType) {
  switch (colourType) {
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 1;
  }
}

// The Paeth predictor, as PNG defines it.
int Paeth(int left, int above, int aboveLeft) {
  const int estimate = left + above - aboveLeft;
  const int fromLeft = std::abs(estimate - left);
  const int fromAbove = std::abs(estimate - above);
  const int fromAboveLeft = std::abs(estimate - aboveLeft);
  if (fromLeft <= fromAbove && fromLeft <= fromAboveLeft)
    return left;
  return fromAbove <= fromAboveLeft ? above : aboveLeft;
}

// The rows as inflated: every row of every pass led by filter byte 0 (none), or by the five
// filter types in turn.
QByteArray Rows(const PngShape& shape) {
  const int bitsPerPixel = Channels(shape.colourType) * shape.depth;
  struct Pass {
    int x, y, dx, dy;
  };
  const std::vector<Pass> passes =
      shape.interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                       : std::vector<Pass>{{0, 0, 1, 1}};
  QByteArray rows;
  quint32 noise = 1;
  for (const Pass& pass : passes) {
    const int width = shape.width > pass.x ? (shape.width - pass.x + pass.dx - 1) / pass.dx : 0;
    const int height = shape.height > pass.y ? (shape.height - pass.y + pass.dy - 1) / pass.dy : 0;
    if (width == 0)
      continue;
    const int rowBytes = (width * bitsPerPixel + 7) / 8;
    QByteArray prior(rowBytes, '\0');
    for (int y = 0; y < height; ++y) {
      if (!shape.filtered) {
        rows.append('\0');
        for (int i = 0; i < rowBytes; ++i)
          rows.append(char((rows.size() * 7) & 0xff));
        continue;
      }
      // Smooth runs broken by jumps, so that every predictor wins somewhere.
      QByteArray raw(rowBytes, '\0');
      for (int i = 0; i < rowBytes; ++i) {
        noise = noise * 1103515245u + 12345u;
        raw[i] = char((noise >> 24) % 5 == 0 ? noise >> 16 : (i + y * 3) & 0xff);
      }
      const int type = y % 5;
      rows.append(char(type));
      rows += PngFiltered(type, raw, prior, std::max(1, bitsPerPixel / 8));
      prior = raw;
    }
  }
  return rows;
}

// Deflates input on in stream, ending on a byte: the stream can go on after it.
QByteArray DeflateFlushed(z_stream& stream, const QByteArray& input) {
  QByteArray out(int(deflateBound(&stream, uLong(input.size()))) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
  stream.avail_in = uInt(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  deflate(&stream, Z_SYNC_FLUSH);
  out.resize(out.size() - int(stream.avail_out));
  return out;
}

}  // namespace

QByteArray PngFiltered(int type, const QByteArray& raw, const QByteArray& prior,
                       int bytesPerPixel) {
  const int bpp = bytesPerPixel;
  QByteArray out(raw.size(), '\0');
  for (int i = 0; i < raw.size(); ++i) {
    const int x = uchar(raw[i]);
    const int left = i >= bpp ? uchar(raw[i - bpp]) : 0;
    const int above = uchar(prior[i]);
    const int aboveLeft = i >= bpp ? uchar(prior[i - bpp]) : 0;
    const int predicted = type == 1   ? left
                          : type == 2 ? above
                          : type == 3 ? (left + above) / 2
                          : type == 4 ? Paeth(left, above, aboveLeft)
                                      : 0;
    out[i] = char((x - predicted) & 0xff);
  }
  return out;
}

MadePng MakePng(const PngShape& shape, quint64 extraMegabytes) {
  const QByteArray rows = Rows(shape);
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  QByteArray data = DeflateFlushed(stream, rows);
  deflateEnd(&stream);

  // A megabyte of zeros on a stream of its own refers to nothing before it: it can follow any
  // data, as often as wanted.
  const quint64 megabyte = 1 << 20;
  z_stream zerosStream{};
  deflateInit2(&zerosStream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  const QByteArray zeros = DeflateFlushed(zerosStream, QByteArray(int(megabyte), '\0'));
  deflateEnd(&zerosStream);
  for (quint64 n = 0; n < extraMegabytes; ++n)
    data += zeros;
  data.append("\x03\x00", 2);  // an empty last block
  const uLong rowsSum = adler32(
      adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.constData()), uInt(rows.size()));
  // The sum of n zeros is 1 and n.
  const quint64 zeroBytes = extraMegabytes * megabyte;
  const uLong zerosSum = uLong((zeroBytes % 65521) << 16 | 1);
  AppendBigEndian32(data, quint32(adler32_combine(rowsSum, zerosSum, z_off_t(zeroBytes))));

  QByteArray header;
  AppendBigEndian32(header, quint32(shape.width));
  AppendBigEndian32(header, quint32(shape.height));
  header.append(char(shape.depth));
  header.append(char(shape.colourType));
  header.append('\0');  // deflate
  header.append('\0');  // filtered row by row
  header.append(char(shape.interlaced ? 1 : 0));

  MadePng made;
  made.rowBytes = quint64(rows.size());
  made.file = QByteArray("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(made.file, "IHDR", header);
  // Image data in chunks of 64 KB, as encoders write it.
  for (int at = 0; at < data.size(); at += 1 << 16)
    AppendChunk(made.file, "IDAT", data.mid(at, 1 << 16));
  AppendChunk(made.file, "IEND", QByteArray());
  return made;
}

}  // namespace pavona
