// Reading a PNG file's image data no further than its rows need. The picture reader inflates
// all the compressed data a file holds, also what follows the last row: a few megabytes that
// inflate to gigabytes keep it busy for minutes. Browsers ignore that extra data; so do we.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace pavona {

// When the PNG file on device holds image data that inflates beyond its rows, the same file
// with the image data cut after the last row (re-packed uncompressed, so that the reader's
// inflate only copies it); otherwise an empty array: the file reads as it is (also when it is
// no PNG or broken, which the reader reports, and when its compressed image data is too small
// to inflate to much). Checking inflates the image data only as far as the rows reach; it
// reads from the device's start, where it leaves it.
QByteArray PngCutAfterItsRows(QIODevice& device);

}  // namespace pavona
