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

#include "overlay/widgets/page_area.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

// Each pointer is dereferenced, so every listed control must already exist; an empty list changes
// nothing.
void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
  for (QWidget* control : controls)
    control->setEnabled(enabled);
}

// Everything that needs an open skin.
void SetSkinControlsEnabled(const MainWindowControls& c, bool enabled) {
  // The object box group and the page tabs are also switched by the object-box and page-tab
  // methods below, so whichever call comes last decides their state.
  SetEnabled({c.pageArea,
              c.pageTabs,
              c.imagePropertiesGroup,
              c.objectBoxGroup,
              c.offButton,
              c.downButton,
              c.globalFontBox,
              c.globalFontSizeBox,
              c.globalBoldCheck,
              c.globalItalicCheck,
              c.globalUnderlineCheck,
              c.globalStrikeOutCheck,
              c.currentPageOnlyCheck,
              c.globalColourButton,
              c.globalFontSizeCaption,
              c.globalFontNameCaption,
              c.topField,
              c.leftField,
              c.widthField,
              c.heightField,
              c.xOffsetField,
              c.yOffsetField},
             enabled);
}

// The text properties of the selected object.
void SetTextControlsEnabled(const MainWindowControls& c, bool enabled) {
  // The Enable Text box is also switched alone through the window actions'
  // setEnableTextBoxEnabled, which can override this for that one box.
  SetEnabled({c.textShownCheck, c.objectFontBox, c.objectFontSizeBox, c.objectFontNameCaption,
              c.objectFontSizeCaption, c.objectBoldCheck, c.objectItalicCheck,
              c.objectUnderlineCheck, c.objectStrikeOutCheck, c.objectColourButton},
             enabled);
}

void SetObjectBoxEnabled(const MainWindowControls& c, bool enabled) {
  SetEnabled({c.objectBoxGroup, c.buttonsCheck, c.iconsCheck, c.fontsCheck}, enabled);
}

}  // namespace

// Disabling leaves the File menu as it is; only enabling touches it.
void MainWindow::DisableSkinControls() {
  SetSkinControlsEnabled(controls_, false);
}

void MainWindow::EnableSkinControls() {
  SetSkinControlsEnabled(controls_, true);
  controls_.fileMenu->setEnabled(true);
}

void MainWindow::EnableTextControls() {
  SetTextControlsEnabled(controls_, true);
}
// Called after an open and after an undo or redo, so the text properties stay off until the
// selected object's properties are shown again.
void MainWindow::DisableTextControls() {
  SetTextControlsEnabled(controls_, false);
}
void MainWindow::EnableObjectBox() {
  SetObjectBoxEnabled(controls_, true);
}
void MainWindow::DisableObjectBox() {
  SetObjectBoxEnabled(controls_, false);
}
void MainWindow::EnablePageTabs() {
  controls_.pageTabs->setEnabled(true);
}
// Disabling the tabs can take the focus away, which is why the arrow-key nudge puts the focus back
// afterwards.
void MainWindow::DisablePageTabs() {
  controls_.pageTabs->setEnabled(false);
}

}  // namespace pavona
