/*
 * Builds the canvas objects for a page's element entries. BuildScreenObjects passes each entry to
 * one ScreenBuilder. Its Entry skips entries the page variant hides or that have no X, sends
 * SECONDARY paths to the two GPS areas and leaves MAIN_MENU paths alone. Each shape made becomes
 * selected, takes its bounds from the entry's values, and gets a label, a hidden offset record
 * and, with ALIGN, an align record. The whole loop runs inside BuildKeepingSelectionPlaced over
 * the canvas.
 */
#include "pages/screen_objects.h"

#include "document/value_text.h"
#include "overlay/build_guard.h"
#include "overlay/element_values.h"
#include "overlay/label_placement.h"
#include "overlay/label_values.h"
#include "overlay/object_names.h"
#include "overlay/page_variant_rules.h"
#include "pages/sample_text.h"

namespace pavona {

namespace {

// The values a shape takes its bounds from; one it lacks keeps its default.
struct BoundsValues {
  // Null in kShapeBounds, because an ordinary shape's title comes from its path's last name
  // instead.
  const char* title;
  const char* x;
  const char* y;
  const char* width;
  const char* height;
};

// Ordinary shapes read the plain X, Y, WIDTH and HEIGHT values.
const BoundsValues kShapeBounds = {nullptr, "X", "Y", "WIDTH", "HEIGHT"};
// The GPS map and list areas, named by title.
const BoundsValues kGpsAreas[] = {
    {"TURNBYTURNMAP", "TURNBYTURNMAPX", "TURNBYTURNMAPY", "TURNBYTURNMAPWIDTH",
     "TURNBYTURNMAPHEIGHT"},
    {"TURNBYTURNLISTVIEW", "TURNBYTURNLISTVIEWX", "TURNBYTURNLISTVIEWY", "TURNBYTURNLISTVIEWWIDTH",
     "TURNBYTURNLISTVIEWHEIGHT"},
};

// Holds one build's counter next_, which numbers every shape, whatever its kind. It also fixes the
// page picture file and the time at construction, so every label's sample text uses the same page
// and moment.
class ScreenBuilder {
 public:
  ScreenBuilder(EditorState& state, const QString& prefix, const QDateTime& now)
      : state_(state), prefix_(prefix), imageFile_(RecordImageFile(state.pageRecord)), now_(now) {}

  void Entry(const std::string& path, const ElementValues& values) {
    if (PageVariantHides([&values](const char* word) { return values.Has(word); }, imageFile_,
                         state_.pageKey))
      return;
    // An entry without X has no position and gets no shape.
    if (!values.Has("X"))
      return;
    // SECONDARY is tested first, so a path holding both SECONDARY and MAIN_MENU still yields the
    // GPS pair.
    if (path.find("SECONDARY") != std::string::npos) {
      for (const BoundsValues& area : kGpsAreas)
        GpsArea(path, values, area);
    } else if (path.find("MAIN_MENU") == std::string::npos) {
      Shape(path, values);
    }
  }

 private:
  // The name is prefix plus next_: "Screen_" and 3 give "Screen_3". next_ only advances after all
  // of a shape's parts exist, so the label and records share its number.
  OverlayObject* NewShape(const std::string& path, const QString& title) {
    OverlayModel& canvas = state_.canvas;
    OverlayObject* shape = canvas.Create(ObjectKind::ButtonShape, prefix_ + QString::number(next_));
    canvas.setSelected(shape);
    shape->title = title;
    shape->elementPath = QString::fromStdString(path);
    return shape;
  }

  static void ReadBounds(OverlayObject& shape, const ElementValues& values,
                         const BoundsValues& names) {
    // Each missing value keeps the bound the shape already has; all four then go through
    // ClampedRect.
    const QRect defaults = shape.bounds;
    const int left = values.IntegerIfPresent(names.x, defaults.left());
    const int top = values.IntegerIfPresent(names.y, defaults.top());
    const int width = values.IntegerIfPresent(names.width, defaults.width());
    const int height = values.IntegerIfPresent(names.height, defaults.height());
    shape.bounds = ClampedRect(left, top, width, height);
  }

  void ShowShape(OverlayObject& shape) {
    // Every shape gets the same kShapeBindings; its label copies them from the shape later.
    shape.bindings = kShapeBindings;
    shape.showTooltip = true;
    shape.enabled = true;
    shape.visible = true;
    state_.canvas.Place(&shape);
  }

  OverlayObject* NewLabel(OverlayObject& shape) {
    OverlayObject* label =
        state_.canvas.Create(ObjectKind::ObjectLabel, shape.name + kLabelSuffix, &shape);
    state_.canvas.Place(label);
    return label;
  }

