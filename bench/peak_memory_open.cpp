// Peak memory of File, Open of the large sample skin: VmHWM of the empty editor, then after
// the open, and the growth as a multiple of the skin.xml size. Not a timing benchmark; run it
// as a program. The skin is written by the sample skin tool in its own process first.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "sample_skin_client/sample_skin.h"
#include "shell/widgets/main_window.h"
#include "silent_prompts.h"

namespace {

using namespace pavona;

// The process's peak resident set size in kB, from /proc/self/status.
long PeakResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
    return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir root;
  const QString skinFile = WriteSampleSkin(root.filePath(QStringLiteral("large")), true);
  if (skinFile.isEmpty()) {
    std::fprintf(stderr, "the sample skin tool failed\n");
    return 1;
  }
  SilentPrompts prompts;
  MainWindow form(prompts);
  form.show();
  QApplication::processEvents();
  const long empty = PeakResidentKilobytes();
  if (!form.OpenSkinFile(skinFile)) {
    std::fprintf(stderr, "%s\n", qPrintable(prompts.messages.join('\n')));
    return 1;
  }
  QApplication::processEvents();
  const long opened = PeakResidentKilobytes();
  const double xmlKilobytes = QFileInfo(skinFile).size() / 1024.0;
  std::printf(
      "skin.xml %.0f kB; VmHWM empty editor %ld kB, after the open %ld kB; growth %ld kB = "
      "%.2fx the skin.xml size\n",
      xmlKilobytes, empty, opened, opened - empty, (opened - empty) / xmlKilobytes);
  return 0;
}
