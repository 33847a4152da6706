// The "Object Properties" group as the editing logic sees it: the caption, the seven number
// fields and the text settings of the selected object's label. The window binds each to its
// widget; tests use them without one.
#pragma once

#include <QColor>
#include <QString>

#include "session/field_model.h"

namespace pavona {

struct PropertyPanel {
  TextField caption;  // ObjectProperties' title; no handler

  // Position and size of the selected object. Left and Top run their handlers on key release
  // in the widget, not on a change of text.
  TextField left;
  TextField top;
  TextField width;
  TextField height;
  TextField xOffSetProp;
  TextField yOffSetProp;
  TextField mixerSpaceProp;

  // The text settings of the selected object's label.
  TextField lFontBox;  // font family
  TextField lFontSize;
  CheckField lBoldCheck;
  CheckField lItalicCheck;
  CheckField lUnderlineCheck;
  CheckField lStrikeOutCheck;
  CheckField enableTextBox;
  FieldModel<QColor> colorPicker;  // the colour preview shows the same colour
  TextField lColorEdit;

  PropertyPanel() { caption.Set(QStringLiteral("Object Properties")); }
};

}  // namespace pavona
