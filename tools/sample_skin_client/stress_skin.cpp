/*
 * Builds skin.xml text in memory for stress tests of the Radio page. It gives either many sibling
 * buttons or one deeply nested LEVEL chain. Both use Values for each object's geometry and Skin
 * for the fixed 800x480 wrapper.
 */
#include "sample_skin_client/stress_skin.h"

#include <QByteArray>

namespace pavona {

namespace {

// Spreads objects over a grid. For n = 1234, X is 534 (1234 % 700) and Y is 1 (1234 / 700 = 1,
// then % 400).
QByteArray Values(int n) {
  const QByteArray x = QByteArray::number(n % 700);
  const QByteArray y = QByteArray::number(n / 700 % 400);
  return "<X>" + x + "</X><Y>" + y + "</Y><WIDTH>20</WIDTH><HEIGHT>10</HEIGHT>";
}

QByteArray Skin(const QByteArray& radio) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SKIN><SCREENS><RADIO><WIDTH>800</WIDTH>"
         "<HEIGHT>480</HEIGHT>" +
         radio + "</RADIO></SCREENS></SKIN>\n";
}

}  // namespace

QByteArray WideRadioSkin(int count) {
  QByteArray buttons = "<BUTTONS>";
  for (int n = 1; n <= count; ++n) {
    const QByteArray name = "BUTTON" + QByteArray::number(n);
    buttons += "<" + name + ">" + Values(n) + "</" + name + ">";
  }
  return Skin(buttons + "</BUTTONS>");
}

QByteArray DeepRadioSkin(int depth) {
  QByteArray chain;
  for (int n = 1; n <= depth; ++n)
    chain += "<LEVEL>" + Values(n);
  for (int n = 1; n <= depth; ++n)
    chain += "</LEVEL>";
  return Skin(chain);
}

}  // namespace pavona
