// The checks of a page's elements that need no build: numbers that are no whole numbers, two
// elements of one name side by side, and font names this machine lacks.
#pragma once

#include <QString>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "check/source_lines.h"

namespace pavona {

// A value a page build would fail to read as a number.
struct BadNumber {
  pugi::xml_node value;
  std::string message;  // "'abc' is not a valid integer value"
};

// Every value below page (and MIXERSPACE of page itself) that the builders read as a number
// and that is none, in document order.
std::vector<BadNumber> FindBadNumbers(pugi::xml_node page);

// Every element below page that has an earlier sibling of the same name: the editor finds
// only the first of a name.
std::vector<pugi::xml_node> FindRepeatedNames(pugi::xml_node page);

// Every FONTNAME value below page that names a face, in document order.
std::vector<pugi::xml_node> FindFontNames(pugi::xml_node page);

// Which font faces this machine has; remembers each answer.
class FontFaces {
 public:
  // The face used in place of name; empty when the machine has name itself.
  QString StandIn(const QString& name);

 private:
  std::map<QString, QString> known_;
};

}  // namespace pavona
