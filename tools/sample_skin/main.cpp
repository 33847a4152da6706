// pavona-sample-skin <folder> [--large]: writes a complete sample skin into folder.
#include <QGuiApplication>
#include <QStringList>
#include <exception>
#include <iostream>

#include "skin_folder.h"

int main(int argc, char** argv) {
  // Fonts need a platform plugin; the tool never opens a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  QStringList arguments = application.arguments().mid(1);
  const bool large = arguments.removeAll(QStringLiteral("--large")) > 0;
  if (arguments.size() != 1 || arguments.front().startsWith(QLatin1Char('-'))) {
    std::cerr << "usage: pavona-sample-skin <folder> [--large]\n";
    return 2;
  }
  try {
    pavona::sample::WriteSampleSkinFolder(arguments.front().toStdString(), large);
  } catch (const std::exception& error) {
    std::cerr << "pavona-sample-skin: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
