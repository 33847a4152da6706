#include "overlay/markup_words.h"

#include <vector>

#include "document/skin_document.h"
#include "overlay/page_variant_rules.h"

namespace pavona {

namespace {

// The value names the builders ask for besides the page variant words.
const char* const kValueNames[] = {
    "X",
    "Y",
    "WIDTH",
    "HEIGHT",
    "FONTSIZE",
    "FONTNAME",
    "FONTSTYLE",
    "FONTCOLOR",
    "XOFFSET",
    "YOFFSET",
    "ALIGN",
    "ENABLETEXT",
    "ICONX",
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

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

bool IsRun(const std::string& text) {
  if (text.empty())
    return false;
  for (const char c : text)
    if (!IsCapital(c))
      return false;
  return true;
}

// The words by number: plain ones are found inside any run of capitals, bracketed ones (kept
// without their brackets) only as a whole run between "<" and ">".
struct Vocabulary {
  std::unordered_map<std::string, std::size_t> numbers;
  std::vector<std::pair<std::string, std::size_t>> plain;
  std::unordered_map<std::string, std::size_t> bracketed;

  void Add(const std::string& word) {
    if (numbers.count(word) || numbers.size() == MarkupWords::kCapacity)
      return;
    const std::size_t number = numbers.size();
    if (IsRun(word)) {
      plain.emplace_back(word, number);
    } else if (word.size() > 2 && word.front() == '<' && word.back() == '>' &&
               IsRun(word.substr(1, word.size() - 2))) {
      bracketed.emplace(word.substr(1, word.size() - 2), number);
    } else {
      return;  // left to a search of the markup itself
    }
    numbers.emplace(word, number);
  }
};

const Vocabulary& Words() {
  static const Vocabulary vocabulary = [] {
    Vocabulary words;
    for (const char* name : kValueNames)
      words.Add(name);
    for (const char* word : PageVariantWords())
      words.Add(word);
    return words;
  }();
  return vocabulary;
}

// A text as the markup holds it, escaped: "<" and ">" never stand there as they are.
void AppendEscaped(std::string& out, const char* text) {
  for (; *text; ++text)
    out += (*text == '<' || *text == '>') ? '&' : *text;
}

const char* NameOrAnonymous(const char* name) {
  return *name ? name : ":anonymous";
}

void AppendAttributes(std::string& out, pugi::xml_node node) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    out += ' ';
    out += NameOrAnonymous(attribute.name());
    out += "=\"";
    AppendEscaped(out, attribute.value());
    out += '"';
  }
}

// A node below the element as the markup writes it; a child element stands as "<>", which
// keeps what is around it apart as its own tags would.
void AppendChild(std::string& out, pugi::xml_node child) {
  switch (child.type()) {
    case pugi::node_element:
      out += "<>";
      break;
    case pugi::node_pcdata:
      AppendEscaped(out, child.value());
      break;
    case pugi::node_cdata:
      out += "<![CDATA[";
      out += child.value();
      out += "]]>";
      break;
    case pugi::node_comment:
      out += "<!--";
      out += child.value();
      out += "-->";
      break;
    case pugi::node_pi:
    case pugi::node_declaration:
      out += "<?";
      out += NameOrAnonymous(child.name());
      AppendAttributes(out, child);
      if (*child.value()) {
        out += ' ';
        out += child.value();
      }
      out += "?>";
      break;
    case pugi::node_doctype:
      out += "<!DOCTYPE ";
      out += child.value();
      out += '>';
      break;
    default:
      break;
  }
}

}  // namespace

std::optional<std::size_t> MarkupWords::Number(const char* word) {
  const auto& numbers = Words().numbers;
  const auto found = numbers.find(word);
  if (found == numbers.end())
    return std::nullopt;
  return found->second;
}

MarkupWords::MarkupWords(SkinDocument* watched) : watched_(watched) {
  if (!watched_)
    return;
  passedOn_ = watched_->CurrentChangeObserver();
  watched_->SetChangeObserver([this](const DocumentChange& change) {
    Forget(change);
    if (passedOn_)
      passedOn_(change);
  });
}

MarkupWords::~MarkupWords() {
  if (watched_)
    watched_->SetChangeObserver(std::move(passedOn_));
}

MarkupWords::Set MarkupWords::Of(pugi::xml_node element) {
  if (const auto found = known_.find(element.internal_object()); found != known_.end())
    return found->second;
  // After the children, without recursion: the file decides how deep elements nest. An
  // element's answer is its own words and its child elements' answers.
  struct Pending {
    pugi::xml_node element;
    pugi::xml_node next;  // the next child to look at
    Set words;
  };
  std::vector<Pending> stack;
  stack.push_back({element, element.first_child(), OwnWords(element)});
  for (;;) {
    pugi::xml_node child = stack.back().next;
    while (child && child.type() != pugi::node_element)
      child = child.next_sibling();
    if (child) {
      stack.back().next = child.next_sibling();
      if (const auto found = known_.find(child.internal_object()); found != known_.end())
        stack.back().words |= found->second;
      else
        stack.push_back({child, child.first_child(), OwnWords(child)});
      continue;
    }
    const Pending done = stack.back();
    stack.pop_back();
    known_[done.element.internal_object()] = done.words;
    if (stack.empty())
      return done.words;
    stack.back().words |= done.words;
  }
}

void MarkupWords::Forget(const DocumentChange& change) {
  pugi::xml_node changed;
  switch (change.kind) {
    case DocumentChange::Kind::TextSet:
      changed = change.element;
      break;
    case DocumentChange::Kind::ElementCreated:
      known_.erase(change.element.internal_object());
      changed = change.element.parent();
      break;
    default:
      // The nodes taken out may be reused for new ones.
      known_.clear();
      return;
  }
  // An element is known only while all below it is, so the first unknown ancestor ends the
  // walk: everything above it is unknown already.
  for (; changed; changed = changed.parent())
    if (known_.erase(changed.internal_object()) == 0)
      break;
}

MarkupWords::Set MarkupWords::OwnWords(pugi::xml_node element) {
  std::string& own = own_;
  own.clear();
  const char* name = NameOrAnonymous(element.name());
  own += '<';
  own += name;
  AppendAttributes(own, element);
  if (!element.first_child() && !*element.value()) {
    own += "/>";
  } else {
    own += '>';
    AppendEscaped(own, element.value());
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
      AppendChild(own, child);
    own += "</";
    own += name;
    own += '>';
  }

  Set words;
  for (std::size_t start = 0; start < own.size();) {
    if (!IsCapital(own[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < own.size() && IsCapital(own[end]))
      ++end;
    const bool bracketed = start > 0 && own[start - 1] == '<' && end < own.size() && own[end] == '>';
    words |= RunWords(own.substr(start, end - start), bracketed);
    start = end;
  }
  return words;
}

MarkupWords::Set MarkupWords::RunWords(const std::string& run, bool bracketed) {
  auto& runs = bracketed ? bracketedRuns_ : runs_;
  const auto [entry, added] = runs.try_emplace(run);
  if (added) {
    const Vocabulary& vocabulary = Words();
    for (const auto& [word, number] : vocabulary.plain)
      if (run.find(word) != std::string::npos)
        entry->second.set(number);
    if (bracketed)
      if (const auto found = vocabulary.bracketed.find(run); found != vocabulary.bracketed.end())
        entry->second.set(found->second);
  }
  return entry->second;
}

}  // namespace pavona
