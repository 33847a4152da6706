/*
 * Records what a page show says and changes instead of showing it. Message and the two Ask methods
 * append Said and Asked events. Watch adds a Changed event for each text the document sets. Take
 * then pairs messages with neighbouring changes and clears the record, so Watch must be called
 * before the show runs for its changes to be captured.
 */
#include "check/show_recorder.h"

namespace pavona {

void ShowRecorder::Watch(SkinDocument& document) {
  // The observer captures this, so the recorder must stay alive for as long as the document can
  // report changes; only TextSet changes are kept.
  document.SetChangeObserver([this](const DocumentChange& change) {
    if (change.kind == DocumentChange::Kind::TextSet)
      events_.push_back(
          {EventKind::Changed, QString(), change.element, change.oldText, change.newText});
  });
}

std::vector<RecordedMessage> ShowRecorder::Take() {
  // A size correction writes, then says so; a question is asked, then its yes writes.
  std::vector<RecordedMessage> messages;
  // used stops one change from being given to two messages.
  std::vector<bool> used(events_.size(), false);
  const auto pair = [&](std::size_t at, RecordedMessage& message) {
    used[at] = true;
    message.corrected = events_[at].element;
    message.oldText = events_[at].oldText;
    message.newText = events_[at].newText;
  };
  for (std::size_t n = 0; n < events_.size(); ++n) {
    const Event& event = events_[n];
    if (event.kind == EventKind::Changed)
      continue;
    RecordedMessage message{event.text, pugi::xml_node(), std::string(), std::string()};
    // A Said takes the unused change just before it, and an Asked takes the change just after it.
    // For example, [Changed A, Said "fixed"] yields "fixed" with A, while a change next to neither
    // kind yields no message.
    if (event.kind == EventKind::Said && n > 0 && events_[n - 1].kind == EventKind::Changed &&
        !used[n - 1])
      pair(n - 1, message);
    else if (event.kind == EventKind::Asked && n + 1 < events_.size() &&
             events_[n + 1].kind == EventKind::Changed)
      pair(n + 1, message);
    messages.push_back(std::move(message));
  }
  // Cleared so that the next Take returns only later events.
  events_.clear();
  return messages;
}

void ShowRecorder::Message(const QString& text) {
  events_.push_back({EventKind::Said, text, pugi::xml_node(), std::string(), std::string()});
}

bool ShowRecorder::AskYesNo(const QString& question) {
  events_.push_back({EventKind::Asked, question, pugi::xml_node(), std::string(), std::string()});
  // Yes, so the correction that follows the question is written and recorded as a Changed event.
  return true;
}

// Only a step that loses something asks this way; a check loses nothing.
bool ShowRecorder::AskYesNoDefaultNo(const QString& question) {
  events_.push_back({EventKind::Asked, question, pugi::xml_node(), std::string(), std::string()});
  return false;
}

SaveChoice ShowRecorder::AskToSaveChanges(const QString&, const QString&) {
  return SaveChoice::Cancel;
}

bool ShowRecorder::ChooseFileToOpen(FileDialogSettings&) {
  return false;
}

bool ShowRecorder::ChooseFileToSave(FileDialogSettings&) {
  return false;
}

}  // namespace pavona
