// What of a label's text is measured and drawn. No screen is wide enough for more than a few
// hundred characters of a label; measuring or drawing an element name of megabytes would take
// seconds, as a message would show pages of it, so the text is cut as messages cut theirs.
#pragma once

#include <QString>

namespace pavona {

inline constexpr int kMaxShownLabelCharacters = 1000;

// The first kMaxShownLabelCharacters of text.
inline QString ShownLabelText(const QString& text) {
  return text.left(kMaxShownLabelCharacters);
}

}  // namespace pavona
