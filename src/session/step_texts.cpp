/*
 * Builds undo step names and merge keys from the page shown and the selected objects. Names use
 * the page's caption, or its key, and the last part of the selected element's path. Merge keys
 * pair a fixed id with a text naming the objects or the scope, so steps with equal keys can fold
 * together.
 */
#include "session/step_texts.h"

#include "session/page_keys.h"

namespace pavona {

namespace {

QString ShownPageCaption(const EditorState& state) {
  const PageList& pages = PagesOfKey(state, state.pageKey);
  const int n = PageKeyNumber(state.pageKey);
  // A key whose number is outside the caption list, such as "Screen_0" before any open, names the
  // page by the key itself.
  const bool listed = n >= 0 && static_cast<std::size_t>(n) < pages.captions.size();
  return listed ? QString::fromStdString(pages.captions[n]) : state.pageKey;
}

QString SelectedElementPath(const EditorState& state) {
  const OverlayObject* selected = state.canvas.selected();
  return selected ? selected->elementPath : QString();
}

}  // namespace

QString PageCorrectionsStep(const EditorState& state) {
  return QStringLiteral("Corrections of ") + ShownPageCaption(state);
}

QString ObjectStep(const EditorState& state, const QString& action) {
  const QString path = SelectedElementPath(state);
  if (path.isEmpty())
    return action;
  // "MAIN_VOLUME" gives "Move VOLUME". Without '_', lastIndexOf gives -1 and the whole path is
  // kept.
  return action + QLatin1Char(' ') + path.mid(path.lastIndexOf(QLatin1Char('_')) + 1);
}

QString SelectionStep(const EditorState& state, const QString& action) {
  const std::size_t count = state.canvas.selection().size();
  // With zero or one object selected, this falls back to the single-object name.
  if (count < 2)
    return ObjectStep(state, action);
  return action + QStringLiteral(" %1 Objects").arg(count);
}

StepMerge NudgeMerge(const EditorState& state) {
  return StepMerge{kNudgeMergeId, SelectedElementPath(state)};
}

StepMerge FieldMerge(const EditorState& state, const QString& field) {
  // Starts from the selected object's path and appends selection entries from index 1 on, joined
  // by ';', so a different field or selection gives a different key.
  QString objects = SelectedElementPath(state);
  const std::vector<OverlayObject*>& selection = state.canvas.selection();
  for (std::size_t n = 1; n < selection.size(); ++n)
    objects += QLatin1Char(';') + selection[n]->elementPath;
  return StepMerge{kFieldEditMergeId, field + QLatin1Char(',') + objects};
}

QString GlobalFontStep(const EditorState& state, const std::string& valueName,
                       bool currentScreenOnly) {
  QString what;
  if (valueName == "FONTNAME")
    what = QStringLiteral("Font Name");
  else if (valueName == "FONTSIZE")
    what = QStringLiteral("Font Size");
  else if (valueName == "FONTSTYLE")
    what = QStringLiteral("Font Style");
  else
    what = QStringLiteral("Font Color");
  return what + (currentScreenOnly ? " for " + ShownPageCaption(state)
                                   : QStringLiteral(" for the Whole Skin"));
}

StepMerge GlobalFontMerge(const EditorState& state, const std::string& valueName,
                          bool currentScreenOnly) {
  // The scope part holds the page key only for currentScreenOnly, so the same box on another page
  // starts a new step.
  return StepMerge{kGlobalFontMergeId, GlobalFontStep(state, valueName, currentScreenOnly) +
                                           QLatin1Char(',') +
                                           (currentScreenOnly ? state.pageKey : QString())};
}

}  // namespace pavona
