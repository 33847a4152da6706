// A picture halved in both directions, each pixel the rounded average of the two by two it
// covers: the first steps of a thumbnail's shrinking, far cheaper per pixel than Qt's smooth
// scaling, whose area average it leaves the same.
#pragma once

#include <QImage>

namespace pavona {

// picture must be Format_RGB32 or Format_ARGB32_Premultiplied (averaging premultiplied pixels
// keeps colour and coverage apart); the result has its format. An odd last column or row
// counts twice in its pixels' averages.
QImage HalvedPicture(const QImage& picture);

// One row of the halved picture from two of the picture's, width pixels each (32 bits a pixel,
// as above): out holds (width + 1) / 2.
void HalveRows(const quint32* top, const quint32* bottom, int width, quint32* out);

}  // namespace pavona
