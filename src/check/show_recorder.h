// What showing a page says and changes, recorded instead of shown: the messages and questions
// of the page show, and the corrections it writes into the (copied) document.
#pragma once

#include <QString>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "document/skin_document.h"
#include "session/prompts.h"

namespace pavona {

// A message the page show gave, with the value it corrected (none for a plain message).
struct RecordedMessage {
  QString text;
  pugi::xml_node corrected;  // the value element it wrote
  std::string oldText;
  std::string newText;
};

// Prompts that record: questions are answered yes, so a correction is made on the copy and its
// old and new values are known; nothing is ever shown, no file is ever chosen.
class ShowRecorder : public Prompts {
 public:
  // Records the text changes of document from now on (in place of its undo history).
  void Watch(SkinDocument& document);
  // The messages since the last call, each with its correction.
  std::vector<RecordedMessage> Take();

  void Message(const QString& text) override;
  bool AskYesNo(const QString& question) override;
  bool AskYesNoDefaultNo(const QString& question) override;
  SaveChoice AskToSaveChanges(const QString& question, const QString& detail) override;
  bool ChooseFileToOpen(FileDialogSettings& settings) override;
  bool ChooseFileToSave(FileDialogSettings& settings) override;

 private:
  enum class EventKind { Said, Asked, Changed };
  struct Event {
    EventKind kind;
    QString text;
    pugi::xml_node element;
    std::string oldText;
    std::string newText;
  };
  std::vector<Event> events_;
};

}  // namespace pavona
