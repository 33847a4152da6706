#include "text/widgets/colour_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "text/widgets/colour_swatch.h"
#include "text/widgets/hsl_colour_picker.h"
#include "text/widgets/screen_colour_picker.h"

namespace pavona {

namespace {

template <class Widget>
Widget* Make(QWidget* parent, const char* name, const QRect& bounds) {
  auto* widget = new Widget(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(bounds);
  return widget;
}

}  // namespace

ColourPanel::ColourPanel(Prompts& prompts, const ColourPanelNames& names, bool editable,
                         QWidget* parent)
    : QFrame(parent), chain_(prompts) {
  setObjectName(QString::fromLatin1(names.panel));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  resize(233, 215);

  picker_ = Make<HslColourPicker>(this, names.picker, QRect(8, 8, 217, 124));
  caption_ = Make<QLabel>(this, names.caption, QRect(8, 140, 90, 14));
  caption_->setText(QStringLiteral("Color Preview"));
  preview_ = Make<ColourSwatch>(this, names.preview, QRect(8, 156, 72, 50));
  edit_ = Make<QLineEdit>(this, names.edit, QRect(88, 156, 64, 22));
  edit_->setReadOnly(!editable);
  edit_->setText(chain_.text());
  pickTool_ = Make<ScreenColourButton>(this, names.pickTool, QRect(158, 155, 67, 24));
  apply_ = Make<QPushButton>(this, names.apply, QRect(158, 183, 67, 24));
  apply_->setText(QStringLiteral("Apply"));

  connect(picker_, &HslColourPicker::colourChosen, &chain_, &ColourChain::setPickerColour);
  connect(pickTool_, &ScreenColourButton::colourPicked, &chain_, &ColourChain::setPickerColour);
  connect(edit_, &QLineEdit::textEdited, &chain_, &ColourChain::setText);
  connect(&chain_, &ColourChain::pickerColourChanged, picker_, &HslColourPicker::setColour);
  connect(&chain_, &ColourChain::previewColourChanged, preview_, &ColourSwatch::setColour);
  connect(&chain_, &ColourChain::textChanged, edit_, [this](const QString& text) {
    if (edit_->text() != text)
      edit_->setText(text);
  });
}

}  // namespace pavona
