// PNG files made for the tests byte by byte, so that their image data can run on past the
// rows: a few megabytes that inflate to gigabytes.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace pavona {

struct PngShape {
  int width = 1;
  int height = 1;
  int colourType = 2;  // 0 grey, 2 red green blue, 4 grey and alpha, 6 red green blue alpha
  int depth = 8;       // bits a sample
  bool interlaced = false;
  // The rows take the five filter types in turn, over samples that look like noise; else every
  // row is unfiltered.
  bool filtered = false;
};

struct MadePng {
  QByteArray file;
  quint64 rowBytes = 0;  // what the rows take inflated, filter bytes included
};

// Megabytes of zeros that make a PNG of about 16 MB inflate to 16 GB: the picture reader alone
// spends many seconds of processor time on them.
constexpr quint64 kSixteenGigabytes = 16 << 10;

// raw filtered with PNG filter type (0 none, 1 sub, 2 up, 3 average, 4 Paeth), given the raw
// row above (prior) and bytesPerPixel, straight from the format's definitions.
QByteArray PngFiltered(int type, const QByteArray& raw, const QByteArray& prior, int bytesPerPixel);

// A PNG of shape whose samples follow a pattern of their position in the data. extraMegabytes
// megabytes of zeros follow the rows in the same compressed stream, about a thousand to one;
// with none it is a well-formed PNG whose data ends with its rows.
MadePng MakePng(const PngShape& shape, quint64 extraMegabytes = 0);

}  // namespace pavona
