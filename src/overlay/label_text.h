// What of a label's text is measured and drawn. No screen is wide enough for more than a few
// hundred characters of a label, and measuring or drawing an element name of megabytes would
// take seconds: the text is cut for both, as messages cut long texts.
#pragma once

#include <QString>

namespace pavona {

inline constexpr int kMaxShownLabelCharacters = 1000;

// The first kMaxShownLabelCharacters of text.
inline QString ShownLabelText(const QString& text) {
  return text.left(kMaxShownLabelCharacters);
}

}  // namespace pavona
