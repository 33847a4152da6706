#include "document/change_journal.h"

#include <utility>

namespace pavona {

ChangeJournal::~ChangeJournal() {
  if (watched_)
    WatchDocument(*watched_, nullptr);
}

void ChangeJournal::Watch(const pugi::xml_document& document) {
  if (watched_)
    WatchDocument(*watched_, nullptr);
  watched_ = &document;
  WatchDocument(document, this);
}

void ChangeJournal::Open() {
  ++depth_;
}

std::optional<ChangeSet> ChangeJournal::Close() {
  if (depth_ == 0 || --depth_ > 0)
    return std::nullopt;
  ChangeSet done = std::move(open_);
  open_ = ChangeSet();
  done.Compact();
  return done;
}

void ChangeJournal::RecordApart(const std::function<void()>& run, ChangeSet& made) {
  ChangeSet outer = std::exchange(open_, ChangeSet());
  const int outerDepth = std::exchange(depth_, 1);
  const auto restore = [&] {
    depth_ = outerDepth;
    made = std::exchange(open_, std::move(outer));
  };
  try {
    run();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

template <typename Add>
void ChangeJournal::Record(Add add) {
  if (depth_ > 0) {
    add(open_);
    return;
  }
  ChangeSet loose;
  add(loose);
  if (onLooseChange)
    onLooseChange(std::move(loose));
}

void ChangeJournal::Inserted(pugi::xml_node node) {
  Record([&](ChangeSet& set) { set.AddInserted(node); });
}

void ChangeJournal::Removing(pugi::xml_node node) {
  Record([&](ChangeSet& set) { set.AddRemoving(node); });
}

void ChangeJournal::TextReplaced(pugi::xml_node element, const TextContent& before) {
  Record([&](ChangeSet& set) { set.AddTextReplaced(element, before); });
}

}  // namespace pavona
