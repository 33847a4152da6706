/*
 * Routes each change the watched document reports into a change set: inside an open action the
 * changes gather in open_, outside one each change becomes a one-entry set handed to
 * onLooseChange, and during Undo or Redo nothing is recorded at all. Open and Close nest by
 * counting depth_, so only the outermost Close returns the gathered set, compacted. RecordApart
 * swaps out the open set and depth for one call and puts them back even when that call throws.
 */
#include "document/change_journal.h"

#include <utility>

namespace pavona {

ChangeJournal::~ChangeJournal() {
  if (watched_)
    watched_->SetChangeObserver(nullptr);
}

void ChangeJournal::Watch(SkinDocument& document) {
  if (watched_)
    watched_->SetChangeObserver(nullptr);
  watched_ = &document;
  // Cached positions may name nodes of the document watched before.
  paths_.Forget();
  document.SetChangeObserver([this](const DocumentChange& change) { Record(change); });
}

void ChangeJournal::Open() {
  if (depth_++ == 0)
    paths_.Forget();
}

std::optional<ChangeSet> ChangeJournal::Close() {
  // A Close with no matching Open returns nothing instead of driving depth_ below zero.
  if (depth_ == 0 || --depth_ > 0)
    return std::nullopt;
  ChangeSet done = std::exchange(open_, ChangeSet());
  paths_.Forget();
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

void ChangeJournal::Undo(const ChangeSet& changes) {
  Replay([&changes](pugi::xml_node documentNode) { changes.Undo(documentNode); });
}

void ChangeJournal::Redo(const ChangeSet& changes) {
  Replay([&changes](pugi::xml_node documentNode) { changes.Redo(documentNode); });
}

void ChangeJournal::Replay(const std::function<void(pugi::xml_node)>& apply) {
  if (!watched_)
    return;
  replaying_ = true;
  paths_.Forget();
  try {
    apply(watched_->Working());
  } catch (...) {
    replaying_ = false;
    throw;
  }
  replaying_ = false;
}

void ChangeJournal::Record(const DocumentChange& change) {
  if (replaying_)
    return;
  if (depth_ > 0) {
    open_.Add(change, &paths_);
    return;
  }
  ChangeSet loose;
  loose.Add(change);
  if (onLooseChange)
    onLooseChange(std::move(loose));
}

}  // namespace pavona
