// A button shape written straight into the pixels of a 32-bit RGB image: the same pixels as a
// white fill in QPainter::RasterOp_SourceAndNotDestination and the painter's aliased one-pixel
// black frame, without the raster engine's per-pixel path for raster operations.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

namespace pavona {

// Inverts the pixels of box that lie within clip (image pixels), kept opaque: white AND NOT
// each pixel, as the raster operation computes it; then draws the black frame the painter
// draws around box (its outermost pixels; none for a box of one pixel) within clip. Returns
// false, having inverted the whole box but drawn no frame, when box reaches past the image:
// there the painter's frame leaves out corner pixels of its own choosing. image must be
// Format_RGB32.
bool PaintShapePixels(QImage& image, const QRect& box, const QRegion& clip);

}  // namespace pavona
