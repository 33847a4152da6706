// The rows of a plain PNG file held in memory, decoded one at a time: 8-bit RGB or RGBA, not
// interlaced, with neither a palette nor a transparent colour. Only a file sound throughout is
// taken (every chunk where and as PNG puts it, each with its CRC, an IEND): anything else is
// for the usual reader, which reports what is wrong with it.
#pragma once

#include <QByteArray>
#include <QSize>
#include <memory>
#include <vector>

namespace pavona {

class PlainPngRows {
 public:
  // file must outlive the reading.
  explicit PlainPngRows(const QByteArray& file);
  ~PlainPngRows();
  PlainPngRows(const PlainPngRows&) = delete;
  PlainPngRows& operator=(const PlainPngRows&) = delete;

  // Checks the file's chunks; false when it is not a plain PNG or not sound.
  bool Start();
  QSize size() const { return size_; }
  bool hasAlpha() const { return bytesPerPixel_ == 4; }

  // The next two rows, as 32-bit pixels 0xAARRGGBB (alpha 0xff for a picture without it). False
  // when the image data is broken or ends before the rows do.
  bool ReadTwoRows(quint32* top, quint32* bottom);
  // After the last row: false when the usual reader, finishing the image data as it does, would
  // refuse the file. It requires image data to go on until its compressed stream ends, as long
  // as that stream gives anything more; what the stream gives past the rows is thrown away, and
  // a fault there is only warned about.
  bool Finish();

 private:
  struct Inflater;
  // Gives the inflater the next image data chunk with any data; false when none is left.
  bool FeedImageData();
  // Fills out from the image data; false when it cannot.
  bool Inflate(uchar* out, std::size_t count);
  // A raw row as ReadTwoRows gives it.
  void ToPixels(const uchar* raw, quint32* pixels) const;

  const QByteArray& file_;
  QSize size_;
  int bytesPerPixel_ = 0;
  // Where the image data chunks lie in the file, and the next one to feed.
  std::vector<std::pair<qsizetype, qsizetype>> imageData_;
  std::size_t nextData_ = 0;
  std::unique_ptr<Inflater> inflater_;
  // The compressed stream has ended.
  bool ended_ = false;
  // Three rows, each led by its filter byte: the last one read, above the two read next.
  std::vector<uchar> rows_[3];
  int prior_ = 0;
};

}  // namespace pavona
