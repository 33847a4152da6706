// The "Object Properties" group as the editing logic sees it: the caption, the seven number
// fields and the text settings of the selected object's label. The window binds each to its
// widget; tests use them without one.
#pragma once

#include <QColor>
#include <QString>

#include "session/field_model.h"

namespace pavona {

struct PropertyPanel {
  TextField caption;  // the group's title; no handler

  // Position and size of the selected object. Left and Top run their handlers on key release
  // in the widget, not on a change of text.
  TextField left;
  TextField top;
  TextField width;
  TextField height;
  // The label's offsets within its shape, and the spacing of a mixer page's channels.
  TextField xOffset;
  TextField yOffset;
  TextField mixerSpacing;

  // The text settings of the selected object's label.
  TextField fontName;
  TextField fontSize;
  CheckField bold;
  CheckField italic;
  CheckField underline;
  CheckField strikeOut;
  CheckField textShown;
  FieldModel<QColor> colour;  // the colour preview shows the same colour
  TextField colourText;

  PropertyPanel() { caption.Set(QStringLiteral("Object Properties")); }
};

}  // namespace pavona
