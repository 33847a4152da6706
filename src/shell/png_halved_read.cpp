#include "shell/png_halved_read.h"

#include <png.h>

#include <QBuffer>
#include <QSysInfo>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "overlay/picture_loader.h"
#include "overlay/png_bounds.h"
#include "shell/picture_halving.h"

namespace pavona {

namespace {

struct Input {
  const uchar* data;
  std::size_t size;
  std::size_t at;
};

void ReadInput(png_structp png, png_bytep out, png_size_t count) {
  auto* input = static_cast<Input*>(png_get_io_ptr(png));
  if (input->size - input->at < count)
    png_error(png, "the file ends early");
  std::memcpy(out, input->data + input->at, count);
  input->at += count;
}

// Errors end the read quietly: the usual reader reads the file again and reports them.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng reports an error by a long jump back to the last setjmp, past every frame between:
// the functions that set one hold nothing that needs destroying.

// Reads the header; true for a plain picture, set to give each pixel as Qt's 32-bit formats
// hold it; alpha tells whether it has any.
bool ReadPlainHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height,
                     bool* alpha) {
  if (setjmp(png_jmpbuf(png)))
    return false;
  png_read_info(png, info);
  int depth = 0;
  int colourType = 0;
  int interlace = 0;
  png_get_IHDR(png, info, width, height, &depth, &colourType, &interlace, nullptr, nullptr);
  if (depth != 8 || interlace != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_tRNS) ||
      (colourType != PNG_COLOR_TYPE_RGB && colourType != PNG_COLOR_TYPE_RGB_ALPHA))
    return false;
  *alpha = colourType == PNG_COLOR_TYPE_RGB_ALPHA;
  // Blue, green, red, then alpha (opaque when the file has none): a little-endian 0xAARRGGBB.
  png_set_bgr(png);
  if (!*alpha)
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  return png_get_rowbytes(png, info) == std::size_t{*width} * 4;
}

void Premultiply(quint32* row, int width) {
  for (int x = 0; x < width; ++x)
    row[x] = qPremultiply(row[x]);
}

// Reads every row, halving each two into out's rows (premultiplied first, when the picture
// has alpha), and the chunks after them, as Qt's reader does (a broken one fails the read
// there too).
bool ReadRowsHalved(png_structp png, png_infop info, int width, int height, bool premultiply,
                    quint32* top, quint32* bottom, uchar* out, qsizetype outStride) {
  if (setjmp(png_jmpbuf(png)))
    return false;
  for (int y = 0; y < height / 2; ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(top), nullptr);
    png_read_row(png, reinterpret_cast<png_bytep>(bottom), nullptr);
    if (premultiply) {
      Premultiply(top, width);
      Premultiply(bottom, width);
    }
    HalveRows(top, bottom, width, reinterpret_cast<quint32*>(out + y * outStride));
  }
  png_read_end(png, info);
  return true;
}

class PngReadStruct {
 public:
  PngReadStruct()
      : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {}
  ~PngReadStruct() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReadStruct(const PngReadStruct&) = delete;
  PngReadStruct& operator=(const PngReadStruct&) = delete;

  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_;
  png_infop info_;
};

}  // namespace

QImage ReadPngHalved(QIODevice& device, const std::function<bool(const QSize&)>& halves) {
  // The rows are laid out as a little-endian machine holds RGB32.
  if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
    return QImage();
  // The signature, then the header chunk's length, type and data: width, height, bit depth,
  // colour type, compression, filter and interlacing.
  constexpr qint64 kHeadSize = 8 + 8 + 13;
  QByteArray bytes = device.read(kHeadSize);
  if (bytes.size() != kHeadSize ||
      png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8) ||
      std::memcmp(bytes.constData() + 12, "IHDR", 4) != 0)
    return QImage();
  const auto* head = reinterpret_cast<const uchar*>(bytes.constData());
  const png_uint_32 headWidth = png_get_uint_32(head + 16);
  const png_uint_32 headHeight = png_get_uint_32(head + 20);
  if (headWidth > PNG_UINT_31_MAX || headHeight > PNG_UINT_31_MAX || head[24] != 8 ||
      (head[25] != PNG_COLOR_TYPE_RGB && head[25] != PNG_COLOR_TYPE_RGB_ALPHA) ||
      head[28] != PNG_INTERLACE_NONE)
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
  PngReadStruct read;
  if (!read.info())
    return QImage();
  Input input{reinterpret_cast<const uchar*>(bytes.constData()),
              static_cast<std::size_t>(bytes.size()), 0};
  png_set_read_fn(read.png(), &input, ReadInput);
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool alpha = false;
  if (!ReadPlainHeader(read.png(), read.info(), &width, &height, &alpha) || width % 2 ||
      height % 2 || QSize(static_cast<int>(width), static_cast<int>(height)) != size ||
      BeyondAllocationLimit(size))
    return QImage();
  QImage halved(static_cast<int>(width / 2), static_cast<int>(height / 2),
                alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (halved.isNull())
    return QImage();
  std::vector<quint32> rows(std::size_t{width} * 2);
  if (!ReadRowsHalved(read.png(), read.info(), static_cast<int>(width), static_cast<int>(height),
                      alpha, rows.data(), rows.data() + width, halved.bits(),
                      halved.bytesPerLine()))
    return QImage();
  return halved;
}

}  // namespace pavona
