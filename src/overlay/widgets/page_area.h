// The page area: a zoomed, scrolled view of the page. The page (its picture and the overlay
// objects in stacking order) is painted at 100% into an image of its own, again only where it
// changed, and the visible part of that image is drawn zoomed: a designer sees the pixels the
// host shows, and a zoomed paint costs no more than one at 100%. Marks the key object of the
// selection with a frame and eight handles (a locked one without handles) and every other
// selected object with a dashed frame, draws the rubber band dragged from an empty part of the
// page, hit-tests the topmost object under the pointer in page pixels, keeps the pointer
// captured from press to release and hands each event to the handler the object (or the
// handle) is bound to. It holds no editing logic.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "overlay/overlay_model.h"
#include "overlay/page_paint.h"
#include "overlay/page_zoom.h"

class QPainter;
class QScrollBar;

namespace pavona {

class PageArea : public QWidget {
  Q_OBJECT

 public:
  // Where the page picture lies on the page.
  static constexpr int kPictureLeft = pavona::kPictureLeft;
  static constexpr int kPictureTop = pavona::kPictureTop;

  PageArea(OverlayModel& model, QWidget* parent = nullptr);
  ~PageArea() override;

  void setPagePicture(const QImage& picture);
  const QImage& pagePicture() const { return picture_; }
  // The page's extent in page pixels, which the scroll bars reach; without one, the picture's.
  void setPageSize(const QSize& size);
  QSize pageSize() const;

  double zoom() const { return view_.factor; }
  // Zooms to factor (clamped) keeping the page point under viewPosition where it is.
  void setZoom(double factor, const QPointF& viewPosition);
  // Zooms about the middle of the view.
  void setZoom(double factor);
  void zoomIn();
  void zoomOut();
  // The factor that shows the whole page.
  void fitPage();
  QPoint scrollOffset() const { return view_.scroll; }
  void setScrollOffset(const QPoint& offset);
  // The part of the panel the page shows in (less the scroll bars), in panel pixels.
  QRect viewRect() const;

  // The page pixel under a panel position.
  QPoint toPage(const QPointF& panelPosition) const { return view_.ToPage(panelPosition); }
  // Where a page rectangle lies on the panel.
  QRect toPanel(const QRect& pageRect) const { return view_.ToView(pageRect); }
  // A point of the screen in page pixels: a pointer's travel between two of them is its
  // travel over the page at the present zoom.
  QPoint screenInPagePixels(const QPointF& globalPosition) const;
  // The page pixels the view shows.
  QRect visiblePage() const { return view_.ToPage(viewRect()); }
  // The panel pixels that show pageArea, with the selection mark that reaches beyond it.
  QRegion panelArea(const QRegion& pageArea) const;
  // Repaints the panel's view of pageArea (its panelArea).
  void updatePage(const QRegion& pageArea);

  // Called for every pointer event on an object whose binding for that event is not None.
  std::function<void(OverlayObject& object, MouseHandler handler, QMouseEvent& event)>
      onObjectMouse;
  // Called for the press, moves and release of a drag that starts on a handle of the selected
  // shape; edges are HandleEdge flags.
  std::function<void(OverlayObject& shape, int edges, QMouseEvent& event)> onHandleMouse;
  // Called when a rubber band dragged from a part of the page without objects is let go: the
  // page rectangle it spans and the modifiers held at the release.
  std::function<void(const QRect& pageRect, Qt::KeyboardModifiers modifiers)> onRubberBand;
  // The rubber band's page rectangle while one is dragged; empty otherwise.
  QRect rubberBand() const;
  // The guide lines (page pixels) drawn over the page while a dragged object lies on them.
  void setGuides(const std::vector<QLine>& pageLines);
  const std::vector<QLine>& guides() const { return guides_; }

  // Renders the panel as it would appear on screen, the whole page painted afresh (used by tests
  // and screenshots).
  QImage render() const;
  // Paints only area (panel pixels) into image, as a repaint of that area does, the page
  // painted afresh there.
  void renderArea(QImage& image, const QRegion& area) const;

 signals:
  void zoomChanged(double factor);
  // The page pixel under the pointer, while it is over the page.
  void pointerOverPage(const QPoint& pagePoint);
  void pointerLeftPage();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Paints what lies in area (panel pixels) from the page image.
  void paintOn(QPainter& painter, const QRegion& area) const;
  // Paints the page image again where it is stale within pageArea; objects wholly outside
  // that are passed over.
  void refreshPage(const QRegion& pageArea) const;
  void paintSelection(QPainter& painter) const;
  void paintRubberBand(QPainter& painter) const;
  void paintGuides(QPainter& painter) const;
  // The panel pixels the guide lines cover.
  QRegion guideArea() const;
  void dispatch(OverlayObject* object, MouseHandler handler, QMouseEvent* event);
  // The selected shape's handle edges under a panel position; kNoEdge for none.
  int handleAt(const QPoint& panelPosition) const;
  void showHandlePointer(int edges);
  // Shows, places and sizes the scroll bars for the zoomed page, and keeps the offset in range.
  void layoutScrollBars();
  // The scroll offset the bars show; a hidden bar's is 0.
  void takeScrollFromBars();

  OverlayModel& model_;
  QImage picture_;
  QSize pageSize_;
  // The page at 100%, and the part of it to paint again before it is shown.
  mutable QImage page_;
  mutable QRegion stale_;
  // Since the last paint, a change of the model made the whole page stale and asked for its
  // paint.
  mutable bool wholePageAsked_ = false;
  PageView view_;
  QScrollBar* across_ = nullptr;
  QScrollBar* down_ = nullptr;
  std::uint64_t captured_ = 0;  // id of the object holding the pointer, 0 for none
  int capturedEdges_ = 0;       // the handle holding it, when one does
  bool banding_ = false;        // a rubber band holds the pointer
  QPoint bandStart_;            // page pixels
  QPoint bandEnd_;
  std::vector<QLine> guides_;
};

}  // namespace pavona
