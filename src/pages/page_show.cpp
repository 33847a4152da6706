#include "pages/page_show.h"

#include <QStringList>

#include "document/page_size_check.h"
#include "pages/page_build.h"
#include "session/page_keys.h"

namespace pavona {

void SetPageImage(EditorState& state, const QString& key, const std::string& record,
                  const QImage& picture) {
  state.pageKey = key;
  state.pageRecord = record;
  state.pagePicture = picture;
  // Each page keeps the Hide and Lock marks given to its objects while the skin is open.
  state.canvas.setMarkScope(key);
}

void ClearPageObjects(EditorState& state) {
  state.canvas.Clear();
  state.objectPathList.clear();
  state.pictureBoxPathList.clear();
}

void ShowNoPage(EditorState& state) {
  SetPageImage(state, QString(), std::string(), QImage());
  ClearPageObjects(state);
}

void BuildShownPageObjects(EditorState& state) {
  const PageList& pages = PagesOfKey(state, state.pageKey);
  const int n = PageKeyNumber(state.pageKey);
  BuildPageObjects(state, pages.elementPaths.at(n), pages.elementPaths);
}

bool ChecksPageSize(const QString& key) {
  // Six of the GPS views share one element with pictures of other sizes; they are shown
  // without the check.
  static const QStringList unchecked = {"Screen_13", "Screen_14", "Screen_15",
                                        "Screen_16", "Screen_17", "Screen_18"};
  return !unchecked.contains(key);
}

void CheckShownPageSize(EditorState& state) {
  if (!ChecksPageSize(state.pageKey))
    return;
  CheckPageImageSize(state.document, state.pageRecord, state.pagePicture.width(),
                     state.pagePicture.height(), [&state](const std::string& question) {
                       return state.prompts->AskYesNo(QString::fromStdString(question));
                     });
}

}  // namespace pavona
