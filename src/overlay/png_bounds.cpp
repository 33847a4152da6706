#include "overlay/png_bounds.h"

#include <zlib.h>
#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace pavona {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 kSignatureSize = 8;
constexpr qint64 kChunkHeaderSize = 8;  // length and type; the CRC follows the data
constexpr qint64 kCrcSize = 4;
constexpr qint64 kHeaderDataSize = 13;
// Compressed image data up to this size is read whole: deflate packs at most 1032 bytes into
// one, so it inflates to no more than about 260 MB, a few tenths of a second's work, while
// checking every such picture (most of a skin's) would cost each open an inflate more.
constexpr quint64 kLargestDataReadWhole = 256 * 1024;
// The compressed data is read, and checked by inflating, in pieces of this size.
constexpr qint64 kPieceSize = 64 * 1024;
// The most an uncompressed deflate block holds.
constexpr quint32 kStoredBlockSize = 65535;
constexpr quint64 kHuge = std::numeric_limits<quint64>::max();

quint32 BigEndian32(const char* bytes) {
  const auto* b = reinterpret_cast<const uchar*>(bytes);
  return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

void AppendBigEndian32(QByteArray& out, quint32 value) {
  const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
  out.append(bytes, 4);
}

// Seeks to at when the device holds it.
bool SeekWithin(QIODevice& device, qint64 at) {
  return at <= device.size() && device.seek(at);
}

struct ChunkHeader {
  quint32 length = 0;
  QByteArray type;
};

// The chunk header at the device's position; none at the end or when the length is invalid.
std::optional<ChunkHeader> ReadChunkHeader(QIODevice& device) {
  char bytes[kChunkHeaderSize];
  if (device.read(bytes, kChunkHeaderSize) != kChunkHeaderSize)
    return std::nullopt;
  const quint32 length = BigEndian32(bytes);
  if (length > 0x7fffffffu)
    return std::nullopt;
  return ChunkHeader{length, QByteArray(bytes + 4, 4)};
}

// The bytes height rows of width pixels take inflated, each led by its filter byte.
quint64 RowsBytes(quint64 width, quint64 height, quint64 bitsPerPixel) {
  if (width == 0 || height == 0)
    return 0;
  const quint64 row = 1 + (width * bitsPerPixel + 7) / 8;
  return row > kHuge / height ? kHuge : row * height;
}

// The bytes all rows take inflated, from the header chunk's data; 0 for a header the reader
// refuses anyway.
quint64 InflatedRowBytes(const char* header) {
  const quint64 width = BigEndian32(header);
  const quint64 height = BigEndian32(header + 4);
  const int depth = static_cast<uchar>(header[8]);
  const int colourType = static_cast<uchar>(header[9]);
  const int interlace = static_cast<uchar>(header[12]);
  int channels = 0;
  switch (colourType) {
    case 0:  // grey
    case 3:  // palette
      channels = 1;
      break;
    case 4:  // grey and alpha
      channels = 2;
      break;
    case 2:  // red, green, blue
      channels = 3;
      break;
    case 6:  // red, green, blue and alpha
      channels = 4;
      break;
    default:
      return 0;
  }
  if ((depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) || interlace > 1)
    return 0;
  const quint64 bitsPerPixel = quint64(channels) * depth;
  if (interlace == 0)
    return RowsBytes(width, height, bitsPerPixel);
  // Seven passes over the picture, each a smaller picture of its own: first column and row,
  // and the steps between them.
  static const int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  quint64 total = 0;
  for (const auto& pass : kPasses) {
    const quint64 passWidth =
        width > quint64(pass[0]) ? (width - pass[0] + pass[2] - 1) / pass[2] : 0;
    const quint64 passHeight =
        height > quint64(pass[1]) ? (height - pass[1] + pass[3] - 1) / pass[3] : 0;
    const quint64 bytes = RowsBytes(passWidth, passHeight, bitsPerPixel);
    total = bytes > kHuge - total ? kHuge : total + bytes;
  }
  return total;
}

// Beyond this many bytes of rows the reader refuses the picture before it inflates anything:
// it decodes into at least half a byte for each byte of row data.
quint64 LargestRowBytesRead() {
  const int megabytes = QImageReader::allocationLimit();
  return megabytes > 0 ? quint64(megabytes) * 2 * 1024 * 1024 : kHuge;
}

// Inflates the compressed image data, which runs on through consecutive image data chunks
// from the one whose data starts at the device's position.
class ImageDataInflater {
 public:
  ImageDataInflater(QIODevice& device, quint32 firstLength)
      : device_(device), chunkLeft_(firstLength) {
    ready_ = inflateInit(&stream_) == Z_OK;
  }
  ~ImageDataInflater() { inflateEnd(&stream_); }
  ImageDataInflater(const ImageDataInflater&) = delete;
  ImageDataInflater& operator=(const ImageDataInflater&) = delete;

  // Fills out[0, size) as far as the data goes: fewer bytes once it ends or breaks.
  qint64 Inflate(char* out, quint32 size) {
    stream_.next_out = reinterpret_cast<Bytef*>(out);
    stream_.avail_out = size;
    while (ready_ && stream_.avail_out > 0) {
      if (stream_.avail_in == 0 && !NextPiece())
        break;
      if (inflate(&stream_, Z_NO_FLUSH) != Z_OK)
        ready_ = false;  // the stream's end, or broken data
    }
    return size - stream_.avail_out;
  }

 private:
  bool NextPiece() {
    while (chunkLeft_ == 0) {
      device_.skip(kCrcSize);
      const std::optional<ChunkHeader> header = ReadChunkHeader(device_);
      if (!header || header->type != "IDAT")
        return false;
      chunkLeft_ = header->length;
    }
    piece_ = device_.read(std::min<qint64>(chunkLeft_, kPieceSize));
    if (piece_.isEmpty())
      return false;
    chunkLeft_ -= quint32(piece_.size());
    stream_.next_in = reinterpret_cast<Bytef*>(piece_.data());
    stream_.avail_in = uInt(piece_.size());
    return true;
  }

  QIODevice& device_;
  quint32 chunkLeft_;
  QByteArray piece_;
  z_stream stream_{};
  bool ready_ = false;
};

// Whether the image data, in consecutive image data chunks from the one at start, holds more
// than bytes.
bool ImageDataLargerThan(QIODevice& device, qint64 start, quint64 bytes) {
  quint64 total = 0;
  qint64 at = start;
  while (SeekWithin(device, at)) {
    const std::optional<ChunkHeader> chunk = ReadChunkHeader(device);
    if (!chunk || chunk->type != "IDAT")
      return false;
    total += chunk->length;
    if (total > bytes)
      return true;
    at += kChunkHeaderSize + chunk->length + kCrcSize;
  }
  return false;
}

bool InflatesBeyond(QIODevice& device, quint32 firstLength, quint64 rowBytes) {
  ImageDataInflater data(device, firstLength);
  std::vector<char> room(kPieceSize);
  quint64 inflated = 0;
  while (inflated <= rowBytes) {
    const qint64 got = data.Inflate(room.data(), quint32(room.size()));
    inflated += quint64(got);
    if (got < qint64(room.size()))
      break;
  }
  return inflated > rowBytes;
}

// The file up to its image data, then the first rowBytes inflated bytes as a zlib stream of
// uncompressed blocks, one image data chunk each, then the end chunk. Empty when the data
// cannot be inflated again.
QByteArray CutAfterRows(QIODevice& device, qint64 imageDataStart, quint32 firstLength,
                        quint64 rowBytes) {
  device.seek(0);
  QByteArray out = device.read(imageDataStart);
  if (out.size() != imageDataStart || !device.seek(imageDataStart + kChunkHeaderSize))
    return QByteArray();
  out.reserve(qsizetype(imageDataStart + rowBytes + (rowBytes / kStoredBlockSize + 1) * 21 + 12));
  ImageDataInflater data(device, firstLength);
  uLong adler = adler32(0, nullptr, 0);
  quint64 left = rowBytes;
  bool first = true;
  while (left > 0) {
    const quint32 block = quint32(std::min<quint64>(left, kStoredBlockSize));
    const bool last = block == left;
    const qsizetype chunkStart = out.size();
    out.append(4, '\0');  // the length, set below
    out.append("IDAT", 4);
    if (first)
      out.append("\x78\x01", 2);  // zlib: deflate with a 32 KB window
    const char blockHeader[] = {char(last ? 1 : 0), char(block), char(block >> 8), char(~block),
                                char(~block >> 8)};
    out.append(blockHeader, sizeof blockHeader);
    const qsizetype at = out.size();
    out.resize(at + block);
    if (data.Inflate(out.data() + at, block) != block)
      return QByteArray();
    adler = adler32(adler, reinterpret_cast<const Bytef*>(out.constData() + at), block);
    if (last)
      AppendBigEndian32(out, quint32(adler));
    const quint32 length = quint32(out.size() - chunkStart - kChunkHeaderSize);
    const char lengthBytes[] = {char(length >> 24), char(length >> 16), char(length >> 8),
                                char(length)};
    std::memcpy(out.data() + chunkStart, lengthBytes, 4);
    AppendBigEndian32(
        out, quint32(crc32(0, reinterpret_cast<const Bytef*>(out.constData()) + chunkStart + 4,
                           uInt(out.size() - chunkStart - 4))));
    left -= block;
    first = false;
  }
  out.append("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  return out;
}

QByteArray CheckImageData(QIODevice& device) {
  char signature[kSignatureSize];
  if (device.read(signature, kSignatureSize) != kSignatureSize ||
      std::memcmp(signature, kSignature, kSignatureSize) != 0)
    return QByteArray();
  const std::optional<ChunkHeader> first = ReadChunkHeader(device);
  char headerData[kHeaderDataSize];
  if (!first || first->type != "IHDR" || first->length != kHeaderDataSize ||
      device.read(headerData, kHeaderDataSize) != kHeaderDataSize)
    return QByteArray();
  const quint64 rowBytes = InflatedRowBytes(headerData);
  if (rowBytes == 0 || rowBytes > LargestRowBytesRead())
    return QByteArray();
  device.skip(kCrcSize);
  // The chunks before the image data: palette, transparency, colour space, texts.
  for (;;) {
    const std::optional<ChunkHeader> chunk = ReadChunkHeader(device);
    if (!chunk || chunk->type == "IEND")
      return QByteArray();
    if (chunk->type == "IDAT") {
      const qint64 imageDataStart = device.pos() - kChunkHeaderSize;
      if (!ImageDataLargerThan(device, imageDataStart, kLargestDataReadWhole) ||
          !device.seek(imageDataStart + kChunkHeaderSize) ||
          !InflatesBeyond(device, chunk->length, rowBytes))
        return QByteArray();
      return CutAfterRows(device, imageDataStart, chunk->length, rowBytes);
    }
    if (!SeekWithin(device, device.pos() + chunk->length + kCrcSize))
      return QByteArray();
  }
}

}  // namespace

QByteArray PngCutAfterItsRows(QIODevice& device) {
  if (device.isSequential() || !device.seek(0))
    return QByteArray();
  QByteArray cut = CheckImageData(device);
  device.seek(0);
  return cut;
}

}  // namespace pavona
