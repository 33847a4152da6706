// Peak memory of File, Open of the large sample skin: VmHWM of the empty editor, then after
// the open, and the growth as a multiple of the skin.xml size, split into what the document
// holds (pugixml's nodes and text, the file's text and its spans) and the rest (pictures, the
// window's objects). Then eight more opens, alternating between two copies of the skin: the
// peak after the ninth over the peak after the first. Not a timing benchmark; run it as a
// program. The skin is written by the sample skin tool in its own process first.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>

#include "pugixml_memory.h"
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
  CountPugixmlMemory();
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir root;
  const QString skinFiles[2] = {WriteSampleSkin(root.filePath(QStringLiteral("large")), true),
                                WriteSampleSkin(root.filePath(QStringLiteral("copy")), true)};
  if (skinFiles[0].isEmpty() || skinFiles[1].isEmpty()) {
    std::fprintf(stderr, "the sample skin tool failed\n");
    return 1;
  }
  SilentPrompts prompts;
  MainWindow form(prompts);
  form.show();
  QApplication::processEvents();
  const long empty = PeakResidentKilobytes();
  long afterFirst = 0;
  for (int open = 1; open <= 9; ++open) {
    if (!form.OpenSkinFile(skinFiles[(open - 1) % 2])) {
      std::fprintf(stderr, "%s\n", qPrintable(prompts.messages.join('\n')));
      return 1;
    }
    // The peak of the whole open: the strips' pictures as well as the first page.
    form.FinishStripPictures();
    QApplication::processEvents();
    if (open > 1) {
      std::printf("VmHWM after open %d: %ld kB\n", open, PeakResidentKilobytes());
      continue;
    }
    afterFirst = PeakResidentKilobytes();
    const double xmlKilobytes = QFileInfo(skinFiles[0]).size() / 1024.0;
    const double documentKilobytes =
        (gPugixmlBytes + form.state().document.Source().MemoryBytes()) / 1024.0;
    std::printf(
        "skin.xml %.0f kB; VmHWM empty editor %ld kB, after the open %ld kB; growth %ld kB = "
        "%.2fx the skin.xml size; the document holds %.0f kB = %.2fx (pugixml %.2fx, the file's "
        "text and spans %.2fx), the rest of the growth (pictures, objects) %.0f kB\n",
        xmlKilobytes, empty, afterFirst, afterFirst - empty, (afterFirst - empty) / xmlKilobytes,
        documentKilobytes, documentKilobytes / xmlKilobytes, gPugixmlBytes / 1024.0 / xmlKilobytes,
        form.state().document.Source().MemoryBytes() / 1024.0 / xmlKilobytes,
        (afterFirst - empty) - documentKilobytes);
  }
  const long afterNinth = PeakResidentKilobytes();
  std::printf("VmHWM after the ninth open %ld kB: %.2fx the peak after the first\n", afterNinth,
              static_cast<double>(afterNinth) / afterFirst);
  return 0;
}
