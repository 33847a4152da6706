/*
 * Reads the rows of a PNG held in memory after first checking the whole file. Start walks every
 * chunk once, checking length, type letters, CRC and order, records where the image data chunks
 * lie, and then opens a zlib stream over them. ReadTwoRows inflates two filtered rows at a time
 * into a ring of three buffers, undoes their filters against the row above, and converts them to
 * 0xAARRGGBB pixels. Finish, called after the last row, reads the compressed stream to its end.
 * Calls must come in that order: ReadTwoRows and Finish fail if Start did not succeed.
 */
#include "shell/plain_png_rows.h"

#include <zlib.h>
#include <QtEndian>

#include <cstring>

#include "shell/png_unfilter.h"

namespace pavona {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;
// Beyond these, the usual reader refuses a picture (its libpng's limits): no row is read here
// that it would not read.
constexpr quint32 kLargestSide = 1000000;
constexpr quint32 kLargestChunk = 8000000;

bool IsLetter(uchar c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A chunk whose type starts with a capital letter cannot be passed over.
bool IsCritical(const uchar* type) {
  // Case in ASCII letters lies in bit 0x20, and the type is already known to be letters, so a
  // clear bit means a capital.
  return (type[0] & 0x20) == 0;
}

bool HasType(const uchar* type, const char* name) {
  return std::memcmp(type, name, 4) == 0;
}

}  // namespace

// Owns the z_stream; inflateEnd runs only when started shows that inflateInit2 succeeded.
struct PlainPngRows::Inflater {
  z_stream stream{};
  bool started = false;
  ~Inflater() {
    if (started)
      inflateEnd(&stream);
  }
};

PlainPngRows::PlainPngRows(const QByteArray& file) : file_(file) {}

PlainPngRows::~PlainPngRows() = default;

bool PlainPngRows::Start() {
  const auto* bytes = reinterpret_cast<const uchar*>(file_.constData());
  const qsizetype size = file_.size();
  if (size < kSignatureSize || std::memcmp(bytes, kSignature, kSignatureSize) != 0)
    return false;
  bool headerSeen = false;
  bool dataEnded = false;
  // Each chunk is 4 length bytes, 4 type bytes, the data and 4 CRC bytes, so 12 bytes plus its
  // length.
  for (qsizetype at = kSignatureSize;;) {
    if (size - at < 12)
      return false;  // no IEND
    const quint32 length = qFromBigEndian<quint32>(bytes + at);
    const uchar* type = bytes + at + 4;
    // The length is compared with what is left in the file, so a chunk of length 100 needs 112
    // bytes from at; a larger one is refused before any of it is read.
    if (length > kLargestChunk || qsizetype(length) > size - at - 12)
      return false;
    for (int i = 0; i < 4; ++i)
      if (!IsLetter(type[i]))
        return false;
    const uchar* data = type + 4;
    // The CRC covers the type and the data but not the length.
    const uLong sum = crc32(crc32(0, nullptr, 0), type, 4 + length);
    if (sum != qFromBigEndian<quint32>(data + length))
      return false;
    const bool isHeader = HasType(type, "IHDR");
    // While no header has been seen, a chunk that is not the header is refused; once one has, a
    // second header is refused.
    if (headerSeen == isHeader)
      return false;  // the header comes first, and once
    if (isHeader) {
      headerSeen = true;
      if (length != 13)
        return false;
      const quint32 width = qFromBigEndian<quint32>(data);
      const quint32 height = qFromBigEndian<quint32>(data + 4);
      // 8 bits a sample; RGB or RGBA; deflate; row filters; not interlaced.
      if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
          data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[10] != 0 || data[11] != 0 ||
          data[12] != 0)
        return false;
      size_ = QSize(int(width), int(height));
      bytesPerPixel_ = data[9] == 6 ? 4 : 3;
    } else if (HasType(type, "IDAT")) {
      // The image data is one run of chunks.
      if (dataEnded)
        return false;
      // The data's offset from the start of the file, and its length.
      imageData_.emplace_back(data - bytes, qsizetype(length));
    } else if (HasType(type, "IEND")) {
      if (length != 0 || imageData_.empty())
        return false;
      break;
    } else if (IsCritical(type) || HasType(type, "tRNS")) {
      return false;  // a palette, or a chunk this reader does not know
    } else {
      // A chunk after image data marks the run as ended, so any later image data chunk is refused;
      // before the first one it leaves the flag false.
      dataEnded = !imageData_.empty();
    }
    at += 12 + qsizetype(length);
  }
  inflater_ = std::make_unique<Inflater>();
  // The window size the data's own header gives, as the usual reader takes it.
  if (inflateInit2(&inflater_->stream, 0) != Z_OK)
    return false;
  inflater_->started = true;
  // Each row buffer is one filter byte and then rowBytes bytes; all start at zero, so the first
  // prior row acts as the zero row above the picture.
  const std::size_t rowBytes = std::size_t(size_.width()) * std::size_t(bytesPerPixel_);
  // Above the first row, zeros.
  for (std::vector<uchar>& row : rows_)
    row.assign(1 + rowBytes, 0);
  return true;
}

