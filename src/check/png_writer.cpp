#include "check/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace pavona {

namespace {

void AppendUint32(QByteArray& out, std::uint32_t value) {
  const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 8), static_cast<char>(value)};
  out.append(bytes, 4);
}

// A chunk: length, type, data and the CRC of type and data.
void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
  AppendUint32(out, static_cast<std::uint32_t>(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* crcFrom = reinterpret_cast<const Bytef*>(out.constData() + start);
  AppendUint32(
      out, static_cast<std::uint32_t>(crc32(0, crcFrom, static_cast<uInt>(out.size() - start))));
}

// Every row as PNG stores it, unfiltered (filter byte 0): rendered pages repeat whole runs of
// rows and colours, which deflate finds faster, and packs tighter, than in filtered rows. The
// bytes are taken straight from the 32-bit pixels: the toolkit's conversion would hand the
// work to its shared thread pool, where pages rendered at once wait for each other.
std::vector<Bytef> StoredRows(const QImage& image) {
  const auto width = static_cast<std::size_t>(image.width());
  std::vector<Bytef> rows(static_cast<std::size_t>(image.height()) * (width * 3 + 1));
  Bytef* out = rows.data();
  for (int y = 0; y < image.height(); ++y) {
    *out++ = 0;
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (std::size_t x = 0; x < width; ++x) {
      *out++ = static_cast<Bytef>(qRed(line[x]));
      *out++ = static_cast<Bytef>(qGreen(line[x]));
      *out++ = static_cast<Bytef>(qBlue(line[x]));
    }
  }
  return rows;
}

// The rows deflated at zlib's fastest level (its run-length mode is no faster on pages, and
// gives files twice the size).
QByteArray Deflated(const std::vector<Bytef>& rows) {
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
    return QByteArray();
  QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(rows.size()))),
                    Qt::Uninitialized);
  stream.next_in = const_cast<Bytef*>(rows.data());
  stream.avail_in = static_cast<uInt>(rows.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  packed.truncate(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return done ? packed : QByteArray();
}

}  // namespace

QByteArray EncodePagePng(const QImage& image) {
  if (image.isNull())
    return QByteArray();
  const bool thirtyTwoBit =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
  const QImage rgb = thirtyTwoBit ? image : image.convertToFormat(QImage::Format_RGB32);
  const std::vector<Bytef> rows = StoredRows(rgb);

  QByteArray packed = Deflated(rows);
  if (packed.isEmpty())
    return QByteArray();

  QByteArray header;
  AppendUint32(header, static_cast<std::uint32_t>(rgb.width()));
  AppendUint32(header, static_cast<std::uint32_t>(rgb.height()));
  header.append("\x08\x02\x00\x00\x00",
                5);  // 8 bits, RGB, deflate, a filter byte a row, no interlace

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", QByteArray());
  return png;
}

}  // namespace pavona
