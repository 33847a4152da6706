// The whole window on one skin.xml: open it in a skin folder with tiny pictures for every
// page, show every page and switch every Object Box box on it, DOWN and OFF, Save As, Save,
// and open the saved file again. Failures the editor reports are fine; aborts when a skin
// saved without complaint cannot be opened again, and on any sanitizer report.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/file_write.h"
#include "document/page_catalog.h"
#include "fuzz_failure.h"
#include "session/prompts.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/page_thumbnail.h"

using namespace pavona;

namespace {

// Answers Yes to every question (so the size fixes run) and saves to one fixed file.
class FuzzPrompts : public Prompts {
 public:
  explicit FuzzPrompts(QString saveTo) : saveTo_(std::move(saveTo)) {}
  void Message(const QString& text) override {
    lastMessage = text;
    ++messages;
  }
  bool AskYesNo(const QString&) override { return true; }
  bool AskYesNoDefaultNo(const QString&) override { return true; }
  SaveChoice AskToSaveChanges(const QString&, const QString&) override {
    return SaveChoice::Discard;
  }
  bool ChooseFileToOpen(FileDialogSettings&) override { return false; }
  bool ChooseFileToSave(FileDialogSettings& settings) override {
    settings.fileName = saveTo_;
    return true;
  }
  int messages = 0;
  QString lastMessage;

 private:
  QString saveTo_;
};

// A skin folder holding a tiny "off" and "down" picture for every page of the catalog.
QTemporaryDir* MakeSkinFolder() {
  auto* folder = new QTemporaryDir;
  const auto add = [&](const QString& sub, const std::vector<CatalogRow>& rows) {
    QDir().mkpath(folder->filePath(sub));
    QImage picture(8, 6, QImage::Format_RGB32);
    for (const CatalogRow& row : rows) {
      const QString off = QString::fromStdString(row.imageFile);
      picture.fill(Qt::darkCyan);
      picture.save(folder->filePath(sub + off), "PNG");
      picture.fill(Qt::darkYellow);
      picture.save(folder->filePath(sub + QString(off).replace("off", "down")), "PNG");
    }
  };
  add("Screens/", ScreenCatalog());
  add("Dialogs/", DialogCatalog());
  return folder;
}

QApplication* gApplication = nullptr;
QTemporaryDir* gFolder = nullptr;

void ShowEveryPage(MainWindow& form) {
  const MainWindowControls& c = form.controls();
  for (QWidget* tab : {c.screensTab, c.dialogsTab}) {
    // Held weakly: the sequence must not click a thumbnail a handler has since replaced.
    QList<QPointer<PageThumbnail>> thumbnails;
    for (PageThumbnail* found :
         tab->findChildren<PageThumbnail*>(QString(), Qt::FindDirectChildrenOnly))
      thumbnails.append(found);
    for (const QPointer<PageThumbnail>& thumbnail : thumbnails) {
      if (!thumbnail)
        continue;
      emit thumbnail->clicked(thumbnail);
      for (QCheckBox* box : {c.buttonsCheck, c.iconsCheck, c.fontsCheck, c.menuCheck}) {
        box->setChecked(!box->isChecked());
        box->setChecked(!box->isChecked());
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  gApplication = new QApplication(*argc, *argv);
  gFolder = MakeSkinFolder();
  std::atexit([] { delete gFolder; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString skinFile = gFolder->filePath("skin.xml");
  const QString savedFile = gFolder->filePath("saved.xml");
  QFile::remove(savedFile);
  WriteFileAtomically(skinFile.toStdString(),
                      std::string(reinterpret_cast<const char*>(data), size));

  FuzzPrompts prompts(savedFile);
  MainWindow form(prompts);
  if (!form.OpenSkinFile(skinFile))
    return 0;
  ShowEveryPage(form);
  form.ShowDownPictures();
  ShowEveryPage(form);
  form.ShowOffPictures();

  const int before = prompts.messages;
  form.SaveAs();
  const bool savedAs = prompts.messages == before;
  if (!form.Save() || !savedAs)
    return 0;
  if (!form.OpenSkinFile(savedFile))
    FuzzFailure("a skin saved without complaint does not open: " +
                prompts.lastMessage.left(300).toStdString());
  return 0;
}
