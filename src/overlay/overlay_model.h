// The objects over the page picture: who owns whom, the stacking order, lookup by name, and
// the selected objects, which never refer to a destroyed object.
#pragma once

#include <QHash>
#include <QPoint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "overlay/label_layout_cache.h"
#include "overlay/overlay_object.h"

namespace pavona {

class OverlayModel {
 public:
  // Creates an object owned by owner (nullptr: the canvas), not yet placed on the canvas.
  OverlayObject* Create(ObjectKind kind, const QString& name, OverlayObject* owner = nullptr);
  // Places an object on the canvas, above everything placed so far; an object already placed
  // stays where it is. Constant time.
  void Place(OverlayObject* object);
  // Constant time for an object near the top, as the builders raise it.
  void BringToFront(OverlayObject* object);
  // Destroys the object and everything it owns, at any depth.
  void Destroy(OverlayObject* object);
  // Destroys every object.
  void Clear();
  // Destroys every canvas-owned object whose name contains text (case-sensitive).
  void RemoveObjectsNamed(const QString& text);

  // Canvas-owned objects in creation order.
  std::vector<OverlayObject*> CanvasOwned() const;
  OverlayObject* FindCanvasOwned(const QString& name) const;
  // Placed objects, bottom first.
  const std::vector<OverlayObject*>& StackingOrder() const { return stacking_; }
  // The topmost placed, shown, enabled object whose bounds hold the point; nullptr over
  // nothing.
  OverlayObject* TopmostAt(const QPoint& point) const;
  // Whether an object with that id still exists.
  OverlayObject* FindById(std::uint64_t id) const;

  // The key object: the first of the selection, which the property panel shows and the
  // arrange commands line the others up with; nullptr when nothing is selected.
  OverlayObject* selected() const { return selection_.empty() ? nullptr : selection_.front(); }
  // Every selected object, the key object first.
  const std::vector<OverlayObject*>& selection() const { return selection_; }
  bool isSelected(const OverlayObject* object) const;
  // Selects the object alone (nullptr: nothing). The page area marks the selected objects: a
  // new selection is a change to show.
  void setSelected(OverlayObject* object);
  // Selects these objects, the first the key object; duplicates are dropped.
  void setSelection(const std::vector<OverlayObject*>& objects);
  // Adds an object to the selection, or takes it out when it is in; taking out the key object
  // makes the next one the key.
  void toggleSelected(OverlayObject* object);
  // Builders select an object as they create it, before it is placed. When an error stops
  // them in between, the half-built object is not on the canvas and must not stay selected.
  void DropUnplacedSelection();

  // Hide and Lock marks (see OverlayObject::hidden), kept by scope (the page shown), object
  // name and element path: an object placed later with the name and path of a marked one,
  // as a rebuild of the page places them, takes its marks. Never part of the document.
  void setMarkScope(const QString& scope) { markScope_ = scope; }
  void setHidden(OverlayObject& object, bool hidden);
  void setLocked(OverlayObject& object, bool locked);
  // Forgets every mark of every scope (another skin is open); the objects keep theirs.
  void ForgetMarks() { marks_.clear(); }
  // Lets go of every label layout kept for rebuilds, and of the fonts labels share (another
  // skin is open); the labels keep theirs.
  void ForgetLabelLayouts() { layouts_.Clear(); }

  // Called after objects were created, placed, restacked or destroyed, and by NotifyChanged.
  std::function<void()> onChanged;
  // For callers that changed objects' fields (visibility, bounds) directly.
  void NotifyChanged() const;

 private:
  void Forget(OverlayObject* object);
  // The live objects by id, in the order of their ids: a page's build makes hundreds, and a
  // list takes them without a node each.
  using LiveObjects = std::vector<std::pair<std::uint64_t, OverlayObject*>>;
  // id's entry in live_; live_.end() when no live object has id.
  LiveObjects::const_iterator FindLive(std::uint64_t id) const;
  // Takes a placed object out of the stacking order.
  void Unstack(OverlayObject* object);
  struct Marks {
    bool hidden = false;
    bool locked = false;
  };
  QString MarkKey(const OverlayObject& object) const;
  void SetMarks(OverlayObject& object, Marks marks);
  void TakeMarks(OverlayObject& object) const;

  // Before the objects: they hold its layouts, and are destroyed first.
  LabelLayoutCache layouts_;
  std::vector<std::unique_ptr<OverlayObject>> canvasOwned_;
  std::vector<OverlayObject*> stacking_;
  LiveObjects live_;
  std::vector<OverlayObject*> selection_;
  std::uint64_t nextId_ = 1;
  QString markScope_;
  QHash<QString, Marks> marks_;
};

}  // namespace pavona
