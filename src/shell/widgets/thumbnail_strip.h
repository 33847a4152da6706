// Lays out the thumbnails and captions of one tab.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "document/page_catalog.h"
#include "session/editor_state.h"
#include "shell/widgets/page_thumbnail.h"

namespace pavona {

// Frees everything on tab, then places one thumbnail (named prefix + n) and one caption label
// (named "Label_" + n) per page, row by row as geometry says. thumbnails holds the pages'
// pictures, already scaled to fit; a non-empty failures[n] marks thumbnail n broken with it.
std::vector<PageThumbnail*> BuildThumbnailStrip(QWidget& tab, const QString& prefix,
                                                const PageList& pages,
                                                const std::vector<QImage>& thumbnails,
                                                const StripGeometry& geometry,
                                                const std::vector<std::string>& failures = {});

// The thumbnail named key on tab, or nullptr.
PageThumbnail* FindThumbnail(const QWidget& tab, const QString& key);

}  // namespace pavona
