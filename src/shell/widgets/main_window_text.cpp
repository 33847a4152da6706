// The window's text and colour handlers: the selected object's text settings, global font
// changes and the two colour panels.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "document/value_text.h"
#include "editing/property_display.h"
#include "overlay/widgets/page_area.h"
#include "session/guarded.h"
#include "session/step_texts.h"
#include "session/user_action.h"
#include "shell/widgets/main_window.h"
#include "text/global_font.h"
#include "text/label_colour.h"
#include "text/object_text.h"
#include "text/selected_text.h"
#include "text/style_text.h"
#include "text/text_handlers.h"
#include "text/widgets/colour_panel.h"

namespace pavona {

// Both panels are children of the client widget, placed at fixed spots and hidden here; raise()
// stacks them above the client's other children so that, once a toggle handler shows one, it
// floats over the controls. The only things that differ between the two panels are the list of
// names and the flag given to the constructor.
void MainWindow::CreateColourPanels(QWidget* client) {
  MainWindowControls& c = controls_;
  c.objectColourPanel = new ColourPanel(prompts_,
                                        {"ColorPanel", "ColorPicker", "ColorPreview", "Label18",
                                         "ColorButtonOK", "LColorEdit", "LColorPickerTool"},
                                        true, client);
  c.objectColourPanel->move(440, 440);
  c.globalColourPanel = new ColourPanel(prompts_,
                                        {"ColorPanel2", "ColorPicker2", "ColorPreview2", "Label19",
                                         "ColorButtonOK2", "GColorEdit", "GColorPickerTool"},
                                        false, client);
  c.globalColourPanel->move(730, 440);
  for (ColourPanel* panel : {c.objectColourPanel, c.globalColourPanel}) {
    panel->hide();
    panel->raise();
  }
}

// This must run after CreateColourPanels, because it reaches into both panels for their apply
// buttons and into the object panel's chain. The global font controls all go through
// RunGlobalFontChange; the object controls go through BindFontAndSizeBoxes and
// BindObjectColourPanel.
void MainWindow::ConnectTextHandlers() {
  const MainWindowControls& c = controls_;
  BindTextHandlers(state_);
  BindFontAndSizeBoxes();
  BindObjectColourPanel();
  connect(c.globalFontBox, &FontPicker::faceNameChosen, this, &MainWindow::SetGlobalFontName);
  connect(c.globalFontSizeBox, &QComboBox::currentTextChanged, this,
          &MainWindow::SetGlobalFontSize);
  // All four boxes run the same handler, which reads all four states, so toggling one writes the
  // whole style rather than a single flag.
  for (QCheckBox* box :
       {c.globalBoldCheck, c.globalItalicCheck, c.globalUnderlineCheck, c.globalStrikeOutCheck})
    connect(box, &QCheckBox::toggled, this, &MainWindow::SetGlobalFontStyle);
  connect(c.objectColourButton, &QPushButton::clicked, this, &MainWindow::ToggleObjectColourPanel);
  connect(c.globalColourButton, &QPushButton::clicked, this, &MainWindow::ToggleGlobalColourPanel);
  connect(c.objectColourPanel->applyButton(), &QPushButton::clicked, this,
          &MainWindow::ApplyObjectColour);
  connect(c.globalColourPanel->applyButton(), &QPushButton::clicked, this,
          &MainWindow::ApplyGlobalColour);
}

// Each panel field is first set from what its box already shows. Then onShow gives the panel a way
// to push later values back into the box.
void MainWindow::BindFontAndSizeBoxes() {
  const MainWindowControls& c = controls_;
  PropertyPanel& panel = state_.panel;
  panel.fontName.Set(c.objectFontBox->faceName());
  panel.fontSize.Set(c.objectFontSizeBox->currentText());
  panel.fontName.onShow = [box = c.objectFontBox](const QString& name) { box->setFaceName(name); };
  panel.fontSize.onShow = [box = c.objectFontSizeBox](const QString& text) {
    // Without the blocker, showing a size would fire currentTextChanged and run the edit step
    // connected below, recording an edit the user never made.
    const QSignalBlocker quiet(box);
    box->setCurrentText(text);
  };
  // What the user chooses or types runs the handler; what code shows does not.
  connect(c.objectFontBox, &FontPicker::faceNameChosen, this, [this](const QString& name) {
    // Inside the step, the panel field is updated first and then the selected label's font. The
    // step is named from the selection, and its merge comes from FieldMerge for this field.
    RunEditStep(SelectionStep(state_, QStringLiteral("Font Name of")),
                FieldMerge(state_, QStringLiteral("Font Name")), [&] {
                  state_.panel.fontName.Set(name);
                  SetLabelFontName(state_, name);
                });
  });
  connect(c.objectFontSizeBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    RunEditStep(SelectionStep(state_, QStringLiteral("Font Size of")),
                FieldMerge(state_, QStringLiteral("Font Size")), [&] {
                  state_.panel.fontSize.Set(text);
                  SetLabelFontSize(state_, text);
                });
  });
}

