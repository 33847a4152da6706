/*
 * Turns a page's entries with a non-empty ICONX into image objects on the canvas, named prefix1,
 * prefix2 and so on. Each shows the next file of files loaded from folder, and is positioned from
 * ICONX and ICONY. CorrectSize checks its size against ICONWIDTH and ICONHEIGHT.
 */
#include "overlay/icon_objects.h"

#include "overlay/element_values.h"
#include "overlay/list_item.h"
#include "overlay/picture_loader.h"
#include "overlay/size_correction.h"

namespace pavona {

void BuildIconObjects(EditorState& state, const QString& prefix,
                      const std::vector<std::string>& paths, const std::vector<std::string>& files,
                      const std::string& folder) {
  // The path form builds the page's entries and then uses the entries form.
  PageEntries entries(state.document, paths);
  BuildIconObjects(state, prefix, entries, files, folder);
}

void BuildIconObjects(EditorState& state, const QString& prefix, PageEntries& entries,
                      const std::vector<std::string>& files, const std::string& folder) {
  // n counts icons made, from 1, so names and file indices skip entries without ICONX: with entry
  // A having ICONX "" and then entry B, B becomes prefix1 and uses files[0].
  std::size_t n = 1;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const std::string& path = entries.path(entry);
    const ElementValues values(entries.element(entry));
    // An empty ICONX makes no icon and uses up no icon file.
    if (values.TextIfPresent("ICONX").empty())
      continue;
    const QString name = prefix + QString::number(n);
    OverlayObject* icon = state.canvas.Create(ObjectKind::OverlayImage, name);
    icon->displayName = name;
    icon->elementPath = QString::fromStdString(path);
    icon->setPicture(LoadSkinPicture(folder + ListItem(files, n - 1)));
    // ICONX must be a strict integer; an absent ICONY keeps the top the picture already had.
    icon->bounds.moveTo(ClampCoordinate(values.Integer("ICONX")),
                        ClampCoordinate(values.IntegerIfPresent("ICONY", icon->bounds.top())));
    CorrectSize(state, values, "ICONWIDTH", icon->picture().width(),
                QStringLiteral("Velmora Skin Editor has detected an icon width that does not "
                               "match the Skin.XML parameter, the XML code has been corrected."));
    CorrectSize(state, values, "ICONHEIGHT", icon->picture().height(),
                QStringLiteral("Velmora Skin Editor has detected an icon height that does not "
                               "match the Skin.XML parameter, the XML code has been corrected."));
    icon->bindings = kImageBindings;
    icon->showTooltip = true;
    icon->transparent = true;
    icon->enabled = true;
    icon->visible = true;
    // Placing comes after every setting, so a failure above leaves the icon off the canvas and n
    // unchanged.
    state.canvas.Place(icon);
    ++n;
  }
}

}  // namespace pavona
