// One element of the working document read the way the page builders read it: a value counts
// as present when its name occurs anywhere in the element's markup (case-sensitive), so "X"
// is also found inside "XOFFSET" or in a descendant. Reading a value that the element lacks
// creates it empty, and an empty text where a number is needed fails the strict conversion.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "overlay/markup_words.h"

namespace pavona {

class ElementValues {
 public:
  // What the markup holds is taken once, before any read adds value elements: from words
  // (shared by the entries of a page build), or from the element alone.
  explicit ElementValues(pugi::xml_node element);
  ElementValues(pugi::xml_node element, MarkupWords& words);

  pugi::xml_node element() const { return element_; }
  // A name the builders do not ask for is looked for in the element's markup as it is now.
  bool Has(const char* name) const;

  // The value's text (created empty when missing).
  std::string Text(const char* name) const;
  // The value's text as a strict decimal integer.
  int Integer(const char* name) const;
  // Text(name) when Has(name), else empty.
  std::string TextIfPresent(const char* name) const;
  // Integer(name) when Has(name), else fallback.
  int IntegerIfPresent(const char* name, int fallback) const;
  // Integer(name) when Has(name) and its text is not empty, else 0: the label offsets.
  int OffsetValue(const char* name) const;

 private:
  pugi::xml_node element_;
  MarkupWords::Set words_;
};

}  // namespace pavona
