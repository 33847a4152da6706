// Painting a page as the page area shows it: the picture, then the overlay objects in stacking
// order. Plain painting into an image, so a page can be drawn without a window (and on any
// thread).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>

#include "overlay/overlay_model.h"

namespace pavona {

// The page area's colours: a dark canvas, since skins mostly write light text; labels paint
// the canvas colour behind their text.
inline const QColor kCanvasColour(0x2B, 0x2D, 0x31);
inline const QColor kCanvasTextColour(0xE8, 0xEA, 0xED);

// Where the page picture lies on the canvas the objects are placed on.
inline constexpr int kPictureLeft = 0;
inline constexpr int kPictureTop = 4;

// Paints what lies in area (page pixels) into image, a Format_RGB32 image whose top-left
// pixel shows the page pixel origin: the canvas colour, the picture at (kPictureLeft,
// kPictureTop) and every shown placed object of model (none when model is nullptr) that
// touches area; labels without a colour of their own use textColour.
void PaintPage(QImage& image, const QPoint& origin, const QRegion& area, const QImage& picture,
               const OverlayModel* model, const QColor& canvasColour, const QColor& textColour);

}  // namespace pavona
