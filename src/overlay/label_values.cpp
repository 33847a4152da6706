/*
 * Turns an element's font, style, colour and ENABLETEXT values into a label's QFont, QColor and
 * enable state. The font helpers read the label's font, change a copy of it and set the copy back.
 */
#include "overlay/label_values.h"

#include "overlay/object_names.h"

namespace pavona {

void AddStyleText(QFont& font, const std::string& styleText) {
  const QStringList parts = QString::fromStdString(styleText).split(QLatin1Char('|'));
  for (const QString& part : parts) {
    // Each part is checked against all four words on its own. Style words only ever set
    // attributes, so a font's existing bold or underline is never cleared here.
    const QString word = part.toUpper();
    if (word == QLatin1String("BOLD"))
      font.setBold(true);
    if (word == QLatin1String("ITALIC"))
      font.setItalic(true);
    if (word == QLatin1String("UNDERLINE"))
      font.setUnderline(true);
    if (word == QLatin1String("STRIKEOUT"))
      font.setStrikeOut(true);
  }
}

void AddLabelStyle(OverlayObject& label, const std::string& styleText) {
  if (styleText.empty())
    return;
  QFont font = label.font();
  AddStyleText(font, styleText);
  label.setFont(font);
}

QColor ToQColor(Colour colour) {
  // Red is the lowest byte, green the next and blue the third; bits above 24 are ignored. For
  // example, 0x00FF8000 gives QColor(0, 128, 255).
  return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                static_cast<int>((colour >> 16) & 0xFFu));
}

void ApplyLabelFont(OverlayObject& label, const std::string& fontName,
                    const std::string& fontSize) {
  QFont font = label.font();
  if (!fontName.empty())
    font.setFamily(QString::fromStdString(fontName));
  // The size is always replaced, even when fontSize is empty, in which case 0 goes to
  // LabelFontPixels. StrToIntStrict is what rejects a non-integer.
  font.setPixelSize(LabelFontPixels(fontSize.empty() ? 0 : StrToIntStrict(fontSize)));
  label.setFont(font);
}

bool TextEnable::isVoid() const {
  // Only the state text is compared, so enabled plays no part here.
  return state == kTextVoidEnable;
}

TextEnable ReadTextEnable(const ElementValues& values) {
  const std::string text = values.TextIfPresent("ENABLETEXT");
  // A missing or empty ENABLETEXT leaves the label enabled.
  if (text.empty())
    return {kTextVoidEnable, true};
  const bool enabled = StrToBoolStrict(text);
  return {enabled ? kTextEnable : kTextNoEnable, enabled};
}

}  // namespace pavona
