// The value of one edit field or check box as the editor's logic sees it, with the window's
// change notification: giving a field a value it does not hold runs its change handler, just as
// the user's typing or clicking does; giving it the value it already holds runs nothing. The
// handlers re-enter each other through this rule, and every nested run ends because it sets
// values that are already there.
//
// The widget is a view: it passes what the user does to Set, and shows what onShow reports.
#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace pavona {

template <class Value>
class FieldModel {
 public:
  const Value& value() const { return value_; }

  // Takes the value from code or from the widget. Only a real change is reported: the widget
  // is shown the new value first, then the change handler runs.
  void Set(const Value& value) {
    if (value == value_ && !mixed_)
      return;
    mixed_ = false;
    value_ = value;
    if (onShow)
      onShow(value_);
    if (onChange)
      onChange();
  }

  // Shows a value without running the change handler: showing the selected object's values
  // is not an edit.
  void Show(const Value& value) {
    if (value == value_ && !mixed_)
      return;
    mixed_ = false;
    value_ = value;
    if (onShow)
      onShow(value_);
  }

  // Shows that the selected objects differ in this value: the field holds the empty value
  // and the widget shows onShowMixed (or the empty value). The next Set or Show of any value
  // ends it, and a Set of it then runs the change handler.
  void ShowMixed() {
    mixed_ = true;
    value_ = Value{};
    if (onShowMixed)
      onShowMixed();
    else if (onShow)
      onShow(value_);
  }
  bool mixed() const { return mixed_; }

  // The handler a change runs (the field's change event, the box's click event).
  std::function<void()> onChange;
  // The bound widget follows the value; set by the window.
  std::function<void(const Value&)> onShow;
  // The widget shows that the selected objects differ; set by the window where it can.
  std::function<void()> onShowMixed;

 private:
  Value value_{};
  bool mixed_ = false;
};

// A single-line edit box.
using TextField = FieldModel<QString>;
// A check box: the click handler runs only on a real change of state.
using CheckField = FieldModel<bool>;

}  // namespace pavona
