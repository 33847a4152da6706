// The small pictures of a thumbnail strip. Thumbnails keep only these; the page picture is
// read again when its page is shown, so a big skin does not hold every page decoded.
#pragma once

#include <QImage>
#include <QSize>
#include <string>
#include <vector>

#include "main/catalog.h"
#include "shell/editor_state.h"

namespace pavona {

// The pictures of both strips, in the order of their page lists.
struct StripPictures {
  std::vector<QImage> screens;
  std::vector<QImage> dialogs;
};

// The picture scaled to fit inside box with its proportions kept.
QImage ThumbnailOf(const QImage& picture, const QSize& box);

// Loads every picture of folder + images[n] as a thumbnail; throws SkinError at the first that
// is missing or not a picture.
std::vector<QImage> LoadThumbnailPictures(const std::string& folder,
                                          const std::vector<std::string>& images, const QSize& box);

// Both strips' thumbnails for these lists of a skin in skinFolder, sized by the strip
// geometries.
StripPictures LoadStripPictures(const std::string& skinFolder, const PageList& screens,
                                const PageList& dialogs);

}  // namespace pavona
