// The font pickers: the installed scalable fonts, each name shown in its own face. A face the
// machine lacks can still be shown: its name stays in the box, so writing it back keeps it.
#pragma once

#include <QFontComboBox>
#include <QString>

namespace pavona {

class FontPicker : public QFontComboBox {
  Q_OBJECT

 public:
  explicit FontPicker(QWidget* parent = nullptr);

  // The face name the box shows, installed or not.
  QString faceName() const { return currentText(); }
  // Shows name without reporting it: the installed face of that name when there is one,
  // otherwise the name itself.
  void setFaceName(const QString& name);
  bool offers(const QString& name) const;

 signals:
  // The user chose a face.
  void faceNameChosen(const QString& name);

 private:
  bool fromCode_ = false;
};

}  // namespace pavona
