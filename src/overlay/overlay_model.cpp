/*
 * Owns the overlay objects and the state that refers to them by raw pointer. canvasOwned_ holds
 * top-level objects and each object's owned_ holds its companions. live_ pairs ids with objects,
 * sorted for lookup. stacking_ is paint and hit order from bottom to top. selection_ lists the
 * chosen objects, and marks_ keeps hidden and locked flags by scope, name and element path, so
 * they return when a rebuilt object with the same key is placed. Mutations other than
 * DropUnplacedSelection call onChanged.
 */
#include "overlay/overlay_model.h"

#include <algorithm>

namespace pavona {

OverlayObject* OverlayModel::Create(ObjectKind kind, const QString& name, OverlayObject* owner) {
  auto object = std::make_unique<OverlayObject>(kind, owner, nextId_++);
  object->name = name;
  // Every object made here points at the model's one layout cache.
  object->layouts_ = &layouts_;
  OverlayObject* raw = object.get();
  (owner ? owner->owned_ : canvasOwned_).push_back(std::move(object));
  live_.emplace_back(raw->id(), raw);  // ids only grow: the list stays sorted
  NotifyChanged();
  return raw;
}

void OverlayModel::Place(OverlayObject* object) {
  // Placing an object that is already placed neither moves it nor rereads its marks; it only
  // notifies.
  if (!object->placed_) {
    stacking_.push_back(object);
    object->placed_ = true;
    TakeMarks(*object);
  }
  NotifyChanged();
}

void OverlayModel::BringToFront(OverlayObject* object) {
  if (object->placed_) {
    // The builders raise what they have just placed: a few steps however many objects lie
    // below.
    Unstack(object);
  } else {
    // An object raised before it was placed takes its marks, as Place would.
    TakeMarks(*object);
  }
  stacking_.push_back(object);
  object->placed_ = true;
  NotifyChanged();
}

void OverlayModel::Unstack(OverlayObject* object) {
  // Searched from the top, where recent objects lie.
  const auto at = std::find(stacking_.rbegin(), stacking_.rend(), object);
  // Called only for placed objects, which stacking_ holds. next().base() turns the reverse
  // iterator into the forward iterator of the same element.
  stacking_.erase(std::next(at).base());
}

void OverlayModel::Forget(OverlayObject* object) {
  // Owned objects go first, so a shape's companions leave the stacking, live list and selection
  // with it.
  for (const auto& child : object->owned_)
    Forget(child.get());
  if (object->placed_)
    Unstack(object);
  object->placed_ = false;
  const auto live = FindLive(object->id());
  if (live != live_.end())
    live_.erase(live);
  selection_.erase(std::remove(selection_.begin(), selection_.end(), object), selection_.end());
}

void OverlayModel::Destroy(OverlayObject* object) {
  if (!object)
    return;
  // Forget must run before the owning pointer is erased, so that stacking_, live_ and selection_
  // no longer refer to the object or its companions when they are freed.
  Forget(object);
  auto& siblings = object->owner_ ? object->owner_->owned_ : canvasOwned_;
  siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                [object](const auto& held) { return held.get() == object; }),
                 siblings.end());
  NotifyChanged();
}

void OverlayModel::Clear() {
  stacking_.clear();
  live_.clear();
  selection_.clear();
  // Freeing the top-level objects frees their companions through owned_. marks_ and nextId_ are
  // left as they are, so marks outlive the rebuild and old ids never return.
  canvasOwned_.clear();
  // Starting a new round keeps the layouts that the next build asks for.
  layouts_.NextRound();
  NotifyChanged();
}

void OverlayModel::RemoveObjectsNamed(const QString& text) {
  // Objects whose names do not contain the text keep their order.
  std::vector<OverlayObject*> doomed;
  // Only top-level objects are matched; they are collected first because Destroy erases from
  // canvasOwned_.
  for (const auto& object : canvasOwned_)
    if (object->name.contains(text))
      doomed.push_back(object.get());
  for (OverlayObject* object : doomed)
    Destroy(object);
}

