// Undoing the filter a PNG encoder put on each row of 8-bit samples before compressing it.
#pragma once

#include <QtGlobal>
#include <cstddef>

namespace pavona {

// row holds length filtered bytes and gets the raw ones; prior is the raw row above (zeros for
// the first row), of the same length. bytesPerPixel is 3 or 4. False for a filter type PNG does
// not define (0 none, 1 sub, 2 up, 3 average, 4 Paeth), with row left as it was.
bool UnfilterPngRow(int filter, uchar* row, const uchar* prior, std::size_t length,
                    int bytesPerPixel);

}  // namespace pavona
