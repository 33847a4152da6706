// A plain, fast PNG writer for rendered pages: 8-bit RGB, each row filtered by its left
// neighbour, deflated at zlib's fastest level. Rendered pages are flat colours and text, which
// this packs nearly as tightly as the toolkit's writer does at a fraction of its time.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pavona {

// The PNG file of image (any format; alpha is dropped); empty for a null image.
QByteArray EncodePagePng(const QImage& image);

}  // namespace pavona
