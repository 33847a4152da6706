#include "check/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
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
// rows and colours, which deflate finds faster, and packs tighter, than in filtered rows.
std::vector<Bytef> StoredRows(const QImage& rgb) {
  const auto rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
  std::vector<Bytef> rows(static_cast<std::size_t>(rgb.height()) * (rowBytes + 1));
  Bytef* out = rows.data();
  for (int y = 0; y < rgb.height(); ++y) {
    *out++ = 0;
    std::memcpy(out, rgb.constScanLine(y), rowBytes);
    out += rowBytes;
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
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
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
