/*
 * Compares a page element's WIDTH and HEIGHT texts with the picture's pixel size and rewrites each
 * one that differs once askYesNo agrees, width first.
 */
#include "document/page_size_check.h"

#include "document/value_text.h"

namespace pavona {

void CheckPageImageSize(const SkinDocument& document, const std::string& pageRecord, int width,
                        int height, const std::function<bool(const std::string&)>& askYesNo) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  // Missing elements on the path are created, and ReadValue creates a missing WIDTH or HEIGHT,
  // whose empty text then differs.
  const pugi::xml_node page = ResolveElementPath(document, RecordPath(pageRecord));
  // Texts are compared, so "0800" or " 800" count as out of sync.
  if (ReadValue(page, "WIDTH") != w &&
      askYesNo("Image Width is out of sync with XML Would you like me to Fix the XML?"))
    WriteValue(page, "WIDTH", w);
  if (ReadValue(page, "HEIGHT") != h &&
      askYesNo("Image Height is out of sync with XML Would you like me to Fix the XML?"))
    WriteValue(page, "HEIGHT", h);
}

}  // namespace pavona
