/*
 * Keeps one shaped layout per text and font, and one copy of each distinct font. Find stamps each
 * layout it returns with the current round; NextRound drops layouts stamped in earlier rounds.
 */
#include "overlay/label_layout_cache.h"

namespace pavona {

std::shared_ptr<const LabelLayout> LabelLayoutCache::Find(const QString& text, const QFont& font) {
  const auto found = entries_.find(Key{text, font});
  if (found != entries_.end()) {
    found->round = round_;
    return found->layout;
  }
  std::shared_ptr<const LabelLayout> made = LabelLayout::Make(text, font);
  // A null layout is never stored, so a text that Make refuses is tried again on each ask.
  if (made)
    entries_.insert(Key{text, font}, Entry{made, round_});
  return made;
}

QFont LabelLayoutCache::SharedFont(const QFont& font) {
  const SharedFontKey key{font, font.resolveMask()};
  const auto found = fonts_.constFind(key);
  if (found != fonts_.constEnd())
    return found->font;
  fonts_.insert(key);
  return font;
}

void LabelLayoutCache::NextRound() {
  if (size() > kKeptLayouts)
    entries_.removeIf([this](const auto& entry) { return entry.value().round != round_; });
  ++round_;
}

}  // namespace pavona
