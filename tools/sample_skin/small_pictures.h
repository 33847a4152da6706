// The pictures that are not pages: the six main icons, the phone status icons and the logo.
// Each is drawn at the size picture_sizes.h gives, on a transparent background.
#pragma once

#include <QImage>
#include <QString>

namespace pavona::sample {

// name: one of the icon files, "media.png" ... "dvd.png".
QImage PaintMainIcon(const QString& name);
// name: "headset.png", "signal5.png" or "battery4.png".
QImage PaintStatusIcon(const QString& name);
QImage PaintLogo();

}  // namespace pavona::sample
