/*
 * Builds a tab's page strip from scratch. Every direct child of the tab is deleted, then one
 * PageThumbnail per image file is placed on a grid of geometry.perRow columns, each with a caption
 * label below it when the page has one. Thumbnails are named with PageKeyFor(prefix, n), and
 * FindThumbnail looks them up by that name among the tab's direct children.
 */
#include "shell/widgets/thumbnail_strip.h"

#include <QLabel>

#include "session/page_keys.h"

namespace pavona {

namespace {

constexpr int kFirstRowTop = 10;
constexpr int kCaptionHeight = 40;

void AddCaption(QWidget& tab, int n, const std::string& caption, const QRect& bounds) {
  auto* label = new QLabel(QString::fromStdString(caption), &tab);
  label->setObjectName(QStringLiteral("Label_") + QString::number(n));
  label->setFont(QFont(QStringLiteral("Tahoma"), 8));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(bounds);
  label->show();
}

}  // namespace

std::vector<PageThumbnail*> BuildThumbnailStrip(QWidget& tab, const QString& prefix,
                                                const PageList& pages,
                                                const std::vector<QImage>& thumbnails,
                                                const StripGeometry& geometry,
                                                const std::vector<std::string>& failures) {
  // Deleting the old children first means FindThumbnail finds only this build's thumbnails, and
  // pointers the caller held to the old ones no longer refer to live widgets.
  qDeleteAll(tab.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));

  std::vector<PageThumbnail*> built;
  int rowTop = kFirstRowTop;
  int row = 0;
  int column = 0;
  for (std::size_t n = 0; n < pages.imageFiles.size(); ++n) {
    // perRow must be above zero. With perRow 4, gap 10, width 100, rowGap 20 and height 80, page 5
    // falls in row 1, column 1, at left 110 and top 100.
    if (n > 0 && n % static_cast<std::size_t>(geometry.perRow) == 0) {
      ++row;
      // Only the first row keeps the margin; row k starts at k times the row pitch.
      rowTop = row * (geometry.rowGap + geometry.thumbHeight);
      column = 0;
    }
    const int left = column * (geometry.gap + geometry.thumbWidth);
    auto* thumbnail = new PageThumbnail(PageKeyFor(prefix, static_cast<int>(n)),
                                        PageRecordOf(pages, n), thumbnails.at(n), &tab);
    thumbnail->setGeometry(left, rowTop, geometry.thumbWidth, geometry.thumbHeight);
    if (n < failures.size() && !failures[n].empty())
      thumbnail->markBroken(QString::fromStdString(failures[n]));
    thumbnail->show();
    built.push_back(thumbnail);
    ++column;
    // There may be fewer captions than pages; pages past the end of the caption list get no label.
    if (n < pages.captions.size())
      AddCaption(
          tab, static_cast<int>(n), pages.captions[n],
          QRect(left, rowTop + geometry.captionOffset, geometry.captionWidth, kCaptionHeight));
  }
  return built;
}

PageThumbnail* FindThumbnail(const QWidget& tab, const QString& key) {
  // Searches direct children only, by object name, so a name on a nested widget is never matched.
  return tab.findChild<PageThumbnail*>(key, Qt::FindDirectChildrenOnly);
}

}  // namespace pavona
