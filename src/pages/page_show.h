// Showing a page: what the page image carries, the rebuild of its objects and the check of its
// size against the document.
#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "session/editor_state.h"

namespace pavona {

// The page image now carries this page: its PageKey, PageRecord and picture; the objects
// placed from now on take the Hide and Lock marks of this page's.
void SetPageImage(EditorState& state, const QString& key, const std::string& record,
                  const QImage& picture);

// Takes every overlay object off the canvas and forgets the path lists of the last build.
void ClearPageObjects(EditorState& state);

// Shows no page at all (a skin without pictures): no picture, no key, an empty canvas.
void ShowNoPage(EditorState& state);

// Rebuilds the overlay objects of the page the page image carries from the working document,
// given its tab's list of element paths. Throws SkinError from the builders.
void BuildShownPageObjects(EditorState& state);

// Whether showing the page compares its picture's size with the document.
bool ChecksPageSize(const QString& key);

// Offers, through the state's prompts, to write the picture's size into the page element
// where it differs; skipped for the pages ChecksPageSize excludes.
void CheckShownPageSize(EditorState& state);

}  // namespace pavona
