// A plain, fast PNG writer for rendered pages: 8-bit RGB rows, unfiltered, deflated at zlib's
// fastest level. Rendered pages are flat colours and text, which this packs about as tightly
// as the toolkit's writer does, in a fraction of its time.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pavona {

// The PNG file of image (any format; alpha is dropped); empty for a null image.
QByteArray EncodePagePng(const QImage& image);

}  // namespace pavona
