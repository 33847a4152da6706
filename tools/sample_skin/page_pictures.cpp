/*
 * Renders page and menu pictures by walking an element tree and painting each mark in document
 * order onto an opaque image. It also derives the file name of a picture's pressed twin. The same
 * walk draws both the "off" and "down" pictures; only the down flag and the picture-name filter
 * change.
 */
#include "page_pictures.h"

#include <QPainter>
#include <algorithm>

#include "mark_painter.h"
#include "objects.h"
#include "picture_sizes.h"

namespace pavona::sample {

namespace {

bool ShowsOn(const Mark& mark, const std::string& offPicture) {
  // A mark with no onlyOn list shows on every picture; otherwise the picture name must match one
  // entry exactly.
  return mark.onlyOn.empty() ||
         std::find(mark.onlyOn.begin(), mark.onlyOn.end(), offPicture) != mark.onlyOn.end();
}

// Draws element's marks, then those of its descendants in document order; descendants with
// pictures of their own are left out.
void PaintMarks(QPainter& painter, const Element& element, const QColor& accent,
                const std::string& offPicture, bool down) {
  for (const Mark& mark : element.marks)
    if (ShowsOn(mark, offPicture))
      PaintMark(painter, mark, accent, down);
  for (const Element& child : element.children)
    if (!child.ownPicture)
      PaintMarks(painter, child, accent, offPicture, down);
}

QImage PaintPicture(const Element& element, const QSize& size, const QColor& accent,
                    const std::string& offPicture, bool down) {
  QImage image(size, QImage::Format_RGB32);
  // RGB32 has no alpha, so black remains the background wherever no mark paints.
  image.fill(Qt::black);
  QPainter painter(&image);
  PaintMarks(painter, element, accent, offPicture, down);
  return image;
}

}  // namespace

QImage PaintPagePicture(const Element& page, const std::string& offPicture, bool down) {
  return PaintPicture(page, QSize(kPageWidth, kPageHeight), page.accent, offPicture, down);
}

QImage PaintMenuPicture(const Element& menu, const QColor& accent, bool down) {
  // An empty picture name matches only an empty onlyOn entry, so marks limited to named pictures
  // are left off the menu.
  return PaintPicture(menu, kMenuSize, accent, std::string(), down);
}

std::string DownPictureName(const std::string& offPicture) {
  std::string name = offPicture;
  bool replaced = false;
  // Each search restarts four characters on, past the inserted "down". For example, "nav_off.png"
  // becomes "nav_down.png".
  for (std::size_t at = name.find("off"); at != std::string::npos; at = name.find("off", at + 4)) {
    name.replace(at, 3, "down");
    replaced = true;
  }
  return replaced ? name : std::string();
}

}  // namespace pavona::sample
