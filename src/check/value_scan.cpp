#include "check/value_scan.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <cstring>
#include <set>

#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_text.h"

namespace pavona {

namespace {

// Read whenever present: an empty text fails as well.
const std::set<std::string>& StrictNumbers() {
  static const std::set<std::string> names = {
      "X",
      "Y",
      "WIDTH",
      "HEIGHT",
      "ICONY",
      "ICONWIDTH",
      "ICONHEIGHT",
      "TURNBYTURNMAPX",
      "TURNBYTURNMAPY",
      "TURNBYTURNMAPWIDTH",
      "TURNBYTURNMAPHEIGHT",
      "TURNBYTURNLISTVIEWX",
      "TURNBYTURNLISTVIEWY",
      "TURNBYTURNLISTVIEWWIDTH",
      "TURNBYTURNLISTVIEWHEIGHT",
  };
  return names;
}

// Read only when not empty.
const std::set<std::string>& FilledNumbers() {
  static const std::set<std::string> names = {"ICONX", "FONTSIZE", "XOFFSET", "YOFFSET",
                                              "MIXERSPACE"};
  return names;
}

// The message of a value's strict reading; empty when it reads.
std::string NumberFault(pugi::xml_node value, bool emptyAllowed) {
  if (!IsTextElement(value) && value.first_child())
    return std::string();  // not a plain value; the builders say so themselves
  const std::string text = value.text().get();
  if (text.empty() && emptyAllowed)
    return std::string();
  try {
    StrToIntStrict(text);
  } catch (const SkinError& error) {
    return error.what();
  }
  return std::string();
}

template <typename Visit>
void EachElementBelow(pugi::xml_node page, Visit&& visit) {
  // Iterative, depth first in document order: pages may nest deeply.
  std::vector<pugi::xml_node> pending;
  for (pugi::xml_node child = page.last_child(); child; child = child.previous_sibling())
    pending.push_back(child);
  while (!pending.empty()) {
    const pugi::xml_node node = pending.back();
    pending.pop_back();
    if (node.type() != pugi::node_element)
      continue;
    visit(node);
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
      pending.push_back(child);
  }
}

}  // namespace

std::vector<BadNumber> FindBadNumbers(pugi::xml_node page) {
  std::vector<BadNumber> bad;
  const auto check = [&bad](pugi::xml_node value, bool emptyAllowed) {
    std::string message = NumberFault(value, emptyAllowed);
    if (!message.empty())
      bad.push_back({value, std::move(message)});
  };
  if (const pugi::xml_node space = page.child("MIXERSPACE"))
    check(space, true);
  EachElementBelow(page, [&](pugi::xml_node element) {
    if (element.parent() == page)
      return;  // the page's own size is compared as text, when it is shown
    const std::string name = element.name();
    if (StrictNumbers().count(name))
      check(element, false);
    else if (FilledNumbers().count(name))
      check(element, true);
  });
  return bad;
}

std::vector<pugi::xml_node> FindRepeatedNames(pugi::xml_node page) {
  std::vector<pugi::xml_node> repeated;
  const auto siblings = [&repeated](pugi::xml_node parent) {
    std::set<std::string> seen;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element && !seen.insert(child.name()).second)
        repeated.push_back(child);
  };
  siblings(page);
  EachElementBelow(page, siblings);
  return repeated;
}

std::vector<pugi::xml_node> FindFontNames(pugi::xml_node page) {
  std::vector<pugi::xml_node> names;
  EachElementBelow(page, [&names](pugi::xml_node element) {
    if (std::strcmp(element.name(), "FONTNAME") == 0 && IsTextElement(element) &&
        !std::string(element.text().get()).empty())
      names.push_back(element);
  });
  return names;
}

QString FontFaces::StandIn(const QString& name) {
  const auto found = known_.find(name);
  if (found != known_.end())
    return found->second;
  QString standIn;
  if (!QFontDatabase::hasFamily(name))
    standIn = QFontInfo(QFont(name)).family();
  known_.emplace(name, standIn);
  return standIn;
}

}  // namespace pavona
