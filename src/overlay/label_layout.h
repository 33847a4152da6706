// A label's text shaped once, when the label is measured, and drawn from that shape: shaping
// is most of what measuring and drawing a label cost, and a page shows hundreds of labels.
// The width is exactly what QFontMetrics::horizontalAdvance gives, and the drawing exactly
// what QPainter::drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text) draws.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <atomic>
#include <memory>
#include <mutex>

class QPainter;

namespace pavona {

class LabelLayout {
 public:
  // The shaped text, or nullptr where drawing it would lay out other characters than are
  // measured (drawText makes line breaks, carriage returns and tabs spaces) or more than a line,
  // where trailing spaces or a font's lines (underline, strike-out) draw apart from the text,
  // and for an empty text or a font sized in points.
  static std::unique_ptr<LabelLayout> Make(const QString& text, const QFont& font);

  // The advance of the whole text, rounded as QFontMetrics rounds it.
  int width() const { return width_; }

  // Draws the text with its top left at box's, cut to box where the line reaches past it.
  // Returns false, drawing nothing, when painter lays text out in a set direction rather than
  // the text's own, as a painter on an image does.
  bool Draw(QPainter& painter, const QRect& box) const;

  // Whether Draw would draw on painter at box, and nothing outside box: the line is cut to
  // box, or its glyphs' outlines lie inside it with a pixel to spare (antialiasing, glyphs
  // placed between pixels), or, once its ink is read, its drawn pixels do. The ink is read
  // here for a text drawn before: reading it is as dear as a draw.
  bool DrawsWithin(const QPainter& painter, const QRect& box) const;
  // Draws the line aside to read which pixels it touches: DrawsWithin then knows exactly.
  void ReadInk() const;

  // The pixels of one paint of the label, kept for the next (the page's paint keeps those of a
  // label it drew whole, within its box, on an opaque background): its box of pixels.size()
  // filled with background and the text drawn in pen. Null where none are kept for these.
  QImage KeptPixels(const QColor& pen, const QColor& background, const QSize& box) const;
  void KeepPixels(const QColor& pen, const QColor& background, const QImage& pixels) const;

 private:
  LabelLayout(const QString& text, const QFont& font);
  // Whether the line reaches past box: drawn there, it is cut to box.
  bool Cut(const QRectF& box) const;
  // The bounds of the glyphs' outlines, from the line's top left.
  QRectF Outlines() const;

  QTextLayout layout_;
  QSizeF extent_;  // the line's natural width and its height
  int width_ = 0;
  mutable std::atomic<bool> drawn_{false};
  mutable std::atomic<bool> outlinesFound_{false};
  mutable std::mutex outlinesLock_;
  mutable QRectF outlines_;
  // The pixels the line touches when drawn with its top left on a pixel's, from there; null
  // where that could not be read.
  mutable std::atomic<bool> inkKnown_{false};
  mutable std::mutex inkLock_;
  mutable QRect ink_;
  // One paint's pixels: labels that share this layout are mostly painted alike.
  mutable std::mutex keptLock_;
  mutable QColor keptPen_;
  mutable QColor keptBackground_;
  mutable QImage kept_;
};

}  // namespace pavona
