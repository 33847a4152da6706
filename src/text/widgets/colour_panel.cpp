/*
 * Builds a colour panel of fixed layout whose widgets feed a ColourChain and show its values.
 * Input flows from the HSL picker, the screen pick button and the line edit into the chain. The
 * chain's signals flow back to the picker, the swatch and the edit. A text problem shows as the
 * edit's tool tip and a red border, and that tool tip decides whether an unfinished text is
 * reverted.
 */
#include "text/widgets/colour_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "text/widgets/colour_swatch.h"
#include "text/widgets/hsl_colour_picker.h"
#include "text/widgets/screen_colour_picker.h"

namespace pavona {

namespace {

// Names the control as the window knows it and puts it at its place in the panel.
template <class Widget>
Widget* Placed(Widget* control, const char* name, const QRect& bounds) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(bounds);
  return control;
}

}  // namespace

ColourPanel::ColourPanel(Prompts& prompts, const ColourPanelNames& names, bool editable,
                         QWidget* parent)
    : QFrame(parent), chain_(prompts) {
  setObjectName(QString::fromLatin1(names.panel));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  // The size is fixed at 233 by 215, and the child bounds below are absolute positions within it.
  resize(233, 215);

  picker_ = Placed(new HslColourPicker(this), names.picker, QRect(8, 8, 217, 124));
  caption_ = Placed(new QLabel(this), names.caption, QRect(8, 140, 90, 14));
  caption_->setText(QStringLiteral("Color Preview"));
  preview_ = Placed(new ColourSwatch(this), names.preview, QRect(8, 156, 72, 50));
  edit_ = Placed(new QLineEdit(this), names.edit, QRect(88, 156, 64, 22));
  // A read-only edit still shows the chain's text; it only stops the user from typing into it.
  edit_->setReadOnly(!editable);
  // This is set once here because the chain's first text exists before any connection is made.
  edit_->setText(chain_.text());
  pickTool_ = Placed(new ScreenColourButton(this), names.pickTool, QRect(158, 155, 67, 24));
  apply_ = Placed(new QPushButton(this), names.apply, QRect(158, 183, 67, 24));
  apply_->setText(QStringLiteral("Apply"));
  // Unlike the other controls, its object name is fixed and not taken from names.
  cancel_ = Placed(new QPushButton(this), "CancelColour", QRect(88, 183, 64, 24));
  cancel_->setText(QStringLiteral("Cancel"));
  connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);

  connect(picker_, &HslColourPicker::colourChosen, &chain_, &ColourChain::setPickerColour);
  connect(pickTool_, &ScreenColourButton::colourPicked, &chain_, &ColourChain::setPickerColour);
  // textEdited fires only for the user's typing, not for setText, so the chain's own text updates
  // do not come back into it.
  connect(edit_, &QLineEdit::textEdited, &chain_, &ColourChain::setText);
  // The bool that commitText returns is discarded by this connection.
  connect(edit_, &QLineEdit::returnPressed, &chain_, &ColourChain::commitText);
  // A text left unfinished gives way to the colour the preview shows.
  connect(edit_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished fires on Enter and on focus loss, and only a focus loss leaves the edit
    // without focus. The tool tip is non-empty only while MarkTextProblem reports a problem.
    if (!edit_->hasFocus() && !edit_->toolTip().isEmpty())
      chain_.revertText();
  });
  connect(&chain_, &ColourChain::textProblem, this, &ColourPanel::MarkTextProblem);
  connect(&chain_, &ColourChain::pickerColourChanged, picker_, &HslColourPicker::setColour);
  connect(&chain_, &ColourChain::previewColourChanged, preview_, &ColourSwatch::setColour);
  connect(&chain_, &ColourChain::textChanged, edit_, [this](const QString& text) {
    // The text is set only when it differs, which keeps the cursor and selection of the text being
    // typed.
    if (edit_->text() != text)
      edit_->setText(text);
  });
}

void ColourPanel::MarkTextProblem(const QString& problem) {
  edit_->setToolTip(problem);
  // An empty problem clears the style sheet, which removes the red border.
  edit_->setStyleSheet(
      problem.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 1px solid #d01818; }"));
}

void ColourPanel::keyPressEvent(QKeyEvent* event) {
  // Escape hides the panel, as Cancel does; every other key goes to QFrame.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QFrame::keyPressEvent(event);
}

}  // namespace pavona
