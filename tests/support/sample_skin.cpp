/*
 * Runs the sample skin tool on folder, adding --large when asked, and gives back the skin.xml it
 * left there, or an empty string if anything fails.
 */
#include "sample_skin.h"

#include <QDir>
#include <QProcess>

namespace pavona {

QString WriteSampleSkin(const QString& folder, bool large) {
  QStringList arguments{folder};
  if (large)
    arguments << QStringLiteral("--large");
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tool.start(QStringLiteral(PAVONA_SAMPLE_SKIN_TOOL), arguments);
  if (!tool.waitForStarted())
    return {};
  // A tool still running after 120 seconds is killed and waited for, so no process outlives the
  // call.
  if (!tool.waitForFinished(120000)) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
    return {};
  const QString skinFile = QDir(folder).filePath(QStringLiteral("skin.xml"));
  return QFile::exists(skinFile) ? skinFile : QString();
}

}  // namespace pavona
