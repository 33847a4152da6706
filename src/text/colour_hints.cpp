#include "text/colour_hints.h"

#include <initializer_list>
#include <utility>

namespace pavona {

namespace {

// Six upper-case hex digits, red first.
QString HexDigits(const QColor& colour) {
  return QStringLiteral("%1").arg(colour.rgb() & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

// Replaces each placeholder of format by its value; placeholders are listed longest first so
// that "%hex" is not read as "%h" followed by "ex".
QString Fill(QString format, std::initializer_list<std::pair<QString, QString>> values) {
  for (const auto& [placeholder, value] : values)
    format.replace(placeholder, value);
  return format;
}

}  // namespace

QString HueHint(int hue) {
  return Fill(QStringLiteral("Hue: %h"), {{QStringLiteral("%h"), QString::number(hue)}});
}

QString SaturationLightnessHint(const QColor& colour) {
  return Fill(QStringLiteral("S: %hslS L: %l\nHex: %hex"),
              {{QStringLiteral("%hslS"), QString::number(colour.hslSaturation())},
               {QStringLiteral("%hex"), HexDigits(colour)},
               {QStringLiteral("%l"), QString::number(colour.lightness())}});
}

QString ScreenPickHint(const QColor& colour) {
  return Fill(QStringLiteral("RGB(%r, %g, %b)\nHex: %h"),
              {{QStringLiteral("%r"), QString::number(colour.red())},
               {QStringLiteral("%g"), QString::number(colour.green())},
               {QStringLiteral("%b"), QString::number(colour.blue())},
               {QStringLiteral("%h"), HexDigits(colour)}});
}

}  // namespace pavona
