#include "check/value_scan.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <cstring>
#include <map>
#include <set>

#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_text.h"

namespace pavona {

namespace {

// How the builders read a value of some name.
struct ValueReading {
  bool emptyReads;  // an empty text is passed over (or read as nothing)
  void (*read)(const std::string& text);
  const char* repair;
};

void ReadNumber(const std::string& text) {
  StrToIntStrict(text);
}

void ReadColour(const std::string& text) {
  TextToColour(text);
}

void ReadTruth(const std::string& text) {
  StrToBoolStrict(text);
}

// The values the builders read, by name; a name missing here is read as text.
const std::map<std::string, ValueReading>& ValueReadings() {
  // Repairs are never empty: an empty value deep enough in a page is walked as a container.
  static const ValueReading always{false, ReadNumber, "0"};
  static const ValueReading unlessEmpty{true, ReadNumber, "0"};
  static const std::map<std::string, ValueReading> readings = {
      {"X", always},
      {"Y", always},
      {"WIDTH", always},
      {"HEIGHT", always},
      {"ICONY", always},
      {"ICONWIDTH", always},
      {"ICONHEIGHT", always},
      {"TURNBYTURNMAPX", always},
      {"TURNBYTURNMAPY", always},
      {"TURNBYTURNMAPWIDTH", always},
      {"TURNBYTURNMAPHEIGHT", always},
      {"TURNBYTURNLISTVIEWX", always},
      {"TURNBYTURNLISTVIEWY", always},
      {"TURNBYTURNLISTVIEWWIDTH", always},
      {"TURNBYTURNLISTVIEWHEIGHT", always},
      {"ICONX", unlessEmpty},
      {"FONTSIZE", unlessEmpty},
      {"XOFFSET", unlessEmpty},
      {"YOFFSET", unlessEmpty},
      {"MIXERSPACE", unlessEmpty},
      {"FONTCOLOR", {false, ReadColour, "#FFFFFF"}},
      {"ENABLETEXT", {true, ReadTruth, "True"}},
  };
  return readings;
}

// The message of reading value as reading says; empty when it reads.
std::string ReadingFault(pugi::xml_node value, const ValueReading& reading) {
  if (!IsTextElement(value) && value.first_child())
    return std::string();  // not a plain value; the builders say so themselves
  const std::string text = value.text().get();
  if (text.empty() && reading.emptyReads)
    return std::string();
  try {
    reading.read(text);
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

std::vector<BadValue> FindBadValues(pugi::xml_node page) {
  std::vector<BadValue> bad;
  const auto check = [&bad](pugi::xml_node value) {
    const auto reading = ValueReadings().find(value.name());
    if (reading == ValueReadings().end())
      return;
    std::string message = ReadingFault(value, reading->second);
    if (!message.empty())
      bad.push_back({value, std::move(message), reading->second.repair});
  };
  if (const pugi::xml_node space = page.child("MIXERSPACE"))
    check(space);
  EachElementBelow(page, [&](pugi::xml_node element) {
    if (element.parent() != page)  // the page's own size is compared as text when shown
      check(element);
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
