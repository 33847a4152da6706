// Skins that push one page to an extreme, for tests and benchmarks of the page build: the
// Radio page with very many objects side by side, or with objects nested very deep.
#pragma once

#include <QString>

namespace pavona {

// skin.xml text whose SCREENS_RADIO holds one group BUTTONS of count buttons BUTTON1...,
// each with X, Y, WIDTH and HEIGHT.
QByteArray WideRadioSkin(int count);

// skin.xml text whose SCREENS_RADIO holds a chain of depth elements LEVEL, each inside the
// one before and each with X, Y, WIDTH and HEIGHT.
QByteArray DeepRadioSkin(int depth);

}  // namespace pavona
