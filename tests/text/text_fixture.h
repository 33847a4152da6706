// The editor opened on a small skin whose buttons carry font values, for the text tests.
#pragma once

#include <QFontDatabase>
#include <memory>
#include <string>

#include "document/skin_document.h"
#include "overlay/object_names.h"
#include "shell/shell_fixture.h"

namespace pavona {

// The button of the page shown first, one of another screen and one of a dialog.
inline const std::string kMainButton = "SCREENS_MAIN_BUTTONS_BUTTON1";
inline const std::string kMediaButton = "SCREENS_MEDIA_BUTTONS_BUTTON1";
inline const std::string kDialogButton = "DIALOGS_EXIT_BUTTONS_BUTTON1";
// A second button of the page shown.
inline const std::string kMainSecondButton = "SCREENS_MAIN_BUTTONS_BUTTON2";

struct TextEditor {
  TextEditor() {
    skin.addCatalogPictures();
    skin.writeSkinXml();
    editor = std::make_unique<Editor>();
    editor->open(skin.file(QStringLiteral("skin.xml")));
    for (const char* bound : {"X", "Y", "WIDTH", "HEIGHT"})
      set(kMainSecondButton, bound, "30");
    for (const std::string& path : {kMainButton, kMainSecondButton, kMediaButton, kDialogButton}) {
      set(path, "FONTNAME", "Old Face");
      set(path, "FONTSIZE", "9");
      set(path, "FONTSTYLE", "UNDERLINE");
      set(path, "FONTCOLOR", "#010203");
    }
    editor->form.ShowPage();  // the labels show the values above
  }

  EditorState& state() { return editor->state(); }
  const MainWindowControls& c() const { return editor->c(); }

  void set(const std::string& path, const std::string& name, const std::string& text) {
    WriteValue(ResolveElementPath(state().document, path), name, text);
  }
  QString value(const std::string& path, const std::string& name) {
    return QString::fromStdString(ReadValue(ResolveElementPath(state().document, path), name));
  }

  // The shape built for the element, and its label.
  OverlayObject* shape(const std::string& path) const {
    for (OverlayObject* object : editor->state().canvas.CanvasOwned())
      if (object->elementPath == QString::fromStdString(path))
        return object;
    return nullptr;
  }
  OverlayObject* label(const std::string& path) const {
    OverlayObject* owner = shape(path);
    return owner ? owner->companion(kLabelSuffix) : nullptr;
  }
  // Selects the button of the page shown as the property panel leaves it.
  OverlayObject* selectMainButton() {
    OverlayObject* button = shape(kMainButton);
    state().canvas.setSelected(button);
    editor->form.EnableTextControls();
    return button;
  }

  CatalogSkinFixture skin;
  std::unique_ptr<Editor> editor;
};

// An installed scalable face other than the one given.
inline QString OtherScalableFamily(const QString& than) {
  for (const QString& family : QFontDatabase::families())
    if (family != than && QFontDatabase::isScalable(family) &&
        !QFontDatabase::isPrivateFamily(family))
      return family;
  return QString();
}

}  // namespace pavona
