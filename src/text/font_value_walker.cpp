#include "text/font_value_walker.h"

#include <cstring>
#include <optional>

#include "document/document_edit.h"
#include "document/value_text.h"

namespace pavona {

bool IsFontValueElement(pugi::xml_node node) {
  const pugi::xml_node first = node.first_child();
  return node.type() == pugi::node_element && first && !first.next_sibling() &&
         first.type() == pugi::node_pcdata;
}

std::string WrittenFontValue(const std::string& name, const std::string& value) {
  if (name == "FONTNAME" || name == "FONTSIZE" || name == "FONTSTYLE")
    return TextAfterComma(value);
  if (name == "FONTCOLOR" || name == "SECONDCOLOR" || name == "ENABLETEXT")
    return ColourAfterComma(value);
  return std::to_string(IntegerAfterComma(value));
}

std::size_t FontValueWalker(pugi::xml_node root, const std::string& value,
                            const std::string& name) {
  if (!root)
    return 0;
  // Worked out at the first match, so a walk that finds nothing never fails.
  std::optional<std::string> written;
  std::size_t count = 0;
  // Depth-first in document order without recursion: skins nest deeply enough to matter.
  // Below a value element lies only its text, which matches no name, so walking into it
  // equals not entering it.
  const char* wanted = name.c_str();
  pugi::xml_node node = root;
  for (;;) {
    if (std::strcmp(node.name(), wanted) == 0 && IsFontValueElement(node)) {
      if (!written)
        written = WrittenFontValue(name, value);
      // The text node stays, even when emptied: the element remains a value element for the
      // next change, as the next keystroke in a size field needs. A text is set through the
      // document, so the change is reported and can be undone.
      SetElementText(node, *written, EmptyText::Kept);
      ++count;
    }
    if (const pugi::xml_node child = node.first_child()) {
      node = child;
      continue;
    }
    while (node != root && !node.next_sibling())
      node = node.parent();
    if (node == root)
      return count;
    node = node.next_sibling();
  }
}

}  // namespace pavona
