/*
 * Applies one Arrange command to the canvas selection. Arrange returns when nothing is selected,
 * otherwise sends the command to Align, Distribute or SameSize, which change only the objects'
 * bounds in memory. It then keeps images on the canvas, writes each selected object's geometry and
 * shows the key object. Arrangements and ArrangementName give the menu's order and texts.
 */
#include "editing/arrange.h"

#include <algorithm>
#include <cmath>

#include "editing/geometry_write.h"
#include "editing/multi_selection.h"

namespace pavona {

namespace {

// Where the others line up: the key object's bounds, or the page's with one object alone.
QRect Reference(const EditorState& state) {
  const std::vector<OverlayObject*>& selection = state.canvas.selection();
  // With a single object the page picture's rectangle is the reference, so Align Left moves it to
  // x 0; otherwise the first object of the selection is, normalized so that a negative size does
  // not swap its edges.
  if (selection.size() == 1)
    return QRect(QPoint(0, 0), state.pagePicture.size());
  return selection.front()->bounds.normalized();
}

void Align(EditorState& state, Arrangement arrangement) {
  const QRect to = Reference(state);
  for (OverlayObject* object : state.canvas.selection()) {
    QRect& r = object->bounds;
    switch (arrangement) {
      case Arrangement::AlignLeft:
        r.moveLeft(to.left());
        break;
      case Arrangement::AlignCentre:
        // Example: reference left 100, width 50 and an object 20 wide give 100 + 30 / 2 = 115;
        // integer division rounds an odd difference down.
        r.moveLeft(to.left() + (to.width() - r.width()) / 2);
        break;
      case Arrangement::AlignRight:
        r.moveLeft(to.left() + to.width() - r.width());
        break;
      case Arrangement::AlignTop:
        r.moveTop(to.top());
        break;
      case Arrangement::AlignMiddle:
        r.moveTop(to.top() + (to.height() - r.height()) / 2);
        break;
      case Arrangement::AlignBottom:
        r.moveTop(to.top() + to.height() - r.height());
        break;
      // Distribute and size arrangements never get here, because Arrange sends them elsewhere.
      default:
        break;
    }
  }
}

// Equal gaps between neighbours along one axis, the first and the last staying put.
void Distribute(EditorState& state, bool across) {
  std::vector<OverlayObject*> objects = state.canvas.selection();
  // With two objects or fewer there is no inner object to move.
  if (objects.size() < 3)
    return;
  const auto start = [across](const OverlayObject* o) {
    return across ? o->bounds.left() : o->bounds.top();
  };
  const auto length = [across](const OverlayObject* o) {
    return across ? o->bounds.width() : o->bounds.height();
  };
  // A stable sort keeps objects that start at the same place in selection order.
  std::stable_sort(
      objects.begin(), objects.end(),
      [&](const OverlayObject* a, const OverlayObject* b) { return start(a) < start(b); });
  const OverlayObject* last = objects.back();
  long long lengths = 0;
  for (const OverlayObject* object : objects)
    lengths += length(object);
  // The span runs from the first object's start to the last one's end; the space left after all
  // lengths is shared by the gaps between the objects.
  const long long span =
      static_cast<long long>(start(last)) + length(last) - start(objects.front());
  const double gap = static_cast<double>(span - lengths) / static_cast<double>(objects.size() - 1);
  // Each position rounded from the exact one, so that rounding never adds up.
  long long before = 0;
  // Only the inner objects move: the loop skips index 0 and the last index.
  for (std::size_t n = 1; n + 1 < objects.size(); ++n) {
    before += length(objects[n - 1]);
    // Example: starts 0, 15, 50, each 10 long: span 60, lengths 30, gap 15, so the middle object
    // goes to lround(10 + 15) = 25.
    const int at = start(objects.front()) +
                   static_cast<int>(std::lround(static_cast<double>(before) + gap * n));
    if (across)
      objects[n]->bounds.moveLeft(at);
    else
      objects[n]->bounds.moveTop(at);
  }
}

void SameSize(EditorState& state, bool width, bool height) {
  const QRect key = state.canvas.selected()->bounds.normalized();
  for (OverlayObject* object : state.canvas.selection()) {
    // Images are skipped and keep their picture's size.
    if (object->isImage())
      continue;
    if (width)
      object->bounds.setWidth(key.width());
    if (height)
      object->bounds.setHeight(key.height());
  }
}

// An image stays within the canvas, as a drag keeps it.
void KeepOnCanvas(OverlayObject& image) {
  QRect& r = image.bounds;
  // The max with 0 keeps clamp's upper bound from falling below its lower one, so an image wider
  // than the canvas goes to x 0.
  r.moveLeft(std::clamp(r.left(), 0, std::max(0, kCanvasWidth - r.width())));
  r.moveTop(std::clamp(r.top(), 0, std::max(0, kCanvasHeight - r.height())));
}

}  // namespace

const std::vector<Arrangement>& Arrangements() {
  static const std::vector<Arrangement> all{Arrangement::AlignLeft,
                                            Arrangement::AlignCentre,
                                            Arrangement::AlignRight,
                                            Arrangement::AlignTop,
                                            Arrangement::AlignMiddle,
                                            Arrangement::AlignBottom,
                                            Arrangement::DistributeHorizontally,
                                            Arrangement::DistributeVertically,
                                            Arrangement::SameWidth,
                                            Arrangement::SameHeight,
                                            Arrangement::SameSize};
  return all;
}

QString ArrangementName(Arrangement arrangement) {
  switch (arrangement) {
    case Arrangement::AlignLeft:
      return QStringLiteral("Align Left");
    case Arrangement::AlignCentre:
      return QStringLiteral("Align Centre");
    case Arrangement::AlignRight:
      return QStringLiteral("Align Right");
    case Arrangement::AlignTop:
      return QStringLiteral("Align Top");
    case Arrangement::AlignMiddle:
      return QStringLiteral("Align Middle");
    case Arrangement::AlignBottom:
      return QStringLiteral("Align Bottom");
    case Arrangement::DistributeHorizontally:
      return QStringLiteral("Distribute Horizontally");
    case Arrangement::DistributeVertically:
      return QStringLiteral("Distribute Vertically");
    case Arrangement::SameWidth:
      return QStringLiteral("Same Width");
    case Arrangement::SameHeight:
      return QStringLiteral("Same Height");
    case Arrangement::SameSize:
      return QStringLiteral("Same Size");
  }
  // Reached only with a value that is none of the enumerators.
  return QString();
}

void Arrange(EditorState& state, Arrangement arrangement) {
  // This guard also keeps Reference's front() and SameSize's selected() from running on an empty
  // selection.
  if (!state.canvas.selected())
    return;
  switch (arrangement) {
    case Arrangement::DistributeHorizontally:
    case Arrangement::DistributeVertically:
      Distribute(state, arrangement == Arrangement::DistributeHorizontally);
      break;
    case Arrangement::SameWidth:
    case Arrangement::SameHeight:
    case Arrangement::SameSize:
      SameSize(state, arrangement != Arrangement::SameHeight,
               arrangement != Arrangement::SameWidth);
      break;
    default:
      Align(state, arrangement);
  }
  // Images are clamped before the write, so the geometry written is the clamped one.
  for (OverlayObject* object : state.canvas.selection()) {
    if (object->isImage())
      KeepOnCanvas(*object);
    WriteObjectGeometry(state, *object);
  }
  ShowKeyObject(state);
}

}  // namespace pavona
