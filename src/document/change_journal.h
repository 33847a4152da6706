// Records every change of the working document into the user action that makes it.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "document/change_observer.h"
#include "document/change_set.h"

namespace pavona {

class ChangeJournal : public DocumentChangeObserver {
 public:
  ChangeJournal() = default;
  ChangeJournal(const ChangeJournal&) = delete;
  ChangeJournal& operator=(const ChangeJournal&) = delete;
  ~ChangeJournal() override;

  // Starts hearing of every change of document (which must outlive the journal's watch).
  void Watch(const pugi::xml_document& document);

  // A user action begins; handlers that run inside another's action join it.
  void Open();
  bool IsOpen() const { return depth_ > 0; }
  // The action ends: the outermost call hands over everything it changed.
  std::optional<ChangeSet> Close();

  // Runs run, recording what it changes into made rather than into any action open; made
  // holds those changes also when run throws.
  void RecordApart(const std::function<void()>& run, ChangeSet& made);

  // Changes made while no action is open arrive here one by one.
  std::function<void(ChangeSet&&)> onLooseChange;

  void Inserted(pugi::xml_node node) override;
  void Removing(pugi::xml_node node) override;
  void TextReplaced(pugi::xml_node element, const TextContent& before) override;

 private:
  template <typename Add>
  void Record(Add add);

  const pugi::xml_document* watched_ = nullptr;
  int depth_ = 0;
  ChangeSet open_;
};

}  // namespace pavona
