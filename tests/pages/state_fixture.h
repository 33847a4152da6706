// A small skin in a temporary folder, loaded into an EditorState whose prompts are scripted.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>

#include "document/skin_error.h"
#include "session/editor_state.h"
#include "support/scripted_prompts.h"

namespace pavona {

// The message a build stops with, or empty when it runs to its end.
inline QString ErrorOf(const std::function<void()>& build) {
  try {
    build();
  } catch (const SkinError& e) {
    return e.what();
  }
  return QString();
}

class StateFixture {
 public:
  StateFixture() {
    state.skinFolder = folder(QString());
    state.iconsFolder = state.skinFolder + "icons/";
    state.phoneIconsFolder = state.skinFolder + "phoneicons/";
    state.prompts = &prompts;
    state.clock = [] { return QDateTime(QDate(2009, 7, 3), QTime(9, 5)); };
    state.pageRecord = "SCREENS_MAIN,main_off.png";
  }

  // Writes skin.xml holding body inside its root element and loads it.
  void load(const QString& body) {
    const QString fileName = dir.filePath("skin.xml");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("<?xml version=\"1.0\"?>\n<SKIN>" + body + "</SKIN>\n").toUtf8());
    file.close();
    state.document.Load(fileName.toStdString());
  }

  // A PNG of the given size, half of it fully transparent when transparentRight is set.
  void picture(const QString& relativePath, int width, int height, QColor colour = Qt::red,
               bool transparentRight = false) {
    const QString fileName = dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    if (transparentRight)
      for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
          image.setPixelColor(x, y, Qt::transparent);
    QVERIFY(image.save(fileName, "PNG"));
  }

  std::string folder(const QString& relative) const {
    return (dir.path() + "/" + relative).toStdString();
  }

  pugi::xml_node element(const std::string& path) {
    return ResolveElementPath(state.document, path);
  }
  std::string value(const std::string& path, const std::string& name) {
    return element(path).child(name.c_str()).text().get();
  }

  // The named canvas-owned object (nullptr when there is none).
  OverlayObject* object(const QString& name) const { return state.canvas.FindCanvasOwned(name); }
  // Names of the canvas-owned objects, in creation order.
  QStringList canvasNames() const {
    QStringList names;
    for (const OverlayObject* o : state.canvas.CanvasOwned())
      names << o->name;
    return names;
  }
  // Names of the placed objects, bottom first.
  QStringList stackNames() const {
    QStringList names;
    for (const OverlayObject* o : state.canvas.StackingOrder())
      names << o->name;
    return names;
  }

  QTemporaryDir dir;
  ScriptedPrompts prompts;
  EditorState state;
};

}  // namespace pavona
