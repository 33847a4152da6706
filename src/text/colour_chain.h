// What one colour panel holds, without its widgets: the picker's selected colour, the preview
// swatch's colour and the colour text, linked in a chain. Setting the picker moves the
// preview; a preview that really changes rewrites the text; a text that changes and is not
// empty sets the picker again, whose colour then reaches the preview unchanged, and the chain
// ends there. The widgets show these values and feed the user's input into them.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include "session/prompts.h"

namespace pavona {

class ColourChain : public QObject {
  Q_OBJECT

 public:
  // Starts at black in all three places. A bad colour text committed is told through prompts.
  explicit ColourChain(Prompts& prompts, QObject* parent = nullptr);

  QColor pickerColour() const { return picker_; }
  QColor previewColour() const { return preview_; }
  QString text() const { return text_; }

  // The picker's colour becomes colour (as plain red, green and blue); always reported.
  void setPickerColour(const QColor& colour);
  // The text becomes text; when it differs and is not empty, the picker takes the colour it
  // names, or the picker keeps its colour and textProblem says why ("Invalid Color string"):
  // a text being typed is not answered with a message.
  void setText(const QString& text);
  // The user is done with the text (Enter): a text that names no colour is told through
  // prompts. Whether the text names a colour.
  bool commitText();
  // The text of the preview's colour again, for a text left unfinished.
  void revertText();

 signals:
  void pickerColourChanged(const QColor& colour);
  void previewColourChanged(const QColor& colour);
  void textChanged(const QString& text);
  // Why the text names no colour, or empty when it does (or is empty).
  void textProblem(const QString& problem);

 private:
  void setPreviewColour(const QColor& colour);
  QString TextProblem() const;

  Prompts& prompts_;
  QColor picker_{Qt::black};
  QColor preview_{Qt::black};
  QString text_;
};

}  // namespace pavona
