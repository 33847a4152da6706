/*
 * Chooses the scope of a global font change and walks it with FontValueWalker. With
 * currentScreenOnly, the page element is resolved from the page record, which may create it.
 */
#include "text/global_font.h"

#include "document/skin_document.h"
#include "document/value_text.h"
#include "text/font_value_walker.h"

namespace pavona {

pugi::xml_node GlobalFontScope(const EditorState& state, bool currentScreenOnly) {
  if (!currentScreenOnly)
    return state.document.WorkingRoot();
  return ResolveElementPath(state.document, RecordPath(state.pageRecord));
}

void CheckGlobalFontSize(const std::string& text) {
  // Only a check: StrToIntStrict throws on a text that is no integer, and its value is discarded.
  if (!text.empty())
    StrToIntStrict(text);
}

std::size_t WriteGlobalFontValue(const EditorState& state, bool currentScreenOnly,
                                 const std::string& name, const std::string& value) {
  return FontValueWalker(GlobalFontScope(state, currentScreenOnly), value, name);
}

}  // namespace pavona
