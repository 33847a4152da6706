// One object drawn over the page picture: a view of one element of the working document.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

namespace pavona {

enum class ObjectKind {
  ButtonShape,       // inverting rectangle of a positioned element
  ObjectLabel,       // the text of a ButtonShape's element
  OffsetRecord,      // hidden: label X offset (text) and Y offset (displayName)
  AlignRecord,       // never placed: the element's ALIGN text
  MenuOffsetRecord,  // hidden: menu origin X (text) and Y (displayName)
  OverlayImage,      // icon, logo, phone status icon, menu picture
  ChannelCopy,       // repeated mixer channel
};

// The main window's handlers an object's pointer events go to.
enum class MouseHandler {
  None,
  ControlMouseDown,
  ControlMouseMoveShape,
  ControlMouseMoveImage,
  ControlMouseMoveMixerShape,
  ControlMouseMoveMixerLocation,
  ControlMouseUp,
  UpdateMenuObjects,
};

struct MouseBindings {
  MouseHandler press = MouseHandler::None;
  MouseHandler move = MouseHandler::None;
  MouseHandler release = MouseHandler::None;
};

class OverlayModel;

class OverlayObject {
 public:
  OverlayObject(ObjectKind kind, OverlayObject* owner, std::uint64_t id);
  OverlayObject(const OverlayObject&) = delete;
  OverlayObject& operator=(const OverlayObject&) = delete;

  ObjectKind kind() const { return kind_; }
  bool isShape() const { return kind_ == ObjectKind::ButtonShape || kind_ == ObjectKind::ChannelCopy; }
  bool isLabel() const { return kind_ == ObjectKind::ObjectLabel; }
  bool isImage() const { return kind_ == ObjectKind::OverlayImage; }
  // Unique for the life of the model; lets a caller notice that an object was destroyed.
  std::uint64_t id() const { return id_; }
  // nullptr when the canvas owns the object.
  OverlayObject* owner() const { return owner_; }
  const std::vector<std::unique_ptr<OverlayObject>>& owned() const { return owned_; }
  // The object of that exact name this object owns, or nullptr.
  OverlayObject* findOwned(const QString& objectName) const;

  QString name;
  QString displayName;  // tooltip; TextEnableState for labels; second number for records
  QString elementPath;
  QRect bounds{0, 0, 65, 65};
  bool visible = true;
  bool enabled = true;
  bool showTooltip = false;
  bool transparent = false;  // images: honour the picture's alpha
  MouseBindings bindings;

  // Labels and records: the text. Labels size themselves to text and font.
  const QString& text() const { return text_; }
  void setText(const QString& text);
  const QFont& font() const { return font_; }
  void setFont(const QFont& font);
  QColor textColor;

  // Images size themselves to their picture.
  const QImage& picture() const { return picture_; }
  void setPicture(const QImage& picture);

 private:
  friend class OverlayModel;
  void fitLabelToText();

  ObjectKind kind_;
  OverlayObject* owner_;
  std::uint64_t id_;
  std::vector<std::unique_ptr<OverlayObject>> owned_;
  QString text_;
  QFont font_;
  QImage picture_;
};

// The font every label starts with: Tahoma (or its fontconfig stand-in), 11 pixels high.
QFont CanvasFont();
// A font size in points as pixels on the host's 96 DPI screen, whatever this desktop's DPI.
int PointsToPixels(int points);

}  // namespace pavona
