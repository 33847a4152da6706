#include "overlay/label_layout.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>

namespace pavona {

namespace {

// A painter on an image lays text out in the direction of the text itself.
constexpr Qt::LayoutDirection kImageTextDirection = Qt::LayoutDirectionAuto;

// drawText's line of a single-line text is as wide as this, so it never breaks.
constexpr qreal kUnbrokenLineWidth = 0x01000000;

// How far past the glyphs' outlines the ink is looked for, and the largest area looked at.
constexpr int kProbeRoom = 2;
constexpr qint64 kLargestProbe = 4 << 20;

// The bounds of image's pixels that are not black; null when all are.
QRect TouchedPixels(const QImage& image) {
  const int width = image.width();
  const int height = image.height();
  int left = width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int first = 0;
    while (first < width && !(row[first] & RGB_MASK))
      ++first;
    if (first == width)
      continue;
    int last = width - 1;
    while (!(row[last] & RGB_MASK))
      --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = top < 0 ? y : top;
    bottom = y;
  }
  return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Runs work the first time it is asked for, once among threads. std::call_once would wake
// waiters with a system call each time it runs work, twice for every label of a page; an
// uncontended lock costs no call.
template <typename Work>
void RunOnce(std::atomic<bool>& done, std::mutex& lock, Work work) {
  if (done.load(std::memory_order_acquire))
    return;
  const std::lock_guard<std::mutex> guard(lock);
  if (done.load(std::memory_order_relaxed))
    return;
  work();
  done.store(true, std::memory_order_release);
}

// Whether drawText draws text as it is measured, on one line, without spaces at its end.
bool DrawnAsMeasured(const QString& text) {
  if (text.isEmpty() || text.back().isSpace())
    return false;
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    // Controls (line breaks, tabs, carriage returns), the separator of length variants,
    // line and paragraph separators, and the object stand-in.
    if (code < 0x20 || code == 0x7f || code == 0x9c || code == 0x2028 || code == 0x2029 ||
        code == 0xfffc)
      return false;
  }
  return true;
}

bool HasLines(const QFont& font) {
  return font.underline() || font.overline() || font.strikeOut();
}

}  // namespace

LabelLayout::LabelLayout(const QString& text, const QFont& font) : layout_(text, font) {
  QTextOption option(Qt::AlignLeft);
  option.setTextDirection(kImageTextDirection);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  layout_.beginLayout();
  QTextLine line = layout_.createLine();
  line.setLineWidth(kUnbrokenLineWidth);
  line.setPosition(QPointF(0, 0));
  layout_.endLayout();
  width_ = qRound(line.horizontalAdvance());
  extent_ = QSizeF(line.naturalTextWidth(), line.ascent() + line.descent());
}

std::unique_ptr<LabelLayout> LabelLayout::Make(const QString& text, const QFont& font) {
  if (!DrawnAsMeasured(text) || HasLines(font) || font.pixelSize() <= 0)
    return nullptr;
  return std::unique_ptr<LabelLayout>(new LabelLayout(text, font));
}

bool LabelLayout::Cut(const QRectF& box) const {
  return !box.contains(QRectF(box.topLeft(), extent_));
}

QRectF LabelLayout::Outlines() const {
  // Found at the first paint that asks, not at the build: most labels never need them.
  RunOnce(outlinesFound_, outlinesLock_, [this] {
    for (const QGlyphRun& run : layout_.lineAt(0).glyphRuns()) {
      const QRawFont font = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
        outlines_ |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
  });
  return outlines_;
}

void LabelLayout::ReadInk() const {
  // The line is drawn white on black, with room around the outlines, and the touched pixels
  // are read.
  RunOnce(inkKnown_, inkLock_, [this] {
    const QRectF outlines = Outlines();
    const QRect probed =
        outlines.toAlignedRect().adjusted(-kProbeRoom, -kProbeRoom, kProbeRoom, kProbeRoom);
    if (!outlines.isEmpty() && qint64(probed.width()) * probed.height() <= kLargestProbe) {
      QImage probe(probed.size(), QImage::Format_RGB32);
      probe.fill(Qt::black);
      {
        QPainter painter(&probe);
        painter.setPen(Qt::white);
        layout_.lineAt(0).draw(&painter, -QPointF(probed.topLeft()));
      }
      const QRect touched = TouchedPixels(probe);
      // Ink on the probe's edge may go on beyond it: the outlines did not bound it.
      if (!touched.isNull() && probe.rect().adjusted(1, 1, -1, -1).contains(touched))
        ink_ = touched.translated(probed.topLeft());
    }
  });
}

bool LabelLayout::Draw(QPainter& painter, const QRect& box) const {
  if (painter.layoutDirection() != kImageTextDirection)
    return false;
  const QRectF area(box);
  const bool cut = Cut(area);
  if (cut) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
  }
  layout_.lineAt(0).draw(&painter, area.topLeft());
  drawn_ = true;
  if (cut)
    painter.restore();
  return true;
}

bool LabelLayout::DrawsWithin(const QPainter& painter, const QRect& box) const {
  if (painter.layoutDirection() != kImageTextDirection)
    return false;
  const QRectF area(box);
  if (Cut(area) || area.contains(Outlines().translated(area.topLeft()).adjusted(-1, -1, 1, 1)))
    return true;
  if (drawn_)
    ReadInk();
  return inkKnown_ && !ink_.isNull() && QRect(QPoint(0, 0), box.size()).contains(ink_);
}

QImage LabelLayout::KeptPixels(const QColor& pen, const QColor& background,
                               const QSize& box) const {
  const std::lock_guard<std::mutex> lock(keptLock_);
  if (kept_.size() != box || keptPen_ != pen || keptBackground_ != background)
    return QImage();
  return kept_;
}

void LabelLayout::KeepPixels(const QColor& pen, const QColor& background,
                             const QImage& pixels) const {
  const std::lock_guard<std::mutex> lock(keptLock_);
  keptPen_ = pen;
  keptBackground_ = background;
  kept_ = pixels;
}

}  // namespace pavona
