/*
 * Holds the zoom arithmetic for the page area. Zoom steps search a fixed ascending table with a
 * small tolerance. FitZoom takes the smaller of the two view-to-content ratios and clamps it.
 * PageView maps page pixels to view pixels using its factor and scroll offset, flooring and
 * ceiling so that partly covered pixels are included.
 */
#include "overlay/page_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pavona {

namespace {

constexpr std::array<double, 12> kSteps = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0,
                                           1.5,  2.0,     3.0, 4.0,     6.0,  8.0};
// Factors this close count as equal, so that a fitted 0.4999999 steps in to 0.5's successor.
constexpr double kSame = 1e-6;

}  // namespace

double ZoomInStep(double factor) {
  // For 0.4999999, 0.5 is not above 0.5000009, so the result is 2/3. At 8.0, nothing is larger, so
  // the result stays 8.0.
  for (double step : kSteps)
    if (step > factor + kSame)
      return step;
  return kSteps.back();
}

double ZoomOutStep(double factor) {
  // Searches from the largest step down, so for 0.3 the first step below it is 0.25.
  for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step)
    if (*step < factor - kSame)
      return *step;
  return kSteps.front();
}

double ClampZoom(double factor) {
  return std::clamp(factor, kSmallestZoom, kLargestZoom);
}

double FitZoom(const QSize& content, const QSize& view) {
  if (content.isEmpty() || view.isEmpty())
    return 1.0;
  const double across = static_cast<double>(view.width()) / content.width();
  const double down = static_cast<double>(view.height()) / content.height();
  // For content 800x600 in a 400x400 view, across is 0.5 and down is about 0.667, so the result is
  // 0.5.
  return ClampZoom(std::min(across, down));
}

QPoint PageView::ToPage(const QPointF& viewPosition) const {
  // floor rather than a cast, so view position -0.5 at factor 1 maps to pixel -1, not 0.
  return QPoint(static_cast<int>(std::floor((viewPosition.x() + scroll.x()) / factor)),
                static_cast<int>(std::floor((viewPosition.y() + scroll.y()) / factor)));
}

QPointF PageView::ToView(const QPointF& pagePosition) const {
  return pagePosition * factor - QPointF(scroll);
}

QRect PageView::ToView(const QRect& pageRect) const {
  const QPointF topLeft = ToView(QPointF(pageRect.topLeft()));
  const QPointF end =
      ToView(QPointF(pageRect.left() + pageRect.width(), pageRect.top() + pageRect.height()));
  const int left = static_cast<int>(std::floor(topLeft.x()));
  const int top = static_cast<int>(std::floor(topLeft.y()));
  // At factor 1.5, page rect (1,1,1,1) runs from 1.5 to 3.0 in the view, giving a left of 1 and a
  // width of 2.
  return QRect(left, top, static_cast<int>(std::ceil(end.x())) - left,
               static_cast<int>(std::ceil(end.y())) - top);
}

QRect PageView::ToPage(const QRect& viewRect) const {
  const QPoint topLeft = ToPage(QPointF(viewRect.topLeft()));
  // The last page pixel is the one under the view rectangle's far edge, less a hair.
  const double right = (viewRect.left() + viewRect.width() + scroll.x()) / factor;
  const double bottom = (viewRect.top() + viewRect.height() + scroll.y()) / factor;
  // At factor 2 with no scroll, view rect (0,0,3,3) gives a right edge of 1.5, which ceils to 2,
  // less 1, so the page pixels are 0 to 1 inclusive.
  return QRect(topLeft, QPoint(static_cast<int>(std::ceil(right)) - 1,
                               static_cast<int>(std::ceil(bottom)) - 1));
}

QPoint PageView::ScrollKeeping(const QPointF& pagePosition, const QPointF& viewPosition,
                               double factor) {
  // toPoint rounds to the nearest whole offset, so the kept position may shift by up to half a
  // view pixel.
  return (pagePosition * factor - viewPosition).toPoint();
}

bool SmoothAt(double factor, double devicePixelRatio) {
  // Factor 1.5 on a ratio-1 screen gives 1.5, which is smooth. Factor 1 on a ratio-2 screen gives
  // 2, which is not below 1.999999, so it is drawn sharp.
  return factor * devicePixelRatio < 2.0 - kSame;
}

}  // namespace pavona
