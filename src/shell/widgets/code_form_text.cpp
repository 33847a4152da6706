// The window's text and colour handlers: the selected object's text settings, global font
// changes and the two colour panels.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "document/value_text.h"
#include "overlay/widgets/image_panel.h"
#include "session/guarded.h"
#include "session/step_texts.h"
#include "shell/widgets/code_form.h"
#include "text/global_font.h"
#include "text/label_colour.h"
#include "text/object_text.h"
#include "text/selected_text.h"
#include "text/style_text.h"
#include "text/text_handlers.h"
#include "text/widgets/colour_panel.h"

namespace pavona {

// Two colour panels: the first serves the selected object's label colour, with its chain bound to
// the property panel and its apply button running ColorButtonOKClick; the second serves the global
// font colour through ColorButtonOK2Click.
void CodeForm::CreateColourPanels(QWidget* client) {
  CodeFormControls& c = controls_;
  c.colorPanel = new ColourPanel(prompts_,
                                 {"ColorPanel", "ColorPicker", "ColorPreview", "Label18",
                                  "ColorButtonOK", "LColorEdit", "LColorPickerTool"},
                                 true, client);
  c.colorPanel->move(440, 440);
  c.colorPanel2 = new ColourPanel(prompts_,
                                  {"ColorPanel2", "ColorPicker2", "ColorPreview2", "Label19",
                                   "ColorButtonOK2", "GColorEdit", "GColorPickerTool"},
                                  false, client);
  c.colorPanel2->move(730, 440);
  for (ColourPanel* panel : {c.colorPanel, c.colorPanel2}) {
    // Both start hidden; raising puts each above the client's children created before it, so it
    // covers them once shown.
    panel->hide();
    panel->raise();
  }
}

// Reads both panels' apply buttons and the first panel's chain, so CreateColourPanels must have
// run first.
void CodeForm::ConnectTextHandlers() {
  const CodeFormControls& c = controls_;
  BindTextHandlers(state_);
  BindFontAndSizeBoxes();
  BindObjectColourPanel();
  connect(c.gFontBox, &FontPicker::faceNameChosen, this, &CodeForm::GFontBoxChange);
  // currentTextChanged fires for text set by code as well as typed text, and no blocker is used
  // here.
  connect(c.gFontSize, &QComboBox::currentTextChanged, this, &CodeForm::GFontSizeChange);
  // All four style boxes share one handler that rebuilds the style from every box, so which one
  // toggled does not matter.
  for (QCheckBox* box : {c.gboldCheck, c.gItalicCheck, c.gUnderLineCheck, c.gStrikeOutCheck})
    connect(box, &QCheckBox::toggled, this, &CodeForm::GStyleCheckClick);
  connect(c.lFontColorButton, &QPushButton::clicked, this, &CodeForm::LFontColorButtonClick);
  connect(c.gFontColorButton, &QPushButton::clicked, this, &CodeForm::GFontColorButtonClick);
  connect(c.colorPanel->applyButton(), &QPushButton::clicked, this, &CodeForm::ColorButtonOKClick);
  connect(c.colorPanel2->applyButton(), &QPushButton::clicked, this,
          &CodeForm::ColorButtonOK2Click);
}

void CodeForm::BindFontAndSizeBoxes() {
  const CodeFormControls& c = controls_;
  PropertyPanel& panel = state_.panel;
  panel.lFontBox.Set(c.lFontBox->faceName());
  panel.lFontSize.Set(c.lFontSize->currentText());
  panel.lFontBox.onShow = [box = c.lFontBox](const QString& name) { box->setFaceName(name); };
  panel.lFontSize.onShow = [box = c.lFontSize](const QString& text) {
    // Blocked so that a size shown from code does not fire currentTextChanged and run the edit
    // handler below.
    const QSignalBlocker quiet(box);
    box->setCurrentText(text);
  };
  // What the user chooses or types runs the handler; what code shows does not.
  connect(c.lFontBox, &FontPicker::faceNameChosen, this, [this](const QString& name) {
    // Successive choices for the same object merge into one undo step; RunEdit shows a failure and
    // repaints the canvas region the change altered.
    const UserAction action(state_.history, ObjectStep(state_, QStringLiteral("Font Name of")),
                            FieldMerge(state_, QStringLiteral("Font Name")));
    RunEdit([&] {
      state_.panel.lFontBox.Set(name);
      LFontBoxChange(state_, name);
    });
  });
  connect(c.lFontSize, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    const UserAction action(state_.history, ObjectStep(state_, QStringLiteral("Font Size of")),
                            FieldMerge(state_, QStringLiteral("Font Size")));
    RunEdit([&] {
      state_.panel.lFontSize.Set(text);
      LFontSizeChange(state_, text);
    });
  });
}

