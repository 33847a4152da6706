// Building blocks of the sample skin's pages: page elements, groups and the usual kinds of
// object, each with its value elements and the mark its pictures draw.
#pragma once

#include <string>
#include <vector>

#include "skin_model.h"
#include "text_styles.h"

namespace pavona::sample {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 480;

// A page element: WIDTH and HEIGHT of the page pictures, then its children; marks draw the
// background.
Element Page(const std::string& name, const QColor& accent, std::vector<Mark> backdrop,
             std::vector<Element> children);
Mark ScreenBackdrop(const QString& heading);
Mark DialogBackdrop(const QRect& panel, const QString& heading = {});
Element Group(const std::string& name, std::vector<Element> objects);

// A button whose caption the host draws from the element's text values.
Element Button(const std::string& name, const QRect& rect,
               const TextStyle& style = styles::kButton);
// A button whose caption is part of the picture; its text values are there, switched off.
Element CaptionButton(const std::string& name, const QRect& rect, const QString& caption,
                      const TextStyle& style = styles::kButton);
// A button that shows a symbol of the picture and no text.
Element GlyphButton(const std::string& name, const QRect& rect, Glyph glyph);
// A text field drawn as an inset box.
Element Field(const std::string& name, const QRect& rect, const TextStyle& style);
// A text the host writes straight onto the page background.
Element Text(const std::string& name, const QRect& rect, const TextStyle& style);
// A list, map, slider ... area: positioned, its name never shown.
Element Area(const std::string& name, const QRect& rect, Look look,
             const TextStyle& style = styles::kHidden);

// The media and video players' transport keys.
inline const std::vector<std::pair<const char*, Glyph>> kPlayerTransport = {
    {"PREVIOUS", Glyph::Previous},
    {"PLAY", Glyph::Play},
    {"PAUSE", Glyph::Pause},
    {"STOP", Glyph::Stop},
    {"NEXT", Glyph::Next}};

// Buttons drawn with a glyph, side by side from origin, each of size, pitch pixels apart.
std::vector<Element> GlyphButtonRow(const std::vector<std::pair<const char*, Glyph>>& buttons,
                                    const QPoint& origin, const QSize& size, int pitch);

// The rectangle of cell (column, row) of a grid that starts at origin.
QRect Cell(const QPoint& origin, const QSize& size, const QSize& gap, int column, int row);

// Draws the element's marks again count times, each step pixels further right: the repeated
// channels of a mixer page.
void RepeatMarks(Element& element, int count, int step);

}  // namespace pavona::sample
