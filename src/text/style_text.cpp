/*
 * Converts between QFont's four style flags and the FONTSTYLE text. StyleText joins the names of
 * the set flags in a fixed order; for example, bold with underline gives "BOLD|UNDERLINE".
 */
#include "text/style_text.h"

namespace pavona {

std::string StyleText(const FontStyleFlags& flags) {
  const std::pair<bool, const char*> names[] = {{flags.bold, "BOLD"},
                                                {flags.italic, "ITALIC"},
                                                {flags.underline, "UNDERLINE"},
                                                {flags.strikeOut, "STRIKEOUT"}};
  std::string text;
  for (const auto& [set, name] : names) {
    if (!set)
      continue;
    // The separator goes only between names, never at the start or the end.
    if (!text.empty())
      text += '|';
    text += name;
  }
  return text;
}

FontStyleFlags StyleFlagsOf(const QFont& font) {
  return {font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

// All four flags are written, so any flag false in flags is cleared on the font.
void SetStyleFlags(QFont& font, const FontStyleFlags& flags) {
  font.setBold(flags.bold);
  font.setItalic(flags.italic);
  font.setUnderline(flags.underline);
  font.setStrikeOut(flags.strikeOut);
}

}  // namespace pavona