bool PlainPngRows::FeedImageData() {
  z_stream& stream = inflater_->stream;
  // Zero-length image data chunks are passed over, so true always comes with input to inflate.
  while (stream.avail_in == 0) {
    if (nextData_ == imageData_.size())
      return false;
    const auto [at, length] = imageData_[nextData_++];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file_.constData() + at));
    stream.avail_in = uInt(length);
  }
  return true;
}

bool PlainPngRows::Inflate(uchar* out, std::size_t count) {
  z_stream& stream = inflater_->stream;
  stream.next_out = out;
  stream.avail_out = uInt(count);
  while (stream.avail_out > 0) {
    if (!FeedImageData())
      return false;  // the rows go on past the image data
    const int result = inflate(&stream, Z_NO_FLUSH);
    // When the stream ends, the rows succeed only if it ended just as this request was filled.
    ended_ = result == Z_STREAM_END;
    if (ended_)
      return stream.avail_out == 0;
    if (result != Z_OK)
      return false;
  }
  return true;
}

bool PlainPngRows::Finish() {
  if (!inflater_)
    return false;
  // The stream already ended within the rows, so there is nothing left to check.
  if (ended_)
    return true;
  z_stream& stream = inflater_->stream;
  uchar past[1024];
  for (int result = Z_OK; result != Z_STREAM_END;) {
    if (!FeedImageData())
      return false;
    stream.next_out = past;
    stream.avail_out = sizeof past;
    result = inflate(&stream, Z_NO_FLUSH);
    // An inflate error, or a call that gives no output, ends the check with true; running out of
    // image data before the stream ends gives false.
    if ((result != Z_OK && result != Z_STREAM_END) || stream.avail_out == sizeof past)
      return true;
  }
  return true;
}

bool PlainPngRows::ReadTwoRows(quint32* top, quint32* bottom) {
  // Example with prior_ 0: upper is slot 1 and lower is slot 2, then prior_ becomes 2. On the next
  // call upper is slot 0, lower is slot 1, and prior_ becomes 1. The last row read is always the
  // one above the next two.
  std::vector<uchar>& upper = rows_[(prior_ + 1) % 3];
  std::vector<uchar>& lower = rows_[(prior_ + 2) % 3];
  if (!inflater_ || !Inflate(upper.data(), upper.size()) || !Inflate(lower.data(), lower.size()) ||
      !UnfilterPngRows(upper[0], upper.data() + 1, lower[0], lower.data() + 1,
                       rows_[prior_].data() + 1, upper.size() - 1, bytesPerPixel_))
    return false;
  prior_ = (prior_ + 2) % 3;
  ToPixels(upper.data() + 1, top);
  ToPixels(lower.data() + 1, bottom);
  return true;
}

// PNG stores R, G, B and then A for each pixel.
void PlainPngRows::ToPixels(const uchar* raw, quint32* pixels) const {
  const int width = size_.width();
  if (bytesPerPixel_ == 3) {
    for (int x = 0; x < width; ++x, raw += 3)
      pixels[x] = 0xff000000u | quint32(raw[0]) << 16 | quint32(raw[1]) << 8 | raw[2];
  } else {
    for (int x = 0; x < width; ++x, raw += 4)
      pixels[x] = quint32(raw[3]) << 24 | quint32(raw[0]) << 16 | quint32(raw[1]) << 8 | raw[2];
  }
}

}  // namespace pavona
