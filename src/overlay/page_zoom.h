// The page area's zoom: the factors Zoom In and Zoom Out step through, the factor that fits a
// page into a view, and the mapping between page pixels and the pixels of a zoomed, scrolled
// view. Plain arithmetic, no widgets.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace pavona {

inline constexpr double kSmallestZoom = 0.25;
inline constexpr double kLargestZoom = 8.0;

// The next step above or below factor (a factor between steps goes to the nearest step in
// that direction); the ends stay where they are.
double ZoomInStep(double factor);
double ZoomOutStep(double factor);
// Within the smallest and the largest factor.
double ClampZoom(double factor);
// The largest factor at which content fits in view, clamped.
double FitZoom(const QSize& content, const QSize& view);

// A view onto the page: page pixels times factor, less the scroll offset, are view pixels.
struct PageView {
  double factor = 1.0;
  QPoint scroll;

  // The page pixel under a view position (pixels are whole: a position inside pixel n maps
  // to n).
  QPoint ToPage(const QPointF& viewPosition) const;
  // Where a page position lies in the view.
  QPointF ToView(const QPointF& pagePosition) const;
  // The view pixels that show rect's page pixels, rounded outwards.
  QRect ToView(const QRect& pageRect) const;
  // The page pixels a view rectangle shows any part of.
  QRect ToPage(const QRect& viewRect) const;
  // The scroll offset that keeps pagePosition at viewPosition at factor.
  static QPoint ScrollKeeping(const QPointF& pagePosition, const QPointF& viewPosition,
                              double factor);
};

// Whether the page picture is drawn with smooth sampling: only where it is shrunk or enlarged
// by less than two device pixels a page pixel, so from 200% (or 100% on a screen of device
// pixel ratio 2) every pixel of the skin shows as a sharp block.
bool SmoothAt(double factor, double devicePixelRatio);

}  // namespace pavona
