// What the editing logic asks of the window besides its fields: the enabling groups, the
// keyboard focus, the pointer shape and the enabled state of the Enable Text box. The window
// fills these in; without a window they do nothing.
#pragma once

#include <QColor>
#include <functional>

#include "session/field_model.h"

namespace pavona {

enum class PointerShape { Normal, Resize, Move };

struct WindowActions {
  std::function<void()> enableTextControls = [] {};
  std::function<void()> disableTextControls = [] {};
  std::function<void()> enablePageTabs = [] {};
  std::function<void()> disablePageTabs = [] {};
  std::function<void()> enableObjectBox = [] {};
  std::function<void()> disableObjectBox = [] {};
  std::function<void()> focusPageTabs = [] {};
  std::function<void(bool)> setEnableTextBoxEnabled = [](bool) {};
  // After a field's handler has applied it, the caret goes to the end of its text.
  std::function<void(const TextField&)> putCaretAtEnd = [](const TextField&) {};
  // Application-wide while a drag resizes or moves.
  std::function<void(PointerShape)> setPointer = [](PointerShape) {};
  // The colour a label without a colour of its own is drawn in: the page area's text colour.
  std::function<QColor()> canvasTextColour = [] { return QColor(Qt::black); };
};

}  // namespace pavona
