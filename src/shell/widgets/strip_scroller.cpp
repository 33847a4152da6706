/*
 * Scrolls a tab's children by moving them with QWidget::scroll, with offset_ holding how far the
 * content has been moved up; after each change, offset_ equals the bar's value. Refresh returns
 * the strip to the top and sets the bar's range from the lowest visible child. The event filter
 * calls Refresh on every resize of the tab or of its clipping ancestor. ScrollTo and the wheel
 * only set the bar's value, so every move goes through ScrollBy.
 */
#include "shell/widgets/strip_scroller.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace pavona {

namespace {

// Room kept below the last row, and around a thumbnail scrolled to.
constexpr int kMargin = 6;

}  // namespace

StripScroller::StripScroller(QWidget& tab, QWidget& clip) : QObject(&tab), tab_(tab), clip_(clip) {
  tab_.installEventFilter(this);
  clip_.installEventFilter(this);
}

// Maps the clip's rectangle into the tab's coordinates and intersects it with the tab's own
// rectangle. For example, a tab 500 pixels high whose clip ends 300 below the tab's top gives a
// shown part that ends at y 299.
QRect StripScroller::ShownPart() const {
  const QRect clip(tab_.mapFrom(&clip_, QPoint(0, 0)), clip_.size());
  return tab_.rect() & clip;
}

int StripScroller::ContentHeight() const {
  int bottom = 0;
  for (const QWidget* child : tab_.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child != bar_ && !child->isHidden())
      bottom = std::max(bottom, child->geometry().bottom() + 1);
  // Returns zero for a strip with no visible children, which makes Refresh hide the bar. Otherwise
  // it is the lowest edge plus kMargin: a bottom row ending at y 409 gives 416.
  return bottom == 0 ? 0 : bottom + kMargin;
}

void StripScroller::Refresh() {
  // A fresh strip stands at the top.
  offset_ = 0;
  const int contentHeight = ContentHeight();
  // BuildThumbnailStrip frees every direct child of the tab, this bar included; the QPointer then
  // reads null, and a new bar is made here.
  if (!bar_) {
    bar_ = new QScrollBar(Qt::Vertical, &tab_);
    bar_->setObjectName(QStringLiteral("StripScroll"));
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { ScrollBy(value); });
  }
  const int extent = tab_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_);
  const QRect shown = ShownPart();
  bar_->setGeometry(shown.right() + 1 - extent, 0, extent, shown.bottom() + 1);
  // For example, a content height of 416 with a shown part ending at 299 gives a range of 416 -
  // 300 = 116.
  const int range = std::max(0, contentHeight - (shown.bottom() + 1));
  {
    // Blocked, neither a clamp by setRange nor setValue reaches ScrollBy; offset_ was already set
    // to 0 above without moving any child.
    const QSignalBlocker quiet(bar_);
    bar_->setRange(0, range);
    bar_->setValue(0);
  }
  bar_->setPageStep(shown.bottom() + 1);
  bar_->setSingleStep(20);
  bar_->setVisible(range > 0);
  bar_->raise();
}

void StripScroller::ScrollBy(int value) {
  // Moving the bar from 0 to 40 gives a delta of -40, which shifts every child up by 40 pixels.
  const int delta = offset_ - value;
  offset_ = value;
  if (delta == 0)
    return;
  tab_.scroll(0, delta);
  // The bar is one of the tab's children: it goes back to its place.
  bar_->move(bar_->x(), 0);
}

void StripScroller::ScrollTo(const QWidget& child) {
  if (!bar_ || bar_->isHidden() || child.parentWidget() != &tab_)
    return;
  const QRect at = child.geometry();
  const int shownHeight = ShownPart().bottom() + 1;
  // A thumbnail closer than kMargin to the top scrolls so kMargin shows above it, and one reaching
  // the bottom margin scrolls so kMargin shows below it. For example, with offset 0, a thumbnail
  // bottom at 330 and a shown height of 300, the value becomes 330 + 6 + 1 - 300 = 37.
  if (at.top() < kMargin)
    bar_->setValue(offset_ + at.top() - kMargin);
  else if (at.bottom() + kMargin >= shownHeight)
    bar_->setValue(offset_ + at.bottom() + kMargin + 1 - shownHeight);
}

bool StripScroller::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == &tab_ || watched == &clip_) && event->type() == QEvent::Resize && bar_) {
    // Measured again from the top.
    tab_.scroll(0, offset_);
    Refresh();
  }
  if (watched == &tab_ && event->type() == QEvent::Wheel && bar_ && !bar_->isHidden()) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    // One wheel notch of 120 moves three single steps, 60 pixels, and turning the wheel down
    // raises the value. setValue clamps the result to the range, and returning true keeps the
    // wheel from reaching the tab or its parents.
    bar_->setValue(bar_->value() - delta * bar_->singleStep() * 3 / 120);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace pavona
