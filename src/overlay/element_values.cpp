/*
 * Reads the values of one markup element. Presence of names the builders know is answered from a
 * word set taken at construction, and of other names by searching the element's markup text. Reads
 * go through ReadValue and StrToIntStrict.
 */
#include "overlay/element_values.h"

#include "document/skin_document.h"
#include "document/value_text.h"

namespace pavona {

ElementValues::ElementValues(pugi::xml_node element) : element_(element) {
  MarkupWords words;
  words_ = words.Of(element);
}

ElementValues::ElementValues(pugi::xml_node element, MarkupWords& words)
    : element_(element), words_(words.Of(element)) {}

bool ElementValues::Has(const char* name) const {
  // Number gives a name's bit in the set; names without one are searched in the markup as it is
  // now, so they also see values created by earlier reads.
  if (const auto number = MarkupWords::Number(name))
    return words_.test(*number);
  return ElementMarkup(element_).find(name) != std::string::npos;
}

std::string ElementValues::Text(const char* name) const {
  return ReadValue(element_, name);
}

int ElementValues::Integer(const char* name) const {
  return StrToIntStrict(Text(name));
}

std::string ElementValues::TextIfPresent(const char* name) const {
  return Has(name) ? Text(name) : std::string();
}

int ElementValues::IntegerIfPresent(const char* name, int fallback) const {
  return Has(name) ? Integer(name) : fallback;
}

int ElementValues::OffsetValue(const char* name) const {
  const std::string text = TextIfPresent(name);
  // A present but empty value reads as 0 here, where Integer would fail its strict conversion.
  return text.empty() ? 0 : StrToIntStrict(text);
}

}  // namespace pavona
