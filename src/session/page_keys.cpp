/*
 * Turns page keys into list indices, tabs, folders and picture files. The number after a key's '_'
 * indexes the parallel lists of its tab.
 */
#include "session/page_keys.h"

#include <stdexcept>

#include "session/available_pages.h"

namespace pavona {

QString PageKeyFor(const QString& prefix, int n) {
  return prefix + QString::number(n);
}

// "Dialog_14" gives 14, while "Screen_x" and "Screen" both give -1.
int PageKeyNumber(const QString& key) {
  const qsizetype bar = key.indexOf(u'_');
  if (bar < 0)
    return -1;
  bool ok = false;
  const int n = key.mid(bar + 1).toInt(&ok);
  return ok ? n : -1;
}

// "Screen" may appear anywhere in the key. Every other key, including an empty one, is treated as
// a dialog key.
bool IsScreenKey(const QString& key) {
  return key.contains(QStringLiteral("Screen"));
}

const PageList& PagesOfKey(const EditorState& state, const QString& key) {
  return IsScreenKey(key) ? state.availableScreens : state.availableDialogs;
}

std::string PageFolderOfKey(const EditorState& state, const QString& key) {
  return IsScreenKey(key) ? ScreensFolder(state.skinFolder) : DialogsFolder(state.skinFolder);
}

std::string PageRecordOf(const PageList& pages, std::size_t n) {
  // at throws std::out_of_range when n is past either list.
  return pages.elementPaths.at(n) + "," + pages.imageFiles.at(n);
}

std::string PagePictureFile(const EditorState& state, const QString& key) {
  const int n = PageKeyNumber(key);
  if (n < 0)
    throw std::out_of_range("no page " + key.toStdString());
  // A negative n is refused above; a number past the list makes at throw std::out_of_range.
  return PageFolderOfKey(state, key) + PagesOfKey(state, key).imageFiles.at(n);
}

}  // namespace pavona
