#include "overlay/markup_words.h"

#include <cstdint>
#include <string_view>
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

// The words as a tree of capital letters. A plain word is found inside any run of capitals;
// a bracketed one (stored without its brackets) only as a whole run between "<" and ">".
class Vocabulary {
 public:
  Vocabulary() : nodes_(1) {}

  void Add(const std::string& word) {
    if (numbers_ == MarkupWords::kCapacity || Number(word))
      return;
    const bool bracketed = word.size() > 2 && word.front() == '<' && word.back() == '>';
    const std::string_view run =
        bracketed ? std::string_view(word).substr(1, word.size() - 2) : std::string_view(word);
    if (run.empty())
      return;
    for (const char c : run)
      if (!IsCapital(c))
        return;  // left to a search of the markup itself
    Node& node = nodes_[Grow(run)];
    (bracketed ? node.bracketed : node.plain) = static_cast<int>(numbers_);
    (bracketed ? node.bracketedWord : node.plainWords).set(numbers_);
    ++numbers_;
  }

  std::optional<std::size_t> Number(std::string_view word) const {
    const bool bracketed = word.size() > 2 && word.front() == '<' && word.back() == '>';
    if (bracketed)
      word = word.substr(1, word.size() - 2);
    for (const char c : word)
      if (!IsCapital(c))
        return std::nullopt;
    const std::size_t node = Find(word);
    const int number = node ? (bracketed ? nodes_[node].bracketed : nodes_[node].plain) : -1;
    if (word.empty() || number < 0)
      return std::nullopt;
    return static_cast<std::size_t>(number);
  }

  // The words a run of capitals holds; a bracketed run also holds the bracketed word it is.
  MarkupWords::Set RunWords(std::string_view run, bool bracketed) const {
    MarkupWords::Set words;
    for (std::size_t start = 0; start < run.size(); ++start) {
      std::size_t node = 0;
      for (std::size_t at = start; at < run.size(); ++at) {
        node = nodes_[node].next[run[at] - 'A'];
        if (!node)
          break;
        words |= nodes_[node].plainWords;
        if (bracketed && start == 0 && at + 1 == run.size())
          words |= nodes_[node].bracketedWord;
      }
    }
    return words;
  }

 private:
  struct Node {
    std::uint16_t next[26] = {};
    int plain = -1;
    int bracketed = -1;
    MarkupWords::Set plainWords;     // the plain word ending here
    MarkupWords::Set bracketedWord;  // the bracketed word ending here
  };

  // The node the run leads to, made when missing.
  std::size_t Grow(std::string_view run) {
    std::size_t node = 0;
    for (const char c : run) {
      if (!nodes_[node].next[c - 'A']) {
        nodes_[node].next[c - 'A'] = static_cast<std::uint16_t>(nodes_.size());
        nodes_.emplace_back();
      }
      node = nodes_[node].next[c - 'A'];
    }
    return node;
  }

  // The node the run leads to, or 0 when it leads nowhere.
  std::size_t Find(std::string_view run) const {
    std::size_t node = 0;
    for (const char c : run)
      if (!(node = nodes_[node].next[c - 'A']))
        return 0;
    return node;
  }

  std::vector<Node> nodes_;
  std::size_t numbers_ = 0;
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
      out.append("<![CDATA[").append(child.value()).append("]]>");
      break;
    case pugi::node_comment:
      out.append("<!--").append(child.value()).append("-->");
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
      out.append("<!DOCTYPE ").append(child.value()).append(">");
      break;
    default:
      break;
  }
}

// Adds the words of the runs of capitals in text. A run is bracketed when "<" comes before it
// and ">" after it: at the start of text when openBefore, at its end when closeAfter, and
// inside it when its brackets are markup (markup), not a text's own (escaped when written).
void AddRuns(std::string_view text, bool openBefore, bool closeAfter, bool markup,
             MarkupWords::Set& words) {
  const Vocabulary& vocabulary = Words();
  for (std::size_t start = 0; start < text.size();) {
    if (!IsCapital(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && IsCapital(text[end]))
      ++end;
    const bool open = start == 0 ? openBefore : markup && text[start - 1] == '<';
    const bool close = end == text.size() ? closeAfter : markup && text[end] == '>';
    words |= vocabulary.RunWords(text.substr(start, end - start), open && close);
    start = end;
  }
}

}  // namespace

std::optional<std::size_t> MarkupWords::Number(const char* word) {
  return Words().Number(word);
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
  // element's answer is its own words and its child elements' answers; it is kept when it
  // has child elements (the many value elements are quick to read again).
  struct Pending {
    pugi::xml_node element;
    pugi::xml_node next;  // the next child to look at
    Set words;
    bool parent = false;  // has child elements
  };
  std::vector<Pending> stack;
  stack.push_back({element, element.first_child(), OwnWords(element)});
  for (;;) {
    pugi::xml_node child = stack.back().next;
    while (child && child.type() != pugi::node_element)
      child = child.next_sibling();
    if (child) {
      stack.back().next = child.next_sibling();
      stack.back().parent = true;
      if (const auto found = known_.find(child.internal_object()); found != known_.end())
        stack.back().words |= found->second;
      else
        stack.push_back({child, child.first_child(), OwnWords(child)});
      continue;
    }
    const Pending done = stack.back();
    stack.pop_back();
    if (done.parent)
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
      // A text is set only in an element without child elements, which is not kept.
      changed = change.element.parent();
      break;
    case DocumentChange::Kind::ElementCreated:
      // The parent may have had no child elements until now, so it may not be kept while
      // its parent is.
      known_.erase(change.element.parent().internal_object());
      changed = change.element.parent().parent();
      break;
    default:
      // The nodes taken out may be reused for new ones.
      known_.clear();
      return;
  }
  // An element with child elements is kept only while those below it that have child
  // elements are, so the first one not kept ends the walk: all above it are not kept either.
  for (; changed; changed = changed.parent())
    if (known_.erase(changed.internal_object()) == 0)
      break;
}

MarkupWords::Set MarkupWords::OwnWords(pugi::xml_node element) {
  const char* name = NameOrAnonymous(element.name());
  const pugi::xml_node first = element.first_child();
  Set words;
  // Most elements are values: no attributes, at most one text. Their name stands between
  // "<" and ">" (or "/>" when empty) and their text holds no tags.
  if (!element.first_attribute() && !*element.value() &&
      (!first || (first.type() == pugi::node_pcdata && !first.next_sibling()))) {
    AddRuns(name, true, bool(first), false, words);
    if (first)
      AddRuns(first.value(), false, false, false, words);
    return words;
  }

  std::string& own = own_;
  own.clear();
  own += '<';
  own += name;
  AppendAttributes(own, element);
  // The end tag repeats the name, which holds no other words there.
  if (!first && !*element.value()) {
    own += "/>";
  } else {
    own += '>';
    AppendEscaped(own, element.value());
    for (pugi::xml_node child = first; child; child = child.next_sibling())
      AppendChild(own, child);
    own += "</>";
  }
  AddRuns(own, false, false, true, words);
  return words;
}

}  // namespace pavona
