/*
 * Builds the skin's elements from positions and text styles. Each builder writes the value
 * elements skin.xml gets, in a fixed order, and pushes the marks its pictures draw at the same
 * rectangle. Page flags its result as a page drawn on pictures of its own and carries the accent,
 * while Group only nests. Cell and GlyphButtonRow compute layout rectangles, and RepeatMarks
 * copies marks sideways once an element is built.
 */
#include "objects.h"

namespace pavona::sample {

namespace {

// Every positioned object starts with X, Y, WIDTH and HEIGHT in that order; text values follow.
Element Positioned(const std::string& name, const QRect& rect) {
  Element element;
  element.name = name;
  element.add("X", rect.x()).add("Y", rect.y()).add("WIDTH", rect.width());
  element.add("HEIGHT", rect.height());
  return element;
}

// SECONDCOLOR and FONTSTYLE are written only when set, so an unset optional style leaves no value
// element in skin.xml.
void AddText(Element& element, const TextStyle& style) {
  element.add("FONTNAME", style.font).add("FONTSIZE", style.size).add("FONTCOLOR", style.colour);
  if (!style.secondColour.empty())
    element.add("SECONDCOLOR", style.secondColour);
  if (!style.style.empty())
    element.add("FONTSTYLE", style.style);
  element.add("ALIGN", style.align).add("XOFFSET", style.dx).add("YOFFSET", style.dy);
  element.add("ENABLETEXT", style.enable);
}

}  // namespace

Element Page(const std::string& name, const QColor& accent, std::vector<Mark> backdrop,
             std::vector<Element> children) {
  Element page;
  page.name = name;
  page.add("WIDTH", kPageWidth).add("HEIGHT", kPageHeight);
  page.children = std::move(children);
  page.marks = std::move(backdrop);
  page.page = true;
  // With ownPicture set, the pictures of an enclosing element skip this page's marks, because the
  // page is drawn on its own pictures.
  page.ownPicture = true;
  page.accent = accent;
  return page;
}

Mark ScreenBackdrop(const QString& heading) {
  return Mark{Look::Screen, QRect(0, 0, kPageWidth, kPageHeight), heading};
}

Mark DialogBackdrop(const QRect& panel, const QString& heading) {
  return Mark{Look::Dialog, panel, heading};
}

Element Group(const std::string& name, std::vector<Element> objects) {
  Element group;
  group.name = name;
  group.children = std::move(objects);
  return group;
}

Element Button(const std::string& name, const QRect& rect, const TextStyle& style) {
  Element button = Positioned(name, rect);
  AddText(button, style);
  button.marks.push_back(Mark{Look::Button, rect});
  return button;
}

Element CaptionButton(const std::string& name, const QRect& rect, const QString& caption,
                      const TextStyle& style) {
  TextStyle hidden = style;
  // The text values stay but are switched off, so the host does not write a second caption over
  // the one drawn into the picture.
  hidden.enable = "False";
  Element button = Positioned(name, rect);
  AddText(button, hidden);
  button.marks.push_back(Mark{Look::Button, rect, caption});
  return button;
}

Element GlyphButton(const std::string& name, const QRect& rect, Glyph glyph) {
  Element button = Positioned(name, rect);
  button.add("ENABLETEXT", "False");
  button.marks.push_back(Mark{Look::Button, rect, QString(), glyph});
  return button;
}

std::vector<Element> GlyphButtonRow(const std::vector<std::pair<const char*, Glyph>>& buttons,
                                    const QPoint& origin, const QSize& size, int pitch) {
  std::vector<Element> row;
  int left = origin.x();
  // Buttons keep the given order. With origin (100, 400) and pitch 90, the third button's left
  // edge is at 280.
  for (const auto& [name, glyph] : buttons) {
    row.push_back(GlyphButton(name, QRect(QPoint(left, origin.y()), size), glyph));
    left += pitch;
  }
  return row;
}

Element Field(const std::string& name, const QRect& rect, const TextStyle& style) {
  Element field = Positioned(name, rect);
  AddText(field, style);
  field.marks.push_back(Mark{Look::Field, rect});
  return field;
}

Element Text(const std::string& name, const QRect& rect, const TextStyle& style) {
  Element text = Positioned(name, rect);
  AddText(text, style);
  return text;
}

Element Area(const std::string& name, const QRect& rect, Look look, const TextStyle& style) {
  Element area = Positioned(name, rect);
  AddText(area, style);
  area.marks.push_back(Mark{look, rect});
  return area;
}

QRect Cell(const QPoint& origin, const QSize& size, const QSize& gap, int column, int row) {
  // With origin (10, 20), size 100 x 50, gap 10 x 5, column 2 and row 1, x is 10 + 2 * 110 = 230
  // and y is 20 + 55 = 75.
  return QRect(origin.x() + column * (size.width() + gap.width()),
               origin.y() + row * (size.height() + gap.height()), size.width(), size.height());
}

void RepeatMarks(Element& element, int count, int step) {
  // Copying the marks first keeps the loop from repeating the copies it appends. With count 2 and
  // step 100, copies land at +100 and +200; a count of 0 or less adds none.
  const std::vector<Mark> originals = element.marks;
  for (int n = 1; n <= count; ++n)
    for (Mark mark : originals) {
      mark.rect.translate(n * step, 0);
      element.marks.push_back(mark);
    }
}

}  // namespace pavona::sample
