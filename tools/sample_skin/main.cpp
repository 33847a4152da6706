// pavona-sample-skin <folder> [--large] [--scale N]: writes a complete sample skin into
// folder. --large adds extra objects to every page; --scale N gives each page N times those
// (and implies --large).
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <iostream>

#include "skin_folder.h"

int main(int argc, char** argv) {
  // Fonts need a platform plugin; the tool never opens a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  QStringList arguments = application.arguments().mid(1);
  bool large = arguments.removeAll(QStringLiteral("--large")) > 0;
  int scale = 1;
  const qsizetype scaleAt = arguments.indexOf(QStringLiteral("--scale"));
  bool usable = true;
  if (scaleAt >= 0) {
    scale = arguments.value(scaleAt + 1).toInt(&usable);
    usable = usable && scale >= 1;
    arguments.remove(scaleAt, std::min<qsizetype>(2, arguments.size() - scaleAt));
    large = true;
  }
  if (!usable || arguments.size() != 1 || arguments.front().startsWith(QLatin1Char('-'))) {
    std::cerr << "usage: pavona-sample-skin <folder> [--large] [--scale N]  (N at least 1)\n";
    return 2;
  }
  try {
    pavona::sample::WriteSampleSkinFolder(arguments.front().toStdString(), large, scale);
  } catch (const std::exception& error) {
    std::cerr << "pavona-sample-skin: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
