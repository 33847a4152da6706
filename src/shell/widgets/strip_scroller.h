// Scrolls a page tab's thumbnail strip up and down when it holds more rows than the tab's
// fixed height shows: a scroll bar at the tab's right edge, and the wheel anywhere over it.
// The strip is built again and again (every child widget freed each time); the scroller is
// no widget and outlives that, making its bar again when needed. The tab may reach beyond the
// area that clips it: the bar stands at the edge of what shows.
#pragma once

#include <QObject>
#include <QPointer>

class QScrollBar;
class QWidget;

namespace pavona {

class StripScroller : public QObject {
  Q_OBJECT

 public:
  // clip: the ancestor whose bounds cut the tab off (the window's client area).
  StripScroller(QWidget& tab, QWidget& clip);

  // After the strip was built: the bar for its rows, at the top.
  void Refresh();
  // Scrolls so that child (a thumbnail of the tab) shows whole.
  void ScrollTo(const QWidget& child);
  int offset() const { return offset_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollBy(int value);
  // How far below the tab's top the lowest control of the strip reaches, with a margin.
  int ContentHeight() const;
  // The part of the tab that lies inside the clipping ancestor, in the tab's pixels.
  QRect ShownPart() const;

  QWidget& tab_;
  QWidget& clip_;
  QPointer<QScrollBar> bar_;
  int offset_ = 0;
};

}  // namespace pavona
