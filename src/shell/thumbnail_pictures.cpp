#include "shell/thumbnail_pictures.h"

#include "overlay/picture_loader.h"
#include "shell/available_pages.h"

namespace pavona {

QImage ThumbnailOf(const QImage& picture, const QSize& box) {
  return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::vector<QImage> LoadThumbnailPictures(const std::string& folder,
                                          const std::vector<std::string>& images,
                                          const QSize& box) {
  std::vector<QImage> thumbnails;
  thumbnails.reserve(images.size());
  for (const std::string& image : images)
    thumbnails.push_back(ThumbnailOf(LoadSkinPicture(folder + image), box));
  return thumbnails;
}

StripPictures LoadStripPictures(const std::string& skinFolder, const PageList& screens,
                                const PageList& dialogs) {
  const StripGeometry screenStrip = ScreensStripGeometry();
  // The per-row count does not change the thumbnail size.
  const StripGeometry dialogStrip = DialogsStripGeometry(13);
  StripPictures pictures;
  pictures.screens = LoadThumbnailPictures(ScreensFolder(skinFolder), screens.imageFiles,
                                           QSize(screenStrip.thumbWidth, screenStrip.thumbHeight));
  pictures.dialogs = LoadThumbnailPictures(DialogsFolder(skinFolder), dialogs.imageFiles,
                                           QSize(dialogStrip.thumbWidth, dialogStrip.thumbHeight));
  return pictures;
}

}  // namespace pavona