// The property panel's colour fields and the per-object panel's chain hold the same colour
// and text: a change of either reaches the other, and the loop ends where nothing changes.
void MainWindow::BindObjectColourPanel() {
  // The panel fields start from the chain's present colour and text, so both sides agree before
  // any change flows either way.
  ColourChain& chain = controls_.objectColourPanel->chain();
  PropertyPanel& panel = state_.panel;
  panel.colour.Set(chain.pickerColour());
  panel.colourText.Set(chain.text());
  panel.colour.onShow = [&chain](const QColor& colour) {
    // This compares rgb() rather than using QColor equality, so the same red held as HSV and as
    // RGB counts as no change. Comparing this way is what stops the picker-to-panel-to-picker
    // round trip.
    if (chain.pickerColour().rgb() != colour.rgb())
      chain.setPickerColour(colour);
  };
  panel.colourText.onShow = [&chain](const QString& text) { chain.setText(text); };
  connect(&chain, &ColourChain::pickerColourChanged, this,
          [this](const QColor& colour) { state_.panel.colour.Set(colour); });
  connect(&chain, &ColourChain::textChanged, this,
          [this](const QString& text) { state_.panel.colourText.Set(text); });
}

// Typed values (name, size) get a merge from GlobalFontMerge. Checkbox styles pass an empty
// StepMerge{}. The step name and merge depend on whether "current page only" is checked.
void MainWindow::RunGlobalFontChange(const std::string& name, bool typed,
                                     const std::function<std::string()>& value) {
  const bool currentPageOnly = controls_.currentPageOnlyCheck->isChecked();
  const QString step = GlobalFontStep(state_, name, currentPageOnly);
  const StepMerge merge = typed ? GlobalFontMerge(state_, name, currentPageOnly) : StepMerge{};
  RunUserAction(state_, step, merge, [&] {
    DisableTextControls();
    // The value is read only here, inside the action and after DisableTextControls, so the size
    // check in SetGlobalFontSize runs within the step.
    const std::string text = value();
    WriteGlobalFontValue(state_, controls_.currentPageOnlyCheck->isChecked(), name, text);
    ShowPageKeepingSelection();
  });
}

// Only the selected object's name crosses the redraw, and the object is looked up again
// afterwards. An unnamed object, or one that is no longer a shape, is not reselected, but the
// panel is still synced.
void MainWindow::ShowPageKeepingSelection() {
  const OverlayObject* before = state_.canvas.selected();
  const QString selectedName = before ? before->name : QString();
  ShowThumbnailPage(currentThumbnail());
  OverlayObject* again =
      selectedName.isEmpty() ? nullptr : state_.canvas.FindCanvasOwned(selectedName);
  if (again && again->isShape()) {
    state_.canvas.setSelected(again);
    ShowShapeProperties(state_, again);
  }
  SyncPanelToSelection();
}

void MainWindow::SetGlobalFontName() {
  RunGlobalFontChange(kFontNameValue, true,
                      [this] { return controls_.globalFontBox->faceName().toStdString(); });
}

// CheckGlobalFontSize sees the box's raw text before it becomes the stored value.
void MainWindow::SetGlobalFontSize() {
  RunGlobalFontChange(kFontSizeValue, true, [this] {
    const std::string size = controls_.globalFontSizeBox->currentText().toStdString();
    CheckGlobalFontSize(size);
    return size;
  });
}

// The style is not typed, so each toggle is its own step with no merge.
void MainWindow::SetGlobalFontStyle() {
  RunGlobalFontChange(kFontStyleValue, false, [this] {
    const MainWindowControls& c = controls_;
    return StyleText({c.globalBoldCheck->isChecked(), c.globalItalicCheck->isChecked(),
                      c.globalUnderlineCheck->isChecked(), c.globalStrikeOutCheck->isChecked()});
  });
}

void MainWindow::ToggleObjectColourPanel() {
  ColourPanel* panel = controls_.objectColourPanel;
  if (panel->isVisible()) {
    panel->hide();
    return;
  }
  // If no label is selected, the panel stays hidden. Otherwise the picker is seeded from the
  // label, with the page area's WindowText colour passed in beside it, before the panel is shown.
  RunGuarded(prompts_, [&] {
    const SelectedText text = FindSelectedText(state_);
    if (!text.label)
      return;
    const QColor canvasText = controls_.pageArea->palette().color(QPalette::WindowText);
    panel->chain().setPickerColour(LabelTextColour(*text.label, canvasText));
    panel->show();
    panel->raise();
  });
}

// No selection is needed and the picker is not reseeded, so the panel reopens with whatever was
// last picked.
void MainWindow::ToggleGlobalColourPanel() {
  DisableTextControls();
  ColourPanel* panel = controls_.globalColourPanel;
  panel->setVisible(!panel->isVisible());
  panel->raise();
}

// The preview colour is applied, not the picker colour. The panel hides only as the last step of
// the action body.
void MainWindow::ApplyObjectColour() {
  RunUserAction(state_, SelectionStep(state_, QStringLiteral("Font Color of")), {}, [this] {
    ApplyLabelColour(state_, controls_.objectColourPanel->chain().previewColour());
    controls_.objectColourPanel->hide();
  });
}

void MainWindow::ApplyGlobalColour() {
  const bool currentPageOnly = controls_.currentPageOnlyCheck->isChecked();
  RunUserAction(state_, GlobalFontStep(state_, kFontColourValue, currentPageOnly), {}, [this] {
    const QColor colour = controls_.globalColourPanel->chain().previewColour();
    // The colour goes through ToColour and ColourToText so it is stored as text, like the other
    // global font values, and then the page is redrawn keeping the selection.
    WriteGlobalFontValue(state_, controls_.currentPageOnlyCheck->isChecked(), kFontColourValue,
                         ColourToText(ToColour(colour)));
    ShowPageKeepingSelection();
    controls_.globalColourPanel->hide();
  });
}

}  // namespace pavona
