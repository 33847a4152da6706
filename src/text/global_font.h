// The global font changes: one font value written into every text of the skin, or of the
// page shown, before the page is shown again.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "session/editor_state.h"

namespace pavona {

// The value elements a global change writes.
inline const std::string kFontNameValue = "FONTNAME";
inline const std::string kFontSizeValue = "FONTSIZE";
inline const std::string kFontStyleValue = "FONTSTYLE";
inline const std::string kFontColourValue = "FONTCOLOR";

// Where a global change applies: the whole skin (the document element), or with
// currentScreenOnly the element of the page the page image carries, created when missing.
pugi::xml_node GlobalFontScope(const EditorState& state, bool currentScreenOnly);

// A size text for a global change: empty, or a decimal integer. Throws SkinError with the
// integer conversion message otherwise.
void CheckGlobalFontSize(const std::string& text);

// Writes value into every value element called name within the scope; the number written.
std::size_t WriteGlobalFontValue(const EditorState& state, bool currentScreenOnly,
                                 const std::string& name, const std::string& value);

}  // namespace pavona
