// A small page of shapes built from a skin, with the property panel's handlers bound as the
// window binds them, for the editing operations to work on without a window.
#pragma once

#include <QTest>
#include <string>
#include <vector>

#include "editing/field_handlers.h"
#include "editing/mixer_copies.h"
#include "overlay/object_names.h"
#include "pages/screen_objects.h"
#include "pages/state_fixture.h"

namespace pavona {

// An element of the group with its bounds and any further values.
inline QString GroupElement(const QString& name, const QRect& r, const QString& more = QString()) {
  return QString("<%1><X>%2</X><Y>%3</Y><WIDTH>%4</WIDTH><HEIGHT>%5</HEIGHT>%6</%1>")
      .arg(name)
      .arg(r.left())
      .arg(r.top())
      .arg(r.width())
      .arg(r.height())
      .arg(more);
}

class EditSkin : public StateFixture {
 public:
  EditSkin() {
    BindFieldHandlers(state);
    state.pagePicture = QImage(800, 480, QImage::Format_RGB32);
    state.pageKey = QStringLiteral("Screen_4");
    state.pageRecord = "SCREENS_RADIO,radio_off.png";
  }

  // Loads a page element SCREENS_RADIO holding pageValues and a group G of elements, and
  // builds a shape for every element of the group, in order. Nothing is selected afterwards.
  void build(const QString& elements, const QString& pageValues = QString()) {
    load("<SCREENS><RADIO>" + pageValues + "<G>" + elements + "</G></RADIO></SCREENS>");
    std::vector<std::string> paths;
    for (pugi::xml_node child : element("SCREENS_RADIO_G").children())
      paths.push_back(std::string("SCREENS_RADIO_G_") + child.name());
    BuildScreenObjects(state, kScreenPrefix, paths);
    state.canvas.setSelected(nullptr);
  }

  // A mixer page: the channel shapes FADER and NAME, their copies made by the page's rows.
  void buildChannels(const QString& pageKey, const QString& spacing) {
    state.pageKey = pageKey;
    build(GroupElement("FADER", QRect(100, 50, 40, 200)) +
              GroupElement("NAME", QRect(90, 260, 60, 20)),
          "<MIXERSPACE>" + spacing + "</MIXERSPACE>");
    MakeMixerCopies(state);
  }

  // The text of a value of group element name; "absent" when the element has none.
  QString valueOf(const char* name, const char* valueName) {
    pugi::xml_node value = element(std::string("SCREENS_RADIO_G_") + name).child(valueName);
    return value ? QString::fromUtf8(value.text().get()) : QStringLiteral("absent");
  }
  QString pageValue(const char* valueName) {
    pugi::xml_node value = element("SCREENS_RADIO").child(valueName);
    return value ? QString::fromUtf8(value.text().get()) : QStringLiteral("absent");
  }

  OverlayObject& shape(const QString& name) {
    OverlayObject* found = object(name);
    if (!found)
      qFatal("no object %s", qPrintable(name));
    return *found;
  }
  PropertyPanel& panel() { return state.panel; }
};

}  // namespace pavona
