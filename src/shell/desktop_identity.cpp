/*
 * Builds the program icon from two pictures embedded as resources. It registers the desktop file
 * name and window icon with QGuiApplication.
 */
#include "shell/desktop_identity.h"

#include <QGuiApplication>
#include <QPixmap>

namespace pavona {

std::vector<QImage> ProgramIconPictures() {
  return {QImage(QStringLiteral(":/pavona/icons/48.png")),
          QImage(QStringLiteral(":/pavona/icons/256.png"))};
}

QIcon IconOf(const std::vector<QImage>& pictures) {
  QIcon icon;
  // Each picture is added at its own size, and QIcon chooses among them by the size asked for.
  for (const QImage& picture : pictures)
    icon.addPixmap(QPixmap::fromImage(picture));
  return icon;
}

QIcon ProgramIcon() {
  return IconOf(ProgramIconPictures());
}

void SetDesktopIdentity(const QIcon& icon) {
  QGuiApplication::setDesktopFileName(QStringLiteral(PAVONA_APP_ID));
  QGuiApplication::setWindowIcon(icon);
}

}  // namespace pavona
