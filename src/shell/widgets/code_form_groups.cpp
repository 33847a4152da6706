// The groups of controls that are enabled and disabled together.
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <initializer_list>

#include "overlay/widgets/image_panel.h"
#include "shell/widgets/code_form.h"

namespace pavona {

namespace {

// Gives every listed control the same state, one after another.
void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
  for (QWidget* control : controls)
    control->setEnabled(enabled);
}

// Everything that needs an open skin.
void SetSkinControlsEnabled(const CodeFormControls& c, bool enabled) {
  // The list includes mainTabControl and objectBox, which EnablePageTabs and the object-box
  // functions also switch, so whichever call runs last decides their state.
  SetEnabled({c.imagePanel,
              c.mainTabControl,
              c.imageGroupBox,
              c.objectBox,
              c.offButton,
              c.downButton,
              c.gFontBox,
              c.gFontSize,
              c.gboldCheck,
              c.gItalicCheck,
              c.gUnderLineCheck,
              c.gStrikeOutCheck,
              c.currentScreen,
              c.gFontColorButton,
              c.label15,
              c.label3,
              c.top,
              c.left,
              c.width,
              c.height,
              c.xOffSetProp,
              c.yOffSetProp},
             enabled);
}

// The text properties of the selected object.
void SetTextControlsEnabled(const CodeFormControls& c, bool enabled) {
  SetEnabled({c.enableTextBox, c.lFontBox, c.lFontSize, c.label4, c.label14, c.lBoldCheck,
              c.lItalicCheck, c.lUnderlineCheck, c.lStrikeOutCheck, c.lFontColorButton},
             enabled);
}

// The object box and its three check controls, switched as one by the window's enableObjectBox and
// disableObjectBox actions.
void SetObjectBoxEnabled(const CodeFormControls& c, bool enabled) {
  SetEnabled({c.objectBox, c.checkButtons, c.checkIcons, c.checkFonts}, enabled);
}

}  // namespace

void CodeForm::DisableSkinControls() {
  SetSkinControlsEnabled(controls_, false);
}

// Enabling also turns on file1, which disabling leaves as it is, so after a disable file1 keeps
// its earlier state.
void CodeForm::EnableSkinControls() {
  SetSkinControlsEnabled(controls_, true);
  controls_.file1->setEnabled(true);
}

void CodeForm::EnableTextControls() {
  SetTextControlsEnabled(controls_, true);
}
// Called by the window's disableTextControls action and after each undo or redo, before the panel
// shows the selected object again.
void CodeForm::DisableTextControls() {
  SetTextControlsEnabled(controls_, false);
}
void CodeForm::EnableObjectBox() {
  SetObjectBoxEnabled(controls_, true);
}
void CodeForm::DisableObjectBox() {
  SetObjectBoxEnabled(controls_, false);
}
// Touches only the tab control; the object box and text groups keep their states.
void CodeForm::EnablePageTabs() {
  controls_.mainTabControl->setEnabled(true);
}
void CodeForm::DisablePageTabs() {
  controls_.mainTabControl->setEnabled(false);
}

}  // namespace pavona
