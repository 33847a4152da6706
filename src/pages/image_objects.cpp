/*
 * Places one overlay picture per element path. Each picture comes from folder plus the matching
 * file name, and its position comes from the element's X and Y. CorrectSize then brings the
 * element's WIDTH and HEIGHT in line with the loaded picture. The whole loop runs as one callback
 * of BuildKeepingSelectionPlaced, and each object is selected first and placed only after all its
 * fields are set.
 */
#include "pages/image_objects.h"

#include "overlay/build_guard.h"
#include "overlay/element_values.h"
#include "overlay/list_item.h"
#include "overlay/picture_loader.h"
#include "pages/size_correction.h"

namespace pavona {

void BuildImageObjects(EditorState& state, const QString& prefix,
                       const std::vector<std::string>& paths, const std::vector<std::string>& files,
                       const std::string& folder) {
  // An empty file list builds nothing, even when paths are given.
  if (files.empty())
    return;
  BuildKeepingSelectionPlaced(state.canvas, [&] {
    for (std::size_t n = 0; n < paths.size(); ++n) {
      const ElementValues values(ResolveElementPath(state.document, paths[n]));
      // For n = 2 the name is prefix followed by "2".
      OverlayObject* image =
          state.canvas.Create(ObjectKind::OverlayImage, prefix + QString::number(n));
      state.canvas.setSelected(image);
      // Folder and file are joined as they are, so folder must already end with a separator.
      image->setPicture(LoadSkinPicture(folder + ListItem(files, n)));
      const QString elementName = QString::fromUtf8(values.element().name());
      image->title = elementName;
      image->elementPath = QString::fromStdString(paths[n]);
      // X before Y, each in its own statement: a bad X stops the build before Y is read.
      const int left = values.IntegerIfPresent("X", 0);
      const int top = values.IntegerIfPresent("Y", 0);
      image->bounds.moveTo(ClampCoordinate(left), ClampCoordinate(top));
      CorrectSize(state, values, "WIDTH", image->picture().width(),
                  "Velmora Skin Editor has detected an image width that does not match the "
                  "Skin.XML parameter, the XML code has been corrected:" +
                      elementName);
      CorrectSize(state, values, "HEIGHT", image->picture().height(),
                  "Velmora Skin Editor has detected an image height that does not match the "
                  "Skin.XML parameter, the XML code has been corrected:" +
                      elementName);
      image->visible = true;
      image->enabled = true;
      image->transparent = true;
      image->showTooltip = true;
      image->bindings = kImageBindings;
      state.canvas.Place(image);
    }
  });
}

}  // namespace pavona
