/*
 * Builds the main menu of the main screen: one picture at the menu origin read from
 * SCREENS_MAIN_MENU, then a button shape owned by that picture for each qualifying entry. Each
 * button has a label, an offset record, a menu offset record and, with ALIGN, an align record. The
 * buttons are made inside BuildKeepingSelectionPlaced, after the picture is placed.
 * UpdateMenuObjects removes the objects named with kMenuMark before building again.
 * ShowOrRemoveMenu either builds or removes, and acts only on Screen_0.
 */
#include "pages/menu_objects.h"

#include <optional>

#include "document/skin_files.h"
#include "document/value_text.h"
#include "overlay/build_guard.h"
#include "overlay/element_values.h"
#include "overlay/label_placement.h"
#include "overlay/label_values.h"
#include "overlay/list_item.h"
#include "overlay/object_names.h"
#include "overlay/picture_loader.h"
#include "pages/sample_text.h"

namespace pavona {

namespace {

const char* const kMenuElementPath = "SCREENS_MAIN_MENU";

struct MenuOrigin {
  int x;
  int y;
};

OverlayObject* BuildMenuPicture(EditorState& state, MenuOrigin origin) {
  OverlayObject* picture = state.canvas.Create(ObjectKind::OverlayImage, kMenuPictureName);
  picture->setPicture(LoadSkinPicture(MenuPicturePath(state, ListItem(state.menuImageFiles, 0))));
  picture->bounds.moveTo(origin.x, origin.y);
  picture->title = QStringLiteral("MENU");
  picture->showTooltip = true;
  // The element path is this fixed text, whatever the document holds.
  picture->elementPath = QStringLiteral("SCREENS_MAIN_MENU,main_off.png");
  picture->bindings = kMenuPictureBindings;
  picture->visible = true;
  picture->transparent = false;
  state.canvas.Place(picture);
  return picture;
}

// The shape is owned by the menu picture, and its label and two records by the shape. The three
// children are placed at once, and the shape only after its bounds, flags and bindings are set.
void BuildMenuButton(EditorState& state, OverlayObject& menuPicture, const QString& name,
                     const std::string& path, const ElementValues& values, MenuOrigin origin,
                     const QDateTime& now) {
  OverlayModel& canvas = state.canvas;
  OverlayObject* shape = canvas.Create(ObjectKind::ButtonShape, name, &menuPicture);
  canvas.setSelected(shape);
  shape->title = QString::fromUtf8(values.element().name());
  shape->elementPath = QString::fromStdString(path);
  OverlayObject* label = canvas.Create(ObjectKind::ObjectLabel, name + kLabelSuffix, shape);
  OverlayObject* offset = canvas.Create(ObjectKind::OffsetRecord, name + kOffsetSuffix, shape);
  OverlayObject* menuOffset =
      canvas.Create(ObjectKind::MenuOffsetRecord, name + kMenuOffsetSuffix, shape);
  for (OverlayObject* placed : {label, offset, menuOffset})
    canvas.Place(placed);
  // The label measures itself once its text and font are final, before it is placed.
  std::optional<OverlayObject::SizingHold> sizeOnce;
  sizeOnce.emplace(*label);

  // Button positions are stored relative to the menu origin.
  const QRect defaults = shape->bounds;
  // The sums are taken in long long so that X plus origin cannot overflow int before ClampedRect
  // bounds them: for X = 10 and origin.x = 100 the left edge is 110. Without X or Y the shape's
  // default position is kept, not shifted by the origin.
  const long long left = values.Has("X") ? 0LL + values.Integer("X") + origin.x : defaults.left();
  const long long top = values.Has("Y") ? 0LL + values.Integer("Y") + origin.y : defaults.top();
  const int width = values.IntegerIfPresent("WIDTH", defaults.width());
  const int height = values.IntegerIfPresent("HEIGHT", defaults.height());
  shape->bounds = ClampedRect(left, top, width, height);

  const std::string fontSize = values.TextIfPresent("FONTSIZE");
  const std::string fontName = values.TextIfPresent("FONTNAME");
  // The Fonts box plays no part for menu labels.
  const TextEnable enable = ReadTextEnable(values);
  label->textEnableState = enable.state;
  label->visible = enable.enabled;
  ApplyLabelFont(*label, fontName, fontSize);
  const int dx = values.OffsetValue("XOFFSET");
  const int dy = values.OffsetValue("YOFFSET");
  // Only the last button built leaves its offsets in the state.
  state.currentXOffset = dx;
  state.currentYOffset = dy;
  AddLabelStyle(*label, values.TextIfPresent("FONTSTYLE"));
  QString align;
  // The align record exists only for an ALIGN value and stays hidden; without ALIGN, PlaceLabel
  // gets an empty align.
  if (values.Has("ALIGN")) {
    align = QString::fromStdString(values.Text("ALIGN"));
    OverlayObject* record = canvas.Create(ObjectKind::AlignRecord, name + kAlignSuffix, shape);
    record->setText(align);
    record->visible = false;
  }
  if (values.Has("FONTCOLOR"))
    label->textColour = ToQColor(TextToColour(values.Text("FONTCOLOR")));

  shape->bindings = kShapeBindings;
  shape->showTooltip = true;
  shape->enabled = true;
  shape->visible = true;
  canvas.Place(shape);
  // The label takes no pointer events: pressing it selects nothing.
  label->setText(shape->title);
  canvas.BringToFront(label);
  // The label starts with the shape's title and may then be swapped for a sample chosen by the
  // page record's image file and the page key.
  ApplySampleText(*label, RecordImageFile(state.pageRecord), state.pageKey, now);
  // The offset record keeps XOFFSET as its text and YOFFSET in recordY; the menu offset record
  // keeps the origin the same way.
  offset->setText(QString::number(dx));
  offset->recordY = QString::number(dy);
  menuOffset->setText(QString::number(origin.x));
  menuOffset->recordY = QString::number(origin.y);
  // Releasing the hold lets the label measure itself with its final text, colour and style before
  // PlaceLabel positions it by dx, dy and align.
  sizeOnce.reset();
  PlaceLabel(*shape, *label, dx, dy, align);
  offset->visible = false;
  menuOffset->visible = false;
}

}  // namespace

std::string MenuPicturePath(const EditorState& state, const std::string& file) {
  // skinFolder is joined without a separator, so it must end with one.
  return state.skinFolder + "screens" + NativeSeparator() + file;
}

void BuildMenuObjects(EditorState& state, const QString& prefix,
                      const std::vector<std::string>& paths) {
  PageEntries entries(state.document, paths);
  // The clock is read once here for every sample text of the build.
  BuildMenuObjects(state, prefix, entries, state.clock());
}

void BuildMenuObjects(EditorState& state, const QString& prefix, PageEntries& entries,
                      const QDateTime& now) {
  const std::vector<std::string>& paths = entries.paths();
  // ListItem is called only for its index check: an empty path list fails here, before the menu
  // picture is built.
  ListItem(paths, 0);  // the button container
  const pugi::xml_node container = entries.element(0);
  const pugi::xml_node menu = ResolveElementPath(state.document, kMenuElementPath);
  // The origin is read without the presence test: a missing X or Y is an empty number.
  const MenuOrigin origin{ClampCoordinate(StrToIntStrict(ReadValue(menu, "X"))),
                          ClampCoordinate(StrToIntStrict(ReadValue(menu, "Y")))};
  // The picture is built whether or not the Menu box is checked; only the buttons depend on it.
  OverlayObject* picture = BuildMenuPicture(state, origin);

  const auto buttonCount =
      static_cast<std::size_t>(std::distance(container.begin(), container.end()));
  BuildKeepingSelectionPlaced(state.canvas, [&] {
    int next = 1;
    // k runs from 1 to the smaller of the container's child count and the last index of paths: 6
    // children and 10 paths give k = 1 to 6. Names use next, not k, so a skipped entry leaves no
    // gap: when entry 2 is skipped, entry 3 becomes prefix followed by "2".
    for (std::size_t k = 1; k <= buttonCount && k < paths.size(); ++k) {
      const ElementValues values = entries.values(k);
      // An entry is skipped when it has no X, when the Menu box is unchecked, or when its path
      // lacks MAIN_MENU.
      if (!values.Has("X") || !state.objectBox.menu ||
          paths[k].find("MAIN_MENU") == std::string::npos)
        continue;
      BuildMenuButton(state, *picture, prefix + QString::number(next), paths[k], values, origin,
                      now);
      ++next;
    }
  });
}

void UpdateMenuObjects(EditorState& state) {
  state.dragActive = false;
  state.canvas.RemoveObjectsNamed(kMenuMark);
  BuildMenuObjects(state, kMenuPrefix, state.objectPathList);
}

void ShowOrRemoveMenu(EditorState& state) {
  PageEntries entries(state.document, state.objectPathList);
  ShowOrRemoveMenu(state, entries, state.clock());
}

void ShowOrRemoveMenu(EditorState& state, PageEntries& entries, const QDateTime& now) {
  // Pages other than Screen_0 keep whatever menu objects they have.
  if (state.pageKey != QLatin1String("Screen_0"))
    return;
  if (state.objectBox.menu)
    BuildMenuObjects(state, kMenuPrefix, entries, now);
  else
    state.canvas.RemoveObjectsNamed(kMenuMark);
}

}  // namespace pavona
