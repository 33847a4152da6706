// One object drawn over the page picture: a view of one element of the working document.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "overlay/label_layout.h"

namespace pavona {

enum class ObjectKind {
  ButtonShape,       // inverting rectangle of a positioned element
  ObjectLabel,       // the text of a ButtonShape's element
  OffsetRecord,      // hidden: label X offset (text) and Y offset (recordY)
  AlignRecord,       // never placed: the element's ALIGN text
  MenuOffsetRecord,  // hidden: menu origin X (text) and Y (recordY)
  OverlayImage,      // icon, logo, phone status icon, menu picture
  ChannelCopy,       // repeated mixer channel
};

// The main window's handlers an object's pointer events go to.
enum class MouseHandler {
  None,
  PressObject,
  DragShape,
  DragImage,
  DragChannelSpacing,
  DragChannel,
  EndDrag,
  EndMenuDrag,
};

struct MouseBindings {
  MouseHandler press = MouseHandler::None;
  MouseHandler move = MouseHandler::None;
  MouseHandler release = MouseHandler::None;
};

// Screen and menu shapes and the labels of screen shapes: select, drag or resize, end the drag.
inline constexpr MouseBindings kShapeBindings{MouseHandler::PressObject, MouseHandler::DragShape,
                                              MouseHandler::EndDrag};
// Icons, the logo and phone status icons.
inline constexpr MouseBindings kImageBindings{MouseHandler::PressObject, MouseHandler::DragImage,
                                              MouseHandler::EndDrag};
// The menu picture rebuilds its buttons when released.
inline constexpr MouseBindings kMenuPictureBindings{
    MouseHandler::PressObject, MouseHandler::DragImage, MouseHandler::EndMenuDrag};

class OverlayModel;
class LabelLayoutCache;

class OverlayObject {
 public:
  OverlayObject(ObjectKind kind, OverlayObject* owner, std::uint64_t id);
  OverlayObject(const OverlayObject&) = delete;
  OverlayObject& operator=(const OverlayObject&) = delete;

  ObjectKind kind() const { return kind_; }
  bool isShape() const {
    return kind_ == ObjectKind::ButtonShape || kind_ == ObjectKind::ChannelCopy;
  }
  bool isLabel() const { return kind_ == ObjectKind::ObjectLabel; }
  bool isImage() const { return kind_ == ObjectKind::OverlayImage; }
  // Unique for the life of the model; lets a caller notice that an object was destroyed.
  std::uint64_t id() const { return id_; }
  // nullptr when the canvas owns the object.
  OverlayObject* owner() const { return owner_; }
  const std::vector<std::unique_ptr<OverlayObject>>& owned() const { return owned_; }
  // The object of that exact name this object owns, or nullptr.
  OverlayObject* findOwned(const QString& objectName) const;
  // A shape's label or record: the owned object named this object's name + suffix.
  OverlayObject* companion(const QString& suffix) const;

  QString name;
  // Shapes and images: the element's name, shown as the tooltip and in the property panel.
  QString title;
  // Labels: "Enable", "NoEnable" or "VoidEnable", what the element says of showing the text.
  QString textEnableState;
  // Offset and menu offset records: the Y number; the X number is the text.
  QString recordY;
  QString elementPath;
  QRect bounds{0, 0, 65, 65};
  bool visible = true;
  bool enabled = true;
  // The user's marks for the session (the Objects list's Hide and Lock), never in the document:
  // a hidden object is neither drawn nor hit, with everything it owns; a locked one is drawn
  // and selected but never moved or sized by the mouse or the keys. OverlayModel keeps them
  // across rebuilds of the page.
  bool hidden = false;
  bool locked = false;
  // Drawn and hit: visible, and neither the object nor an owner hidden.
  bool isShown() const;
  // On the canvas's stacking order.
  bool isPlaced() const { return placed_; }
  bool showTooltip = false;
  bool transparent = false;  // images: honour the picture's alpha
  MouseBindings bindings;

  // Labels and records: the text. Labels size themselves to text and font.
  const QString& text() const { return text_; }
  void setText(const QString& text);
  const QFont& font() const { return font_; }
  void setFont(const QFont& font);
  // Labels: the text shaped when it was measured, for the paint; nullptr where the paint must
  // shape it itself (see LabelLayout::Make).
  const LabelLayout* textLayout() const { return textLayout_.get(); }
  QColor textColour;  // labels; invalid: the system's window-text colour

  // Holds back a label's sizing while its text and font are set one after the other: the
  // label measures itself once, when the last hold on it ends (an error that ends it early
  // included), so that its size always matches the text and font it has.
  class SizingHold {
   public:
    explicit SizingHold(OverlayObject& label);
    ~SizingHold();
    SizingHold(const SizingHold&) = delete;
    SizingHold& operator=(const SizingHold&) = delete;

   private:
    OverlayObject& label_;
  };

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
  std::shared_ptr<const LabelLayout> textLayout_;
  LabelLayoutCache* layouts_ = nullptr;  // the model's, where labels find their layouts
  QImage picture_;
  bool placed_ = false;  // on the canvas's stacking order
  int sizingHolds_ = 0;
  bool sizingDue_ = false;
};

// Skins may hold any integer; bounds are kept within +-kCoordinateLimit so that edges, sums
// and the label placement never overflow. No real page comes near it.
inline constexpr int kCoordinateLimit = 1 << 28;
int ClampCoordinate(long long value);
// A rectangle at left, top of width x height, each clamped to the limit.
QRect ClampedRect(long long left, long long top, long long width, long long height);

// The font every label starts with: Tahoma (or its fontconfig stand-in), 11 pixels high.
QFont CanvasFont();
inline constexpr int kCanvasFontPixels = 11;
// Labels never grow beyond this, whatever size a skin asks for.
inline constexpr int kMaxLabelFontPixels = 1000;
// A font size in points as pixels on the host's 96 DPI screen, whatever this desktop's DPI.
int PointsToPixels(int points);
// The pixel size of a label whose FONTSIZE is points: 0 is the toolkit default, the canvas
// font's 11 pixels; a negative size counts by its magnitude; at most kMaxLabelFontPixels.
int LabelFontPixels(int points);

}  // namespace pavona
