// Small skins for the shell tests: tiny pictures and a skin.xml in a temporary folder, and
// the main window driven by scripted answers.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <pugixml.hpp>
#include <string>

#include "document/page_catalog.h"
#include "document/skin_document.h"
#include "overlay/widgets/page_area.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/page_thumbnail.h"
#include "shell/widgets/startup_logo.h"
#include "support/scripted_prompts.h"

namespace pavona {

inline const QSize kPictureSize(80, 48);
inline const QColor kOffColour(20, 90, 110);
inline const QColor kDownColour(220, 120, 20);

class CatalogSkinFixture {
 public:
  QString folder() const { return dir_.path(); }
  QString file(const QString& relative) const { return dir_.filePath(relative); }

  void addPicture(const QString& relative, const QColor& colour = kOffColour,
                  const QSize& size = kPictureSize) const {
    QDir().mkpath(QFileInfo(file(relative)).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(file(relative), "PNG"));
  }

  QString writeText(const QString& relative, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(file(relative)).path());
    QFile out(file(relative));
    if (!out.open(QIODevice::WriteOnly))
      qFatal("cannot write %s", qPrintable(relative));
    out.write(bytes);
    return file(relative);
  }

  QByteArray readText(const QString& relative = QStringLiteral("skin.xml")) const {
    QFile in(file(relative));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  // Every catalog picture and the menu's, "off" and "down" (the three mixer pictures have one
  // variant), except the files named in without.
  void addCatalogPictures(const QStringList& without = {}) const {
    const auto add = [&](const QString& folder, const std::vector<CatalogRow>& rows) {
      for (const CatalogRow& row : rows) {
        const QString off = QString::fromStdString(row.imageFile);
        if (without.contains(off))
          continue;
        addPicture(folder + off, kOffColour);
        if (off.contains(QStringLiteral("off")))
          addPicture(folder + QString(off).replace(QStringLiteral("off"), QStringLiteral("down")),
                     kDownColour);
      }
    };
    add(QStringLiteral("Screens/"), ScreenCatalog());
    add(QStringLiteral("Dialogs/"), DialogCatalog());
    for (const std::string& menu : DefaultMenuImageFiles()) {
      const QString off = QString::fromStdString(menu);
      if (!without.contains(off)) {
        addPicture(QStringLiteral("Screens/") + off, kOffColour);
        addPicture(QStringLiteral("Screens/") + QString(off).replace("off", "down"), kDownColour);
      }
    }
  }

  // A skin.xml whose every catalog page element says the pictures' size and holds one button.
  QString writeSkinXml(const QSize& size = kPictureSize,
                       const QString& relative = QStringLiteral("skin.xml")) const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("SKIN");
    const auto addPage = [&](const std::string& path) {
      pugi::xml_node page = root;
      for (const std::string& name : SplitElementPath(path)) {
        pugi::xml_node child = page.child(name.c_str());
        page = child ? child : page.append_child(name.c_str());
      }
      if (!page.child("WIDTH")) {
        page.append_child("WIDTH").text().set(size.width());
        page.append_child("HEIGHT").text().set(size.height());
        pugi::xml_node button = page.append_child("BUTTONS").append_child("BUTTON1");
        for (const char* value : {"X", "Y", "WIDTH", "HEIGHT"})
          button.append_child(value).text().set(10);
      }
    };
    for (const CatalogRow& row : ScreenCatalog())
      addPage(row.elementPath);
    for (const CatalogRow& row : DialogCatalog())
      addPage(row.elementPath);
    QDir().mkpath(QFileInfo(file(relative)).path());
    doc.save_file(file(relative).toStdString().c_str(), "  ");
    return file(relative);
  }

  // The skin.xml above with the picture boxes the main page's show would add, so that opening
  // it corrects nothing: the document opens without unsaved changes.
  QString writeSkinXmlShownAsIs() const {
    const std::string skinFile = writeSkinXml().toStdString();
    pugi::xml_document doc;
    doc.load_file(skinFile.c_str());
    doc.child("SKIN").child("SCREENS").child("MAIN").append_child("PICTUREBOXES");
    doc.save_file(skinFile.c_str(), "  ");
    return QString::fromStdString(skinFile);
  }

 private:
  QTemporaryDir dir_;
};

// The main window as the user meets it, answering from a script.
struct Editor {
  ScriptedPrompts prompts;
  MainWindow form{prompts};

  Editor() {
    // Recovery files go to the test folders, never to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Drags move by the pointer's travel exactly: snapping is off here unless a test turns
    // it on (and this is not remembered).
    const QSignalBlocker quiet(c().snapAction);
    c().snapAction->setChecked(false);
    form.show();
  }

  const MainWindowControls& c() const { return form.controls(); }
  EditorState& state() { return form.state(); }

  PageThumbnail* thumbnail(const QString& key) const {
    QWidget* tab = key.startsWith(QStringLiteral("Screen")) ? c().screensTab : c().dialogsTab;
    return tab->findChild<PageThumbnail*>(key, Qt::FindDirectChildrenOnly);
  }
  QList<PageThumbnail*> thumbnails(QWidget* tab) const {
    return tab->findChildren<PageThumbnail*>(QString(), Qt::FindDirectChildrenOnly);
  }
  void click(const QString& key) const {
    PageThumbnail* target = thumbnail(key);
    QVERIFY2(target, qPrintable(key));
    QTest::mouseClick(target, Qt::LeftButton);
  }
  // Opens through File, Open with the file chosen in the dialog, with the strips' pictures
  // in place.
  void open(const QString& fileName) {
    prompts.chooseFile(fileName);
    form.ChooseAndOpenSkin();
    form.FinishStripPictures();
  }
  // Lets the strips' pictures come in through the event loop.
  void waitForStrips() const { QTRY_VERIFY_WITH_TIMEOUT(!form.StripPicturesPending(), 20000); }
};

// The editor with its window active, so that keys go where the focus is.
struct ActiveEditor : Editor {
  ActiveEditor() {
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
  }
};

// One pointer event at a position of the page area's own (not necessarily whole), with the
// left button held from the press to the release.
inline void SendLeftButtonEvent(PageArea* area, QEvent::Type type, const QPointF& at,
                                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, area->mapToGlobal(at), button, held, modifiers);
  QApplication::sendEvent(area, &event);
}

// The working document's markup, to compare before and after an edit and its undo.
inline std::string Working(const EditorState& state) {
  return ElementMarkup(state.document.WorkingRoot());
}

// The value named name of the element at path in the working document.
inline std::string Value(EditorState& state, const std::string& path, const std::string& name) {
  return ReadValue(ResolveElementPath(state.document, path), name);
}

// The first canvas object built for the element path.
inline const OverlayObject* ObjectFor(const EditorState& state, const QString& elementPath) {
  for (const OverlayObject* object : state.canvas.CanvasOwned())
    if (object->elementPath == elementPath)
      return object;
  return nullptr;
}

// The colour in the middle of a picture.
inline QColor ColourOf(const QImage& picture) {
  return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

}  // namespace pavona
