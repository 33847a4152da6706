// One of the two floating colour panels: the hue and saturation/lightness picker, the preview
// swatch, the colour text, "Pick Color", "Apply" and "Cancel", bound to a ColourChain. Escape
// and Cancel close the panel without applying.
#pragma once

#include <QFrame>

#include "session/prompts.h"
#include "text/colour_chain.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pavona {

class ColourSwatch;
class HslColourPicker;
class ScreenColourButton;

// The object names of a panel's controls.
struct ColourPanelNames {
  const char* panel;
  const char* picker;
  const char* preview;
  const char* caption;
  const char* apply;
  const char* edit;
  const char* pickTool;
};

class ColourPanel : public QFrame {
  Q_OBJECT

 public:
  // editable: whether the colour text can be typed into.
  ColourPanel(Prompts& prompts, const ColourPanelNames& names, bool editable,
              QWidget* parent = nullptr);

  ColourChain& chain() { return chain_; }
  HslColourPicker* picker() const { return picker_; }
  ColourSwatch* preview() const { return preview_; }
  QLabel* caption() const { return caption_; }
  QPushButton* applyButton() const { return apply_; }
  QPushButton* cancelButton() const { return cancel_; }
  QLineEdit* edit() const { return edit_; }
  ScreenColourButton* pickTool() const { return pickTool_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MarkTextProblem(const QString& problem);

  ColourChain chain_;
  HslColourPicker* picker_;
  ColourSwatch* preview_;
  QLabel* caption_;
  QPushButton* apply_;
  QPushButton* cancel_;
  QLineEdit* edit_;
  ScreenColourButton* pickTool_;
};

}  // namespace pavona
