// Painting a page as the page area shows it: the picture, then the overlay objects in stacking
// order. Plain painting on any paint device, so a page can be drawn without a window (and on
// any thread, into a QImage).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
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

// Paints one overlay object as the canvas shows it; labels without a colour of their own use
// textColour.
void PaintOverlayObject(QPainter& painter, const OverlayObject& object, const QColor& canvasColour,
                        const QColor& textColour);

// Paints what lies in area: the canvas colour, the picture at (kPictureLeft, kPictureTop) and
// every shown placed object of model (none when model is nullptr) that touches area.
void PaintPage(QPainter& painter, const QRegion& area, const QImage& picture,
               const OverlayModel* model, const QColor& canvasColour, const QColor& textColour);

}  // namespace pavona
