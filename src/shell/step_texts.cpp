/*
 * Builds the undo step's name for the corrections made while showing the current page.
 */
#include "shell/step_texts.h"

#include "shell/page_keys.h"

namespace pavona {

QString PageCorrectionsStep(const EditorState& state) {
  const PageList& pages = PagesOfKey(state, state.pageKey);
  const int n = PageKeyNumber(state.pageKey);
  // When the key's number is negative or beyond the captions, the page key itself names the step.
  const bool listed = n >= 0 && static_cast<std::size_t>(n) < pages.captions.size();
  return QStringLiteral("Corrections of ") +
         (listed ? QString::fromStdString(pages.captions[n]) : state.pageKey);
}

}  // namespace pavona
