#include "overlay/label_layout.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

namespace pavona {

namespace {

// A painter on an image lays text out in the direction of the text itself.
constexpr Qt::LayoutDirection kImageTextDirection = Qt::LayoutDirectionAuto;

// drawText's line of a single-line text is as wide as this, so it never breaks.
constexpr qreal kUnbrokenLineWidth = 0x01000000;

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

bool LabelLayout::InkWithin(const QRectF& box) const {
  // Found at the first paint that asks, not at the build: most labels never need it.
  std::call_once(inkFound_, [this] {
    for (const QGlyphRun& run : layout_.lineAt(0).glyphRuns()) {
      const QRawFont font = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
        ink_ |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
  });
  return box.contains(ink_.translated(box.topLeft()).adjusted(-1, -1, 1, 1));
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
  if (cut)
    painter.restore();
  return true;
}

bool LabelLayout::DrawsWithin(const QPainter& painter, const QRect& box) const {
  if (painter.layoutDirection() != kImageTextDirection)
    return false;
  const QRectF area(box);
  return Cut(area) || InkWithin(area);
}

}  // namespace pavona
