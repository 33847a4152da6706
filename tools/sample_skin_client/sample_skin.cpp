/*
 * Runs the sample skin tool as a child process and returns the path of the skin.xml it wrote, or
 * an empty string on any failure.
 */
#include "sample_skin_client/sample_skin.h"

#include <QDir>
#include <QProcess>

namespace pavona {

QString SampleSkinToolPath() {
  return QStringLiteral(PAVONA_SAMPLE_SKIN_TOOL);
}

QString WriteSampleSkin(const QString& folder, bool large, int scale) {
  QStringList arguments{folder};
  if (large)
    arguments << QStringLiteral("--large");
  // A scale of 1 or less adds nothing; a scale of 3 passes "--scale 3".
  if (scale > 1)
    arguments << QStringLiteral("--scale") << QString::number(scale);
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tool.start(SampleSkinToolPath(), arguments);
  if (!tool.waitForStarted())
    return {};
  // Waits at most 120 seconds. On a timeout the tool is killed and awaited before returning empty.
  if (!tool.waitForFinished(120000)) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
    return {};
  const QString skinFile = QDir(folder).filePath(QStringLiteral("skin.xml"));
  // A clean exit still counts as a failure when no skin.xml exists.
  return QFile::exists(skinFile) ? skinFile : QString();
}

}  // namespace pavona
