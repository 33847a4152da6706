// Writing the sample skin's tree as skin.xml, in the layout the editor keeps when it saves.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "document/xml_file.h"
#include "skin_model.h"

namespace pavona::sample {

// UTF-8 with a declaration, CRLF line endings and two-space indentation, as skins from Windows
// editors come.
XmlFileStyle SkinFileStyle();

// The document for root: a declaration node, then root with its value elements (as text
// elements) before its child elements.
void BuildSkinDocument(const Element& root, pugi::xml_document& document);

void WriteSkinXml(const Element& root, const std::string& fileName);

}  // namespace pavona::sample
