/*
 * Builds one overlay image for each page entry whose ICONX is non-empty, numbering them from 1 and
 * pairing the n-th with the n-th icon file. The overload over paths wraps the one over shared
 * entries, which loads each picture, positions the icon, checks its declared sizes against the
 * picture and places it.
 */
#include "pages/icon_objects.h"

#include "overlay/element_values.h"
#include "overlay/list_item.h"
#include "overlay/picture_loader.h"
#include "pages/size_correction.h"

namespace pavona {

void BuildIconObjects(EditorState& state, const QString& prefix,
                      const std::vector<std::string>& paths, const std::vector<std::string>& files,
                      const std::string& folder) {
  PageEntries entries(state.document, paths);
  BuildIconObjects(state, prefix, entries, files, folder);
}

void BuildIconObjects(EditorState& state, const QString& prefix, PageEntries& entries,
                      const std::vector<std::string>& files, const std::string& folder) {
  // n counts icons made, not entries. A skipped entry uses no number and no file: with entries A
  // (empty ICONX) and B, B's icon is prefix + 1 and shows files[0].
  std::size_t n = 1;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const std::string& path = entries.path(entry);
    const ElementValues values = entries.values(entry);
    // An empty ICONX makes no icon and uses up no icon file.
    if (values.TextIfPresent("ICONX").empty())
      continue;
    const QString name = prefix + QString::number(n);
    OverlayObject* icon = state.canvas.Create(ObjectKind::OverlayImage, name);
    icon->title = name;
    icon->elementPath = QString::fromStdString(path);
    // The picture is loaded before the bounds are set, so the size checks below compare against
    // its real width and height.
    icon->setPicture(LoadSkinPicture(folder + ListItem(files, n - 1)));
    // Each value in its own statement: a bad one stops the build before the next is read
    // (and created). Both sizes are read before either is corrected.
    const int left = values.Integer("ICONX");
    // Without ICONY, the top stays where Create put the bounds.
    const int top = values.IntegerIfPresent("ICONY", icon->bounds.top());
    icon->bounds.moveTo(ClampCoordinate(left), ClampCoordinate(top));
    // Absent sizes read as 0 here.
    const int width = values.IntegerIfPresent("ICONWIDTH", 0);
    const int height = values.IntegerIfPresent("ICONHEIGHT", 0);
    CorrectReadSize(
        state, values, "ICONWIDTH", width, icon->picture().width(),
        QStringLiteral("Velmora Skin Editor has detected an icon width that does not "
                       "match the Skin.XML parameter, the XML code has been corrected."));
    CorrectReadSize(
        state, values, "ICONHEIGHT", height, icon->picture().height(),
        QStringLiteral("Velmora Skin Editor has detected an icon height that does not "
                       "match the Skin.XML parameter, the XML code has been corrected."));
    icon->bindings = kImageBindings;
    icon->showTooltip = true;
    icon->transparent = true;
    icon->enabled = true;
    icon->visible = true;
    // The icon is placed only after every value is read and checked.
    state.canvas.Place(icon);
    ++n;
  }
}

}  // namespace pavona
