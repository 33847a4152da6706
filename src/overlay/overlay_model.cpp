#include "overlay/overlay_model.h"

#include <algorithm>

namespace pavona {

OverlayObject* OverlayModel::Create(ObjectKind kind, const QString& name, OverlayObject* owner) {
  auto object = std::make_unique<OverlayObject>(kind, owner, nextId_++);
  object->name = name;
  OverlayObject* raw = object.get();
  (owner ? owner->owned_ : canvasOwned_).push_back(std::move(object));
  live_[raw->id()] = raw;
  NotifyChanged();
  return raw;
}

void OverlayModel::Place(OverlayObject* object) {
  if (!object->placed_) {
    stacking_.push_back(object);
    object->placed_ = true;
  }
  NotifyChanged();
}

void OverlayModel::BringToFront(OverlayObject* object) {
  if (object->placed_) {
    // The builders raise what they have just placed: a few steps however many objects lie
    // below.
    Unstack(object);
  }
  stacking_.push_back(object);
  object->placed_ = true;
  NotifyChanged();
}

void OverlayModel::Unstack(OverlayObject* object) {
  // Searched from the top, where recent objects lie.
  const auto at = std::find(stacking_.rbegin(), stacking_.rend(), object);
  stacking_.erase(std::next(at).base());
}

void OverlayModel::Forget(OverlayObject* object) {
  for (const auto& child : object->owned_)
    Forget(child.get());
  if (object->placed_)
    Unstack(object);
  object->placed_ = false;
  live_.erase(object->id());
  if (selected_ == object)
    selected_ = nullptr;
}

void OverlayModel::Destroy(OverlayObject* object) {
  if (!object)
    return;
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
  selected_ = nullptr;
  canvasOwned_.clear();
  NotifyChanged();
}

void OverlayModel::RemoveObjectsNamed(const QString& text) {
  // Objects whose names do not contain the text keep their order.
  std::vector<OverlayObject*> doomed;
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
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it)
    if ((*it)->visible && (*it)->enabled && (*it)->bounds.contains(point))
      return *it;
  return nullptr;
}

OverlayObject* OverlayModel::FindById(std::uint64_t id) const {
  const auto found = live_.find(id);
  return found == live_.end() ? nullptr : found->second;
}

void OverlayModel::setSelected(OverlayObject* object) {
  if (selected_ == object)
    return;
  selected_ = object;
  NotifyChanged();
}

void OverlayModel::DropUnplacedSelection() {
  if (selected_ && !selected_->placed_)
    selected_ = nullptr;
}

void OverlayModel::NotifyChanged() const {
  if (onChanged)
    onChanged();
}

}  // namespace pavona
