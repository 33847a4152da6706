// What each control does, said where the pointer rests on it: tooltips on the controls, and
// status tips (with the shortcut) on the menu commands.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "overlay/widgets/page_area.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

// Appended only to the left and top fields' tips; width, height and the offsets do without it. The
// leading space lets it follow the field's own sentence directly.
const QString kNeedsSelection = QStringLiteral(" Select an object on the page first.");
// Appended to every numeric field's tip: position, size, both offsets and mixer spacing.
const QString kNumberKeys = QStringLiteral(
    " Enter applies, Escape puts back the value, Up and Down step by 1 (Shift: 10).");

}  // namespace

// Every pointer in controls_ is used without a check, so all controls and actions must exist
// before this runs. Each status tip takes the shortcut as it is at this moment, so a shortcut
// assigned later is not shown.
void MainWindow::AddToolTips() {
  const MainWindowControls& c = controls_;
  // Each pair sets one tooltip, and the order does not matter; a control listed twice would keep
  // its last tip.
  const std::pair<QWidget*, QString> tips[] = {
      {c.pageArea, QStringLiteral("The page shown. Click an object to select it, drag to move "
                                  "it, Shift+drag to resize it; the arrow keys nudge it.")},
      {c.leftField, QStringLiteral("The selected object's left edge, in page pixels.") +
                        kNumberKeys + kNeedsSelection},
      {c.topField, QStringLiteral("The selected object's top edge, in page pixels.") + kNumberKeys +
                       kNeedsSelection},
      {c.widthField, QStringLiteral("The selected object's width.") + kNumberKeys},
      {c.heightField, QStringLiteral("The selected object's height.") + kNumberKeys},
      {c.xOffsetField,
       QStringLiteral("How far the label sits across from its aligned place.") + kNumberKeys},
      {c.yOffsetField,
       QStringLiteral("How far the label sits down from its aligned place.") + kNumberKeys},
      {c.mixerSpacingField,
       QStringLiteral("The spacing of the repeated mixer channels.") + kNumberKeys},
      {c.textShownCheck, QStringLiteral("Whether the selected object shows its text.")},
      {c.objectFontBox, QStringLiteral("The font of the selected object's text.")},
      {c.objectFontSizeBox, QStringLiteral("The size of the selected object's text, in points.")},
      {c.objectBoldCheck, QStringLiteral("Bold text for the selected object.")},
      {c.objectItalicCheck, QStringLiteral("Italic text for the selected object.")},
      {c.objectUnderlineCheck, QStringLiteral("Underlined text for the selected object.")},
      {c.objectStrikeOutCheck, QStringLiteral("Struck-out text for the selected object.")},
      {c.objectColourButton, QStringLiteral("Opens the colour of the selected object's text.")},
      {c.globalFontBox, QStringLiteral("One font for every text of the skin (or of the page "
                                       "shown, with \"Change current screen only\").")},
      {c.globalFontSizeBox, QStringLiteral("One text size for every text of the skin (or of the "
                                           "page shown).")},
      {c.globalBoldCheck, QStringLiteral("Bold for every text of the skin (or of the page).")},
      {c.globalItalicCheck, QStringLiteral("Italic for every text of the skin (or of the page).")},
      {c.globalUnderlineCheck,
       QStringLiteral("Underline for every text of the skin (or of the page).")},
      {c.globalStrikeOutCheck,
       QStringLiteral("Strike-out for every text of the skin (or of the page).")},
      {c.globalColourButton, QStringLiteral("Opens one colour for every text of the skin.")},
      {c.currentPageOnlyCheck,
       QStringLiteral("Global Control changes only the texts of the page shown.")},
      {c.pictureWidthField, QStringLiteral("The width of the page's picture file.")},
      {c.pictureHeightField, QStringLiteral("The height of the page's picture file.")},
      {c.statedWidthField, QStringLiteral("The width the skin's XML states for the page.")},
      {c.statedHeightField, QStringLiteral("The height the skin's XML states for the page.")},
      {c.buttonsCheck, QStringLiteral("Shows the page's buttons and areas.")},
      {c.iconsCheck, QStringLiteral("Shows the main screen's icons.")},
      {c.fontsCheck, QStringLiteral("Shows the texts of the buttons.")},
      {c.menuCheck, QStringLiteral("Shows the main screen's menu.")},
      {c.offButton, QStringLiteral("Shows the pages' normal (\"off\") pictures.")},
      {c.downButton, QStringLiteral("Shows the pages' pressed (\"down\") pictures.")},
      {c.pageTabs, QStringLiteral("The skin's screens and dialogs; click one to show it.")},
  };
  // A structured binding unpacks each pair into the widget and its text.
  for (const auto& [control, tip] : tips)
    control->setToolTip(tip);

  // These are menu actions, so the text goes to the status bar rather than to a tooltip.
  const std::pair<QAction*, QString> commands[] = {
      {c.openAction, QStringLiteral("Opens a skin.xml.")},
      {c.saveAction, QStringLiteral("Writes the skin back to its skin.xml.")},
      {c.saveAsAction, QStringLiteral("Writes the skin to another file.")},
      {c.undoAction, QStringLiteral("Takes back the last change.")},
      {c.redoAction, QStringLiteral("Does again the change taken back.")},
      {c.exportTemplateAction, QStringLiteral("Writes the page shown to a template file.")},
      {c.importTemplateAction, QStringLiteral("Puts a template's page into the skin.")},
  };
  for (const auto& [action, tip] : commands) {
    // NativeText gives the shortcut in the platform's own spelling, as shown in menus.
    const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
    // If the shortcut were Ctrl+S, "Writes the skin back to its skin.xml." would become "Writes
    // the skin back to its skin.xml. (Ctrl+S)". An action with no shortcut keeps its bare tip.
    action->setStatusTip(shortcut.isEmpty() ? tip : tip + QStringLiteral(" (") + shortcut + ')');
  }
}

}  // namespace pavona
