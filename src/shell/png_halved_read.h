// A strip picture's first halving done while its PNG is decoded: two rows at a time are read
// and halved at once, so a page picture that only makes a thumbnail is never held whole.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <functional>

namespace pavona {

// The picture of the PNG file on device (read from its position to its end) halved as a
// thumbnail halves the picture Qt's reader makes of it, pixel for pixel, when halves says a
// picture of its size is to be halved: RGB32 for a picture without alpha, and for one with
// alpha (which the reader gives as ARGB32) its premultiplied form halved. Only plain pictures
// take this way (see PlainPngRows), even in both sizes, within the reader's allocation limit,
// whose image data needs no cut (see PngCutAfterItsRows). Null for every other file, which is
// read no further than its header, and for any error in reading: the caller then reads the file
// as usual, which reports the error.
QImage ReadPngHalved(QIODevice& device, const std::function<bool(const QSize&)>& halves);

}  // namespace pavona
