// The checks of a page's elements that need no build: values that do not read as what the
// builders read them as (whole numbers, colours, truth values), two elements of one name side
// by side, and font names this machine lacks.
#pragma once

#include <QString>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "check/source_lines.h"

namespace pavona {

// A value a page build would fail to read.
struct BadValue {
  pugi::xml_node value;
  std::string message;  // "'abc' is not a valid integer value"
  // A text that reads, for a copy of the document on which the build is to go on.
  std::string repair;
};

// Every value below page (and MIXERSPACE of page itself) that the builders read as a number,
// a colour or a truth value and that is none, in document order.
std::vector<BadValue> FindBadValues(pugi::xml_node page);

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
