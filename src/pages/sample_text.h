// Representative texts shown in labels in place of bare element names: menu captions,
// keypad letters, speeds, the current date and time. They exist only on the canvas.
#pragma once

#include <QDateTime>
#include <QString>
#include <string>

#include "overlay/overlay_object.h"

namespace pavona {

// The sample for a label text on the page whose picture is pageImageFile (lower case) and
// whose key is pageKey; the text itself when no rule matches.
QString SampleTextFor(const QString& text, const std::string& pageImageFile, const QString& pageKey,
                      const QDateTime& now);

// Replaces an ObjectLabel's text by its sample (the label sizes itself again); leaves any
// other kind of object alone.
void ApplySampleText(OverlayObject& object, const std::string& pageImageFile,
                     const QString& pageKey, const QDateTime& now);

}  // namespace pavona
