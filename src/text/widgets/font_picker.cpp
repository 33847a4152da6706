/*
 * Lets the user choose among the installed scalable faces; setFaceName raises fromCode_ around its
 * own changes, so the currentFontChanged handler emits faceNameChosen only for the user's choices.
 */
#include "text/widgets/font_picker.h"

#include <QLineEdit>

namespace pavona {

FontPicker::FontPicker(QWidget* parent) : QFontComboBox(parent) {
  setFontFilters(QFontComboBox::ScalableFonts);
  setMaxVisibleItems(12);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
    if (!fromCode_)
      emit faceNameChosen(font.family());
  });
}

bool FontPicker::offers(const QString& name) const {
  return findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
}

void FontPicker::setFaceName(const QString& name) {
  fromCode_ = true;
  // Only an exact, case-sensitive match selects a face; any other name goes into the edit text.
  if (offers(name))
    setCurrentFont(QFont(name));
  else
    lineEdit()->setText(name);  // shown as it is; the list keeps its entries
  fromCode_ = false;
}

}  // namespace pavona
