// Undoing the filter a PNG encoder put on each row of 8-bit samples before compressing it.
#pragma once

#include <QtGlobal>
#include <cstddef>

namespace pavona {

// Two rows in a row: top and bottom hold length filtered bytes each and get the raw ones, top
// filtered with topFilter over prior (the raw row above it, zeros above the first row) and
// bottom with bottomFilter over top. bytesPerPixel is 3 or 4. False for a filter type PNG does
// not define (0 none, 1 sub, 2 up, 3 average, 4 Paeth), with both rows left as they were.
//
// Each pixel's raw bytes depend on those of the pixel before it: the two rows are undone side by
// side, each pixel of the bottom row beside the next of the top, so that there are two such
// chains of work in flight instead of one.
bool UnfilterPngRows(int topFilter, uchar* top, int bottomFilter, uchar* bottom, const uchar* prior,
                     std::size_t length, int bytesPerPixel);

}  // namespace pavona
