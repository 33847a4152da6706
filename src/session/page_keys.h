// PageKeys ("Screen_3", "Dialog_14") number the pages the open skin offers on each tab; these
// helpers find a key's list entry, folder and PageRecord.
#pragma once

#include <QString>
#include <string>

#include "session/editor_state.h"

namespace pavona {

inline const QString kScreenKeyPrefix = QStringLiteral("Screen_");
inline const QString kDialogKeyPrefix = QStringLiteral("Dialog_");

QString PageKeyFor(const QString& prefix, int n);
// The number after the key's first "_"; -1 when there is none.
int PageKeyNumber(const QString& key);
bool IsScreenKey(const QString& key);

// The pages of the tab the key belongs to: the screens for a key containing "Screen", else the
// dialogs.
const PageList& PagesOfKey(const EditorState& state, const QString& key);
// The folder that tab's pictures are in.
std::string PageFolderOfKey(const EditorState& state, const QString& key);

// "ELEMENT_PATH,image.png" of entry n.
std::string PageRecordOf(const PageList& pages, std::size_t n);

// The picture file of the page a key names; throws std::out_of_range for a key the lists
// do not hold.
std::string PagePictureFile(const EditorState& state, const QString& key);

}  // namespace pavona
