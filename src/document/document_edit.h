// The only ways the working document changes. Each reports the change to the document's
// observer (SkinDocument::SetChangeObserver), so it can be undone and done again.
#pragma once

#include <memory>
#include <string>

#include "document/document_change.h"

namespace pavona {

// What an emptied text leaves: no content, or one empty text, so the element still holds a
// single text for the next change (a size field cleared and typed into again).
enum class EmptyText { Removed, Kept };

// The text of element becomes text. The element must hold no more than a single text. Reports
// nothing when the text and its form are already that.
void SetElementText(pugi::xml_node element, const std::string& text,
                    EmptyText empty = EmptyText::Removed);

// Appends an empty element as the last child of parent. The blank content an empty parent
// had (its indentation) is reported as a text set to empty first.
pugi::xml_node CreateChildElement(pugi::xml_node parent, const std::string& name);

// Takes element out of the document; the result puts it back (InsertElement).
std::shared_ptr<const DetachedElement> RemoveElement(pugi::xml_node element);

// Puts a copy of detached into parent before nextSibling (none: as the last child).
pugi::xml_node InsertElement(pugi::xml_node parent, pugi::xml_node nextSibling,
                             const DetachedElement& detached);

// Puts a copy of replacement where element is; reports the element it took out.
pugi::xml_node SwapElement(pugi::xml_node element, const DetachedElement& replacement);

// A detached copy of element with its text in the file (for a replacement parsed from
// elsewhere, the text is made in the file's layout when it is saved).
std::shared_ptr<DetachedElement> DetachCopy(pugi::xml_node element);

}  // namespace pavona
