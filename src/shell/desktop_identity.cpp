#include "shell/desktop_identity.h"

#include <QGuiApplication>

namespace pavona {

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/pavona/icons/48.png"));
  icon.addFile(QStringLiteral(":/pavona/icons/256.png"));
  return icon;
}

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(QStringLiteral(PAVONA_APP_ID));
  QGuiApplication::setWindowIcon(ProgramIcon());
}

}  // namespace pavona