// The property panel's colour fields and the per-object panel's chain hold the same colour
// and text: a change of either reaches the other, and the loop ends where nothing changes.
void CodeForm::BindObjectColourPanel() {
  // The hooks below capture chain by reference, so they hold only while colorPanel lives.
  ColourChain& chain = controls_.colorPanel->chain();
  PropertyPanel& panel = state_.panel;
  panel.colorPicker.Set(chain.pickerColour());
  panel.lColorEdit.Set(chain.text());
  panel.colorPicker.onShow = [&chain](const QColor& colour) {
    // Comparing rgb() ends the loop: a chain change Sets the field, the field's onShow finds the
    // same colour and writes nothing back. Colours that differ only in alpha count as equal.
    if (chain.pickerColour().rgb() != colour.rgb())
      chain.setPickerColour(colour);
  };
  panel.lColorEdit.onShow = [&chain](const QString& text) { chain.setText(text); };
  connect(&chain, &ColourChain::pickerColourChanged, this,
          [this](const QColor& colour) { state_.panel.colorPicker.Set(colour); });
  connect(&chain, &ColourChain::textChanged, this,
          [this](const QString& text) { state_.panel.lColorEdit.Set(text); });
}

void CodeForm::RunGlobalFontChange(const std::string& name, bool typed,
                                   const std::function<std::string()>& value) {
  // currentScreen is read here for the step's name and merge, and again inside the run for the
  // write.
  const bool currentScreenOnly = controls_.currentScreen->isChecked();
  const UserAction action(state_.history, GlobalFontStep(state_, name, currentScreenOnly),
                          typed ? GlobalFontMerge(state_, name, currentScreenOnly) : StepMerge{});
  // This runs through RunGuarded rather than RunEdit, so no canvas snapshot is taken and nothing
  // is repainted. value() runs before the write, so a size check that fails in it stops the change
  // before anything is written or saved.
  RunGuarded(prompts_, [&] {
    DisableTextControls();
    const std::string text = value();
    WriteGlobalFontValue(state_, controls_.currentScreen->isChecked(), name, text);
    SaveState(currentThumbnail());
  });
}

void CodeForm::GFontBoxChange() {
  RunGlobalFontChange(kFontNameValue, true,
                      [this] { return controls_.gFontBox->faceName().toStdString(); });
}

void CodeForm::GFontSizeChange() {
  RunGlobalFontChange(kFontSizeValue, true, [this] {
    const std::string size = controls_.gFontSize->currentText().toStdString();
    CheckGlobalFontSize(size);
    return size;
  });
}

// typed is false here, so each style click is an undo step of its own, while name and size changes
// merge.
void CodeForm::GStyleCheckClick() {
  RunGlobalFontChange(kFontStyleValue, false, [this] {
    const CodeFormControls& c = controls_;
    return StyleText({c.gboldCheck->isChecked(), c.gItalicCheck->isChecked(),
                      c.gUnderLineCheck->isChecked(), c.gStrikeOutCheck->isChecked()});
  });
}

void CodeForm::LFontColorButtonClick() {
  ColourPanel* panel = controls_.colorPanel;
  // A second click while the panel is shown hides it, with no undo step and no guard.
  if (panel->isVisible()) {
    panel->hide();
    return;
  }
  RunGuarded(prompts_, [&] {
    const SelectedText text = FindSelectedText(state_);
    if (!text.label)
      return;
    const QColor canvasText = controls_.imagePanel->palette().color(QPalette::WindowText);
    // The picker is seeded from the label's colour, with the canvas's text colour passed to
    // LabelTextColour alongside it.
    panel->chain().setPickerColour(LabelTextColour(*text.label, canvasText));
    panel->show();
    panel->raise();
  });
}

void CodeForm::GFontColorButtonClick() {
  DisableTextControls();
  ColourPanel* panel = controls_.colorPanel2;
  // Toggles without reading any colour; text controls are disabled on each click, whether it shows
  // or hides the panel.
  panel->setVisible(!panel->isVisible());
  panel->raise();
}

void CodeForm::ColorButtonOKClick() {
  // No merge is given, so each apply is its own undo step.
  const UserAction action(state_.history, ObjectStep(state_, QStringLiteral("Font Color of")));
  RunGuarded(prompts_, [this] {
    // The preview colour is applied, not the picker's. The panel hides only if applying did not
    // fail, since hide comes after it in the run.
    ApplyLabelColour(state_, controls_.colorPanel->chain().previewColour());
    controls_.colorPanel->hide();
  });
}

void CodeForm::ColorButtonOK2Click() {
  const bool currentScreenOnly = controls_.currentScreen->isChecked();
  const UserAction action(state_.history,
                          GlobalFontStep(state_, kFontColourValue, currentScreenOnly));
  RunGuarded(prompts_, [this] {
    const QColor colour = controls_.colorPanel2->chain().previewColour();
    // The colour becomes the stored value text through ToColour and ColourToText; a failure before
    // hide leaves the panel open.
    WriteGlobalFontValue(state_, controls_.currentScreen->isChecked(), kFontColourValue,
                         ColourToText(ToColour(colour)));
    SaveState(currentThumbnail());
    controls_.colorPanel2->hide();
  });
}

}  // namespace pavona
