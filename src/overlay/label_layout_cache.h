// Labels of the same text in the same font share one shaped layout, kept across rebuilds of
// the page: a switch back to a page, or an undo, finds the layouts (and the pixels they keep)
// its labels had, instead of shaping every text again.
#pragma once

#include <QFont>
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

#include "overlay/label_layout.h"

namespace pavona {

class LabelLayoutCache {
 public:
  LabelLayoutCache() = default;
  LabelLayoutCache(const LabelLayoutCache&) = delete;
  LabelLayoutCache& operator=(const LabelLayoutCache&) = delete;

  // The layout of text in font, made on the first ask; nullptr where LabelLayout::Make gives
  // none.
  std::shared_ptr<const LabelLayout> Find(const QString& text, const QFont& font);
  // A font equal to font, with the same attributes set, shared by every label that asks: labels
  // of one font share its data, and Qt finds the font's glyphs and metrics once for them all.
  QFont SharedFont(const QFont& font);
  // A new round of asks begins (the page's objects were cleared). Past kKeptLayouts, the
  // layouts nobody asked for in the round that ended are let go; labels that hold one keep it.
  void NextRound();
  // Lets go of every layout and shared font; labels that hold one keep it.
  void Clear() {
    entries_.clear();
    fonts_.clear();
  }
  std::size_t size() const { return static_cast<std::size_t>(entries_.size()); }

  static constexpr std::size_t kKeptLayouts = 4096;

 private:
  struct Key {
    QString text;
    QFont font;
    bool operator==(const Key& other) const { return text == other.text && font == other.font; }
  };
  friend size_t qHash(const Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.text, key.font);
  }
  struct Entry {
    std::shared_ptr<const LabelLayout> layout;
    unsigned round = 0;  // the latest round that asked for it
  };
  QHash<Key, Entry> entries_;
  // Equal fonts may differ in which attributes were set rather than left to a painter's font.
  struct SharedFontKey {
    QFont font;
    uint setAttributes;
    bool operator==(const SharedFontKey& other) const {
      return setAttributes == other.setAttributes && font == other.font;
    }
  };
  friend size_t qHash(const SharedFontKey& key, size_t seed) noexcept {
    return qHashMulti(seed, key.font, key.setAttributes);
  }
  QSet<SharedFontKey> fonts_;
  unsigned round_ = 0;
};

}  // namespace pavona