std::vector<OverlayObject*> OverlayModel::CanvasOwned() const {
  std::vector<OverlayObject*> objects;
  objects.reserve(canvasOwned_.size());
  for (const auto& object : canvasOwned_)
    objects.push_back(object.get());
  return objects;
}

OverlayObject* OverlayModel::FindCanvasOwned(const QString& name) const {
  for (const auto& object : canvasOwned_)
    if (object->name == name)
      return object.get();
  return nullptr;
}

OverlayObject* OverlayModel::TopmostAt(const QPoint& point) const {
  // Searched from the top down, skipping hidden or disabled objects, so the uppermost shown and
  // enabled object under the point wins.
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it)
    if ((*it)->isShown() && (*it)->enabled && (*it)->bounds.contains(point))
      return *it;
  return nullptr;
}

OverlayModel::LiveObjects::const_iterator OverlayModel::FindLive(std::uint64_t id) const {
  const auto at = std::lower_bound(
      live_.begin(), live_.end(), id,
      [](const auto& entry, std::uint64_t wanted) { return entry.first < wanted; });
  // lower_bound finds the first id not below the wanted one. With ids 3, 5, 9, asking for 6 lands
  // on 9, which differs, so end is returned.
  return at != live_.end() && at->first == id ? at : live_.end();
}

OverlayObject* OverlayModel::FindById(std::uint64_t id) const {
  const auto found = FindLive(id);
  return found == live_.end() ? nullptr : found->second;
}

bool OverlayModel::isSelected(const OverlayObject* object) const {
  return std::find(selection_.begin(), selection_.end(), object) != selection_.end();
}

void OverlayModel::setSelected(OverlayObject* object) {
  if (object)
    setSelection({object});
  else
    setSelection({});
}

void OverlayModel::setSelection(const std::vector<OverlayObject*>& objects) {
  // Nulls and repeats are dropped, and first occurrences keep their order: {a, null, b, a} becomes
  // {a, b}.
  std::vector<OverlayObject*> unique;
  for (OverlayObject* object : objects)
    if (object && std::find(unique.begin(), unique.end(), object) == unique.end())
      unique.push_back(object);
  // An unchanged selection does not notify.
  if (unique == selection_)
    return;
  selection_ = std::move(unique);
  NotifyChanged();
}

void OverlayModel::toggleSelected(OverlayObject* object) {
  if (!object)
    return;
  const auto at = std::find(selection_.begin(), selection_.end(), object);
  if (at == selection_.end())
    selection_.push_back(object);
  else
    selection_.erase(at);
  NotifyChanged();
}

void OverlayModel::DropUnplacedSelection() {
  // Does not notify.
  selection_.erase(std::remove_if(selection_.begin(), selection_.end(),
                                  [](const OverlayObject* object) { return !object->placed_; }),
                   selection_.end());
}

QString OverlayModel::MarkKey(const OverlayObject& object) const {
  // For example, scope P, name Icon_1 and path /a give "P\nIcon_1\n/a".
  return markScope_ + QLatin1Char('\n') + object.name + QLatin1Char('\n') + object.elementPath;
}

void OverlayModel::SetMarks(OverlayObject& object, Marks marks) {
  object.hidden = marks.hidden;
  object.locked = marks.locked;
  // Only marked objects keep an entry, so marks_ stays empty until something is marked, which is
  // what lets TakeMarks return early.
  if (marks.hidden || marks.locked)
    marks_.insert(MarkKey(object), marks);
  else
    marks_.remove(MarkKey(object));
  NotifyChanged();
}

void OverlayModel::setHidden(OverlayObject& object, bool hidden) {
  SetMarks(object, {hidden, object.locked});
}

void OverlayModel::setLocked(OverlayObject& object, bool locked) {
  SetMarks(object, {object.hidden, locked});
}

void OverlayModel::TakeMarks(OverlayObject& object) const {
  if (marks_.isEmpty())
    return;  // a page build looks nothing up until the user marks something
  // An object without an entry gets default-constructed Marks.
  const Marks marks = marks_.value(MarkKey(object));
  object.hidden = marks.hidden;
  object.locked = marks.locked;
}

void OverlayModel::NotifyChanged() const {
  if (onChanged)
    onChanged();
}

}  // namespace pavona
