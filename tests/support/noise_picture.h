// Pictures of many colours, so that a pixel averaged, inverted, painted or left alone shows.
#pragma once

#include <QImage>

namespace pavona {

// Each pixel from a linear congruential sequence started at seed; format is Format_RGB32 (all
// opaque) or a premultiplied format with alpha.
inline QImage NoisePicture(const QSize& size, quint32 seed,
                           QImage::Format format = QImage::Format_RGB32) {
  QImage image(size, format);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      line[x] = format == QImage::Format_RGB32 ? (seed | 0xff000000u) : qPremultiply(seed);
    }
  }
  return image;
}

}  // namespace pavona
