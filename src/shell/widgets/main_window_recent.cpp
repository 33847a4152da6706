// Ways into a skin beside File, Open: the Open Recent menu and files dropped on the window;
// and the window's place on the screen, kept between runs.
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>

#include "shell/recent_skins.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

const QString kPlaceKey = QStringLiteral("window/geometry");
const QString kMissingMark = QStringLiteral(" (missing)");
const QString kMissingMessage =
    QStringLiteral("\"%1\" no longer exists; it is taken off the recent skins.");

// The skin files among the dropped URLs; a drop is taken when there is exactly one.
QString DroppedSkinFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1)
    return QString();
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? SkinFileOfDroppedPath(url.toLocalFile()) : QString();
}

}  // namespace

void MainWindow::FillRecentMenu() {
  QMenu* menu = controls_.recentMenu;
  menu->clear();
  RecentSkins recent(*settings_);
  for (const QString& file : recent.Files()) {
    const bool missing = !QFileInfo::exists(file);
    QAction* action = menu->addAction(missing ? file + kMissingMark : file);
    connect(action, &QAction::triggered, this, [this, file] { OpenRecentSkin(file); });
  }
  if (menu->isEmpty()) {
    menu->addAction(QStringLiteral("(none)"))->setEnabled(false);
    return;
  }
  menu->addSeparator();
  connect(menu->addAction(QStringLiteral("&Clear Menu")), &QAction::triggered, this,
          [this] { RecentSkins(*settings_).Clear(); });
}

void MainWindow::OpenRecentSkin(const QString& skinFile) {
  if (!QFileInfo::exists(skinFile)) {
    RecentSkins(*settings_).Remove(skinFile);
    prompts_.Message(kMissingMessage.arg(skinFile));
    return;
  }
  OpenSkinFile(skinFile);
}

void MainWindow::RememberRecentSkin() {
  RecentSkins(*settings_).Add(QString::fromStdString(state_.skinFileName));
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedSkinFile(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString skinFile = DroppedSkinFile(event->mimeData());
  if (skinFile.isEmpty())
    return;
  event->acceptProposedAction();
  OpenSkinFile(skinFile);  // asks about unsaved changes first, as File, Open does
}

void MainWindow::RestorePlace() {
  const QByteArray place = settings_->value(kPlaceKey).toByteArray();
  if (!place.isEmpty() && restoreGeometry(place))
    return;
  ChooseFirstSize();
  PlaceInMiddleOfDesktop();
}

void MainWindow::RememberPlace() {
  settings_->setValue(kPlaceKey, saveGeometry());
  settings_->sync();
}

}  // namespace pavona
