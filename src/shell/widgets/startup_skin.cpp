/*
 * Checks the file named at startup before handing it to the main window, so a missing path or a
 * folder produces a message box and the editor stays empty.
 */
#include "shell/widgets/startup_skin.h"
#include "document/skin_files.h"

#include <QFileInfo>

#include "session/prompts.h"
#include "shell/skin_open.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

const QString kNoSuchFile =
    QStringLiteral("\"%1\" does not exist; the editor starts without a skin.");
const QString kFolderGiven = QStringLiteral(
    "\"%1\" is a folder; give the skin.xml in it. The editor starts without a skin.");

}  // namespace

bool OpenStartupSkin(MainWindow& form, Prompts& prompts, const QString& fileName,
                     std::unique_ptr<SkinReadAhead> ahead) {
  // Found ignoring letter case, as every skin file is.
  const QFileInfo found(QString::fromStdString(SkinFileFullName(fileName.toStdString())));
  if (!found.exists()) {
    prompts.Message(kNoSuchFile.arg(fileName));
    return false;
  }
  if (found.isDir()) {
    prompts.Message(kFolderGiven.arg(fileName));
    return false;
  }
  // The name as given, not the case-matched one found above, goes to OpenSkinFile along with
  // whatever was read ahead.
  return form.OpenSkinFile(fileName, std::move(ahead));
}

}  // namespace pavona
