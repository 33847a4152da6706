// Records every change of the working document into the user action that makes it.
#pragma once

#include <functional>
#include <optional>

#include "document/change_set.h"
#include "document/skin_document.h"

namespace pavona {

class ChangeJournal {
 public:
  ChangeJournal() = default;
  ChangeJournal(const ChangeJournal&) = delete;
  ChangeJournal& operator=(const ChangeJournal&) = delete;
  ~ChangeJournal();

  // Becomes the document's change observer (which must outlive the journal's watch).
  void Watch(SkinDocument& document);

  // A user action begins; handlers that run inside another's action join it.
  void Open();
  bool IsOpen() const { return depth_ > 0; }
  // The action ends: the outermost call hands over everything it changed.
  std::optional<ChangeSet> Close();

  // Runs run, recording what it changes into made rather than into any action open; made
  // holds those changes also when run throws.
  void RecordApart(const std::function<void()>& run, ChangeSet& made);

  // Undoes or redoes changes in the watched document without recording them.
  void Undo(const ChangeSet& changes);
  void Redo(const ChangeSet& changes);

  // Changes made while no action is open arrive here one by one.
  std::function<void(ChangeSet&&)> onLooseChange;

 private:
  void Record(const DocumentChange& change);
  void Replay(const std::function<void(pugi::xml_node)>& apply);

  SkinDocument* watched_ = nullptr;
  int depth_ = 0;
  bool replaying_ = false;
  ChangeSet open_;
  // Paths of the texts written within one action; forgotten between actions and replays.
  PathFinder paths_;
};

}  // namespace pavona
