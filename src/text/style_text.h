// The four style flags of a label's font and their text form in FONTSTYLE.
#pragma once

#include <QFont>
#include <string>

namespace pavona {

struct FontStyleFlags {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

// The names of the set flags in the order BOLD, ITALIC, UNDERLINE, STRIKEOUT, joined by "|";
// empty when none is set.
std::string StyleText(const FontStyleFlags& flags);

FontStyleFlags StyleFlagsOf(const QFont& font);
// Sets or clears each of the four flags of font.
void SetStyleFlags(QFont& font, const FontStyleFlags& flags);

}  // namespace pavona