  void ApplyTextEnable(OverlayObject& label, const ElementValues& values) {
    const TextEnable enable = ReadTextEnable(values);
    label.textEnableState = enable.state;
    // With no text-enable value the label always shows. Otherwise it shows only when the Object
    // Box fonts box is on and the value enables it.
    label.visible = enable.isVoid() || (state_.objectBox.fonts && enable.enabled);
  }

  void AddOffsetRecord(OverlayObject& shape, int dx, int dy) {
    OverlayObject* record =
        state_.canvas.Create(ObjectKind::OffsetRecord, shape.name + kOffsetSuffix, &shape);
    state_.canvas.Place(record);
    // dx is kept as the record's text and dy as recordY, both as decimal text.
    record->setText(QString::number(dx));
    record->recordY = QString::number(dy);
    record->visible = false;
  }

  void Shape(const std::string& path, const ElementValues& values) {
    // The path's last name, as resolving the path reads it.
    const std::string name = UpperAscii(path.substr(path.rfind('_') + 1));
    OverlayObject* shape = NewShape(path, QString::fromStdString(name));
    ReadBounds(*shape, values, kShapeBounds);

    const std::string fontSize = values.TextIfPresent("FONTSIZE");
    const std::string fontName = values.TextIfPresent("FONTNAME");
    const int dx = values.OffsetValue("XOFFSET");
    const int dy = values.OffsetValue("YOFFSET");
    // The last shape built leaves its offsets in the state as the current ones.
    state_.currentXOffset = dx;
    state_.currentYOffset = dy;
    QString align;
    // Only an element with ALIGN gets an align record. Otherwise align stays empty and PlaceLabel
    // receives an empty string.
    if (values.Has("ALIGN")) {
      align = QString::fromStdString(values.Text("ALIGN"));
      OverlayObject* record =
          state_.canvas.Create(ObjectKind::AlignRecord, shape->name + kAlignSuffix, shape);
      record->setText(align);
      record->visible = false;
    }
    ShowShape(*shape);

    OverlayObject* label = NewLabel(*shape);
    {
      // The block scopes the SizingHold over every colour, style, font and text change, and ends
      // it before PlaceLabel runs.
      const OverlayObject::SizingHold sizeOnce(*label);
      if (values.Has("FONTCOLOR"))
        label->textColour = ToQColor(TextToColour(values.Text("FONTCOLOR")));
      AddLabelStyle(*label, values.TextIfPresent("FONTSTYLE"));
      ApplyLabelFont(*label, fontName, fontSize);
      ApplyTextEnable(*label, values);
      state_.canvas.BringToFront(label);
      label->bindings = shape->bindings;
      // The title goes in first, so ApplySampleText can swap it for its sample or keep it when no
      // rule matches.
      label->setText(shape->title);
      ApplySampleText(*label, imageFile_, state_.pageKey, now_);
    }
    // The label is placed within its shape by the element's offsets and alignment.
    PlaceLabel(*shape, *label, dx, dy, align);
    AddOffsetRecord(*shape, dx, dy);
    ++next_;
  }

  // Both areas name the same element; their labels keep the canvas font.
  void GpsArea(const std::string& path, const ElementValues& values, const BoundsValues& area) {
    // The area's fixed title names it, not the path.
    OverlayObject* shape = NewShape(path, QLatin1String(area.title));
    ReadBounds(*shape, values, area);
    ShowShape(*shape);

    OverlayObject* label = NewLabel(*shape);
    ApplyTextEnable(*label, values);
    label->setText(shape->title);
    // GPS labels have no offsets or alignment, and their offset record stores 0, 0.
    PlaceLabel(*shape, *label, 0, 0, QString());
    // Unlike in Shape, the sample text is applied after placement.
    ApplySampleText(*label, imageFile_, state_.pageKey, now_);
    state_.canvas.BringToFront(label);
    label->bindings = shape->bindings;
    AddOffsetRecord(*shape, 0, 0);
    ++next_;
  }

  // A reference, so the builder must not outlive the state it fills.
  EditorState& state_;
  const QString prefix_;
  const std::string imageFile_;
  const QDateTime now_;
  // Starts at 1, so the first shape is prefix plus "1".
  int next_ = 1;
};

}  // namespace

void BuildScreenObjects(EditorState& state, const QString& prefix,
                        const std::vector<std::string>& paths) {
  // Builds its own PageEntries over paths, and reads the clock once for the whole build.
  PageEntries entries(state.document, paths);
  BuildScreenObjects(state, prefix, entries, state.clock());
}

void BuildScreenObjects(EditorState& state, const QString& prefix, PageEntries& entries,
                        const QDateTime& now) {
  ScreenBuilder builder(state, prefix, now);
  BuildKeepingSelectionPlaced(state.canvas, [&] {
    // Entries are handled in order, so shape numbers follow entry order.
    for (std::size_t n = 0; n < entries.size(); ++n)
      builder.Entry(entries.path(n), entries.values(n));
  });
}

}  // namespace pavona
