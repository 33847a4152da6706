// A one-page skin written to a folder to show one fault: the OK Dialog (DIALOGS_OKBOX), whose
// picture is 200 x 100, with the body given inside its element. The body starts on line 5 of
// skin.xml, so a fault's line is 4 plus its line in the body.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace pavona {

// The page of a clean skin: its size as the picture's, one button that holds its label.
inline const char* const kCleanOkBox = R"(<WIDTH>200</WIDTH>
<HEIGHT>100</HEIGHT>
<BUTTONS>
<OK>
<X>10</X>
<Y>10</Y>
<WIDTH>80</WIDTH>
<HEIGHT>30</HEIGHT>
</OK>
</BUTTONS>)";

// How the page's picture is written.
enum class FaultPicture { Readable, Unreadable, Missing };

// Writes skin.xml and Dialogs/okbox_off.png into folder; an unreadable picture is a PNG's
// name over bytes that are none. Returns the skin file, empty when it could not be written.
inline QString WriteFaultSkin(const QString& folder, const QString& body,
                              FaultPicture pictureKind = FaultPicture::Readable) {
  QDir().mkpath(folder + "/Dialogs");
  QFile skin(folder + "/skin.xml");
  if (!skin.open(QIODevice::WriteOnly))
    return QString();
  skin.write("<?xml version=\"1.0\"?>\n<SKIN>\n<DIALOGS>\n<OKBOX>\n" + body.toUtf8() +
             "\n</OKBOX>\n</DIALOGS>\n</SKIN>\n");
  skin.close();
  const QString picture = folder + "/Dialogs/okbox_off.png";
  if (pictureKind == FaultPicture::Missing)
    return skin.fileName();
  if (pictureKind == FaultPicture::Unreadable) {
    QFile bad(picture);
    if (!bad.open(QIODevice::WriteOnly) || bad.write("not a picture") < 0)
      return QString();
  } else {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x60, 0x80));
    if (!image.save(picture, "PNG"))
      return QString();
  }
  return skin.fileName();
}

}  // namespace pavona
