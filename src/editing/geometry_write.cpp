/*
 * Writes an overlay object's position and size into its element of the working document under one
 * of four sets of value names. The set is chosen from the element path and the shape's title, or
 * from the image's name. An image path holding a comma is passed through RecordPath before it is
 * resolved. WriteShapeGeometry and WriteImageGeometry write the values and then show the object in
 * the property panel again; WriteObjectGeometry only writes them, and for a shape it then places
 * the shape's label.
 */
#include "editing/geometry_write.h"

#include <string>

#include "document/skin_document.h"
#include "document/value_text.h"
#include "editing/property_display.h"
#include "overlay/label_placement.h"
#include "overlay/object_names.h"

namespace pavona {

namespace {

// The value names one kind of element uses for its left, top, width and height.
struct ValueNames {
  const char* x;
  const char* y;
  const char* width;
  const char* height;
};

constexpr ValueNames kPlainValues{"X", "Y", "WIDTH", "HEIGHT"};
constexpr ValueNames kMapValues{"TURNBYTURNMAPX", "TURNBYTURNMAPY", "TURNBYTURNMAPWIDTH",
                                "TURNBYTURNMAPHEIGHT"};
constexpr ValueNames kListValues{"TURNBYTURNLISTVIEWX", "TURNBYTURNLISTVIEWY",
                                 "TURNBYTURNLISTVIEWWIDTH", "TURNBYTURNLISTVIEWHEIGHT"};
constexpr ValueNames kIconValues{"ICONX", "ICONY", "ICONWIDTH", "ICONHEIGHT"};

std::string Decimal(int value) {
  return std::to_string(value);
}

// Writes the values in x, y, width, height order as decimal text. For example, topLeft (10, 20)
// and size 100×30 with kPlainValues give X "10", Y "20", WIDTH "100" and HEIGHT "30".
void WriteBounds(pugi::xml_node element, const ValueNames& names, const QPoint& topLeft,
                 const QSize& size) {
  WriteValue(element, names.x, Decimal(topLeft.x()));
  WriteValue(element, names.y, Decimal(topLeft.y()));
  WriteValue(element, names.width, Decimal(size.width()));
  WriteValue(element, names.height, Decimal(size.height()));
}

// The menu picture carries a PageRecord ("PATH,image.png") instead of a plain path.
std::string ImageElementPath(const QString& elementPath) {
  const std::string path = elementPath.toStdString();
  // A path without a comma is resolved as it stands.
  return path.find(',') == std::string::npos ? path : RecordPath(path);
}

void WriteShapeValues(EditorState& state, const OverlayObject& shape) {
  const std::string path = shape.elementPath.toStdString();
  pugi::xml_node element = ResolveElementPath(state.document, path);
  const QRect& r = shape.bounds;
  // Only map areas and menu buttons ask whether the element's markup holds an X; the markup is
  // not made for the many other shapes a drag of several writes.
  const bool secondary = path.find("SECONDARY") != std::string::npos;
  const bool menuButton = path.find("MAIN_MENU_BUTTONS_") != std::string::npos;
  // Map areas and menu buttons whose markup holds no X fall through to the plain values and
  // offsets below.
  const bool hasX =
      (secondary || menuButton) && ElementMarkup(element).find('X') != std::string::npos;

  // A secondary shape titled TURNBYTURNLISTVIEW writes the list names, and any other secondary
  // shape writes the map names; neither writes label offsets.
  if (hasX && secondary) {
    const bool list = shape.title == QLatin1String("TURNBYTURNLISTVIEW");
    WriteBounds(element, list ? kListValues : kMapValues, r.topLeft(), r.size());
  } else if (hasX && menuButton) {
    const QPoint origin = MenuOrigin(shape);
    // A menu button at (150, 80) with its menu origin at (100, 50) writes X 50 and Y 30; its width
    // and height are written unchanged.
    WriteBounds(element, kPlainValues, r.topLeft() - origin, r.size());
  } else {
    WriteBounds(element, kPlainValues, r.topLeft(), r.size());
    // The label's offsets, as the shape's offset record holds them.
    if (const OverlayObject* offset = shape.companion(kOffsetSuffix)) {
      // An empty offset text or recordY writes nothing, so the element's XOFFSET or YOFFSET keeps
      // its old value.
      if (!offset->text().isEmpty())
        WriteValue(element, "XOFFSET", offset->text().toStdString());
      if (!offset->recordY.isEmpty())
        WriteValue(element, "YOFFSET", offset->recordY.toStdString());
    }
  }
}

void WriteImageValues(EditorState& state, const OverlayObject& image) {
  pugi::xml_node element = ResolveElementPath(state.document, ImageElementPath(image.elementPath));
  const QRect& r = image.bounds;
  const bool icon = image.name.contains(kIconPrefix);
  WriteBounds(element, icon ? kIconValues : kPlainValues, r.topLeft(), r.size());
}

}  // namespace

void WriteShapeGeometry(EditorState& state, OverlayObject& shape) {
  WriteShapeValues(state, shape);
  ShowShapeProperties(state, &shape);
}

void WriteImageGeometry(EditorState& state, OverlayObject& image) {
  WriteImageValues(state, image);
  ShowImageProperties(state, &image);
}

void WriteObjectGeometry(EditorState& state, OverlayObject& object) {
  // An image has no label to place, so only its values are written.
  if (object.isImage()) {
    WriteImageValues(state, object);
    return;
  }
  WriteShapeValues(state, object);
  // The label follows its shape, as showing the shape would place it.
  if (OverlayObject* label = object.companion(kLabelSuffix))
    PlaceLabelByRecords(object, *label);
}

}  // namespace pavona
