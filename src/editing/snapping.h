// Snapping while dragging: the edges and centres of the dragged objects snap to those of the
// page's other objects and of the page when they come within the drag's reach, and a guide
// shows along each line they then lie on. Works in page pixels at any zoom.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "session/editor_state.h"

namespace pavona {

// Forgets the last drag's lines, guides and unsnapped place; the reach stays.
void ResetSnap(EditorState& state);

// The shift that brings the box (the dragged objects' bounds together) onto the nearest line
// within reach, per axis: its left edge, centre or right edge onto a vertical line, its top,
// middle or bottom onto a horizontal one; (0, 0) without one. The moving objects give no lines
// of their own; the lines are found at a drag's first step.
QPoint SnapMove(EditorState& state, const QRect& box,
                const std::vector<const OverlayObject*>& moving);

// As SnapMove for a resize: only the box's edges that edges (HandleEdge flags) names snap.
QPoint SnapEdges(EditorState& state, const QRect& box, int edges, const OverlayObject& moving);

// Records the guides of the box where it came to lie: every line one of its edges or centres
// lies on (a resize: one of the moving edges). None while the drag does not snap.
void MarkMoveGuides(EditorState& state, const QRect& box);
void MarkEdgeGuides(EditorState& state, const QRect& box, int edges);

}  // namespace pavona
