/*
 * Scans a page's visible overlay objects in stacking order for layout faults. Button shapes and
 * pictures are tested against a rectangle of the picture size placed at the origin. A label with
 * text is tested against the width of the button shape that owns it. Place, Size and Named only
 * build the message text.
 */
#include "check/object_scan.h"

namespace pavona {

namespace {

std::string Place(const QRect& r) {
  return "X " + std::to_string(r.left()) + ", Y " + std::to_string(r.top()) + ", " +
         std::to_string(r.width()) + " x " + std::to_string(r.height());
}

std::string Size(QSize size) {
  return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

std::string Named(const OverlayObject& object) {
  return (object.title.isEmpty() ? object.name : object.title).toStdString();
}

}  // namespace

std::vector<ObjectFault> FindObjectFaults(const OverlayModel& canvas, QSize pictureSize) {
  std::vector<ObjectFault> faults;
  const QRect page(QPoint(0, 0), pictureSize);
  for (const OverlayObject* object : canvas.StackingOrder()) {
    if (!object->visible)
      continue;
    if (object->kind() == ObjectKind::ButtonShape || object->isImage()) {
      // Normalising first turns a rectangle with negative width or height into a positive one
      // before any test.
      const QRect r = object->bounds.normalized();
      // An empty rectangle is judged by its top-left corner alone: a 0 x 0 object at (5, 5) on an
      // 800 x 480 picture counts as inside.
      const bool inside = r.isEmpty() ? page.contains(r.topLeft()) : page.contains(r);
      if (inside)
        continue;
      const bool touches = page.intersects(r);
      // Partly outside is a warning and wholly outside an error: on an 800-pixel-wide picture, x
      // 790 with width 20 overlaps and warns, while x 900 errors.
      faults.push_back({object, !touches,
                        "The object " + Named(*object) + " (" + Place(r) + ") lies " +
                            (touches ? "partly" : "wholly") + " outside the page picture (" +
                            Size(pictureSize) + ")"});
    } else if (object->isLabel() && !object->text().isEmpty()) {
      // Labels with no owner, or owned by anything but a button shape, are not checked.
      const OverlayObject* shape = object->owner();
      if (!shape || shape->kind() != ObjectKind::ButtonShape)
        continue;
      const int width = object->bounds.width();
      // Only a strictly wider label is reported, and the fault is given to the shape as a warning:
      // a 120-pixel text on a 100-pixel button gives one, a 100-pixel text gives none.
      if (width > shape->bounds.width())
        faults.push_back({shape, false,
                          "The text '" + object->text().toStdString() + "' is " +
                              std::to_string(width) + " pixels wide, wider than its button " +
                              Named(*shape) + " (" + std::to_string(shape->bounds.width()) +
                              " pixels)"});
    }
  }
  return faults;
}

}  // namespace pavona
