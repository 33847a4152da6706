// The page area: paints the page picture and the overlay objects in stacking order, hit-tests
// the topmost object under the pointer, keeps the pointer captured from press to release and
// hands each event to the handler the object is bound to. It holds no editing logic.
#pragma once

#include <QWidget>
#include <functional>

#include "overlay/overlay_model.h"
#include "overlay/page_paint.h"

namespace pavona {

class PageArea : public QWidget {
  Q_OBJECT

 public:
  // Where the page picture lies inside the panel.
  static constexpr int kPictureLeft = pavona::kPictureLeft;
  static constexpr int kPictureTop = pavona::kPictureTop;

  PageArea(OverlayModel& model, QWidget* parent = nullptr);
  ~PageArea() override;

  void setPagePicture(const QImage& picture);
  const QImage& pagePicture() const { return picture_; }

  // Called for every pointer event on an object whose binding for that event is not None.
  std::function<void(OverlayObject& object, MouseHandler handler, QMouseEvent& event)>
      onObjectMouse;

  // Renders the panel as it would appear on screen (used by tests and screenshots).
  QImage render() const;
  // Paints only area into image, as a repaint of that area does.
  void renderArea(QImage& image, const QRegion& area) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Paints what lies in area; objects wholly outside it are passed over.
  void paintOn(QPainter& painter, const QRegion& area) const;
  void dispatch(OverlayObject* object, MouseHandler handler, QMouseEvent* event);

  OverlayModel& model_;
  QImage picture_;
  std::uint64_t captured_ = 0;  // id of the object holding the pointer, 0 for none
};

}  // namespace pavona
