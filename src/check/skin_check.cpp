/*
 * SkinCheck::Run opens a copy of the skin's document and sets a ShowRecorder as its prompts, so
 * what a page show would say is collected instead of shown. It then hands each page from SkinPages
 * to one PageChecker in turn. Before the build, the checker scans the page element for bad values
 * (repairing them on the copy), repeated names and missing fonts. It then loads the picture, shows
 * the page, and turns the recorded messages, the build's error and the object faults into
 * SkinProblems. One checker spans all pages, so its sets keep a shared element's fault, or a
 * missing font, from being reported more than once.
 */
#include "check/skin_check.h"
#include "document/skin_files.h"

#include <QImage>
#include <set>

#include "check/object_scan.h"
#include "check/show_recorder.h"
#include "check/skin_copy.h"
#include "check/source_lines.h"
#include "check/value_scan.h"
#include "document/document_edit.h"
#include "document/file_bytes.h"
#include "document/skin_error.h"
#include "document/value_text.h"
#include "overlay/picture_loader.h"
#include "session/editor_state.h"

namespace pavona {

namespace {

// Checks the pages of one skin copy, one after the other, into one list of problems.
class PageChecker {
 public:
  // lines_ is built once from the document's source text, so every line number refers to the text
  // as parsed, not to the repaired copy.
  PageChecker(EditorState& state, ShowRecorder& recorder)
      : state_(state), recorder_(recorder), lines_(state.document.Source().text()) {}

  void Check(const SkinPage& page) {
    page_ = &page;
    // FindElement creates nothing, so a page element that does not exist yet gives a null node:
    // the scans are skipped, and the lookup is tried again after the build.
    pageElement_ = FindElement(state_.document, page.elementPath);
    if (pageElement_)
      ScanElements();
    QImage picture;
    try {
      // An unreadable picture ends this page with a single error; neither the show nor the object
      // checks run for it.
      picture = LoadSkinPicture(page.pictureFile);
    } catch (const SkinError& error) {
      Add(Severity::Error, pageElement_, error.what());
      return;
    }
    recorder_.Take();  // what the scan's repairs wrote is no correction of the page show
    std::string buildError;
    // The show's error is kept rather than returned, so the messages recorded before the fault and
    // the faults of the objects already built are still reported.
    try {
      ShowSkinPage(state_, page, picture);
    } catch (const SkinError& error) {
      buildError = error.what();
    }
    if (!pageElement_)
      pageElement_ = FindElement(state_.document, page.elementPath);  // the build made it
    // Within a page, problems come in this order: show messages, then the build error, then object
    // faults.
    AddShowMessages();
    if (!buildError.empty())
      AddBuildError(buildError);
    AddObjectFaults(picture.size());
  }

  std::vector<SkinProblem> Take() { return std::move(problems_); }

 private:
  void Add(Severity severity, pugi::xml_node node, std::string message,
           std::string objectPath = std::string()) {
    SkinProblem problem;
    problem.severity = severity;
    problem.pageKey = page_->key;
    problem.pageName = page_->name;
    // A null node stands for the page as a whole: the path falls back to the page path and the
    // line to the page element's, which is 0 when that element is null too.
    problem.elementPath =
        node ? ProblemPath(node, pageElement_, page_->elementPath) : page_->elementPath;
    problem.line = lines_.LineOf(node ? node : pageElement_);
    problem.message = std::move(message);
    problem.objectPath = std::move(objectPath);
    // Pages that share an element would report its faults once each.
    if (reported_.insert(problem.elementPath + '\n' + problem.message).second)
      problems_.push_back(std::move(problem));
  }

  void ScanElements() {
    for (const BadValue& bad : FindBadValues(pageElement_)) {
      Add(Severity::Error, bad.value, bad.message);
      // Repaired on the copy, so the build goes on to the page's other faults.
      SetElementText(bad.value, bad.repair);
    }
    for (pugi::xml_node repeated : FindRepeatedNames(pageElement_))
      Add(Severity::Warning, repeated,
          "Another <" + std::string(repeated.name()) +
              "> comes before this one in the same element; the editor reads only the first");
    for (pugi::xml_node font : FindFontNames(pageElement_)) {
      const QString name = QString::fromUtf8(font.text().get());
      // StandIn is empty for an installed face; fontsReported_ is keyed by name, so each missing
      // face gets one warning per check, whichever element or page names it.
      const QString standIn = fonts_.StandIn(name);
      if (!standIn.isEmpty() && fontsReported_.insert(name).second)
        Add(Severity::Warning, font,
            "The font '" + name.toStdString() + "' is not installed on this machine; '" +
                standIn.toStdString() + "' is used instead");
    }
  }

  void AddShowMessages() {
    for (const RecordedMessage& said : recorder_.Take()) {
      std::string message = said.text.toStdString();
      // A correction is placed at the node it would change and reads "would correct 'old' to
      // 'new': " followed by the recorded text.
      if (said.corrected)
        message = "would correct " + QuotedText(said.oldText) + " to " + QuotedText(said.newText) +
                  ": " + message;
      Add(Severity::Warning, said.corrected ? said.corrected : pageElement_, message);
    }
  }

  // The build stops at its first fault, in the object it was making last.
  void AddBuildError(const std::string& message) {
    // An empty canvas leaves objectPath empty and the node null, so the error falls back to the
    // page element.
    const std::vector<OverlayObject*> made = state_.canvas.CanvasOwned();
    std::string objectPath;
    if (!made.empty())
      objectPath = ObjectElementPath(*made.back());
    const pugi::xml_node node =
        objectPath.empty() ? pugi::xml_node() : FindElement(state_.document, objectPath);
    Add(Severity::Error, node ? node : pageElement_, message, objectPath);
  }

  void AddObjectFaults(QSize pictureSize) {
    for (const ObjectFault& fault : FindObjectFaults(state_.canvas, pictureSize)) {
      const std::string objectPath = ObjectElementPath(*fault.object);
      const pugi::xml_node node =
          objectPath.empty() ? pugi::xml_node() : FindElement(state_.document, objectPath);
      // The fault's own flag chooses between an error and a warning.
      Add(fault.error ? Severity::Error : Severity::Warning, node ? node : pageElement_,
          fault.message, objectPath);
    }
  }

  // The menu picture names its element as a page record ("SCREENS_MAIN_MENU,main_off.png").
  static std::string ObjectElementPath(const OverlayObject& object) {
    // For "SCREENS_MAIN_MENU,main_off.png" this gives "SCREENS_MAIN_MENU"; a path without a comma
    // makes find return npos, so the whole path is kept.
    const std::string path = object.elementPath.toStdString();
    return path.substr(0, path.find(','));
  }

  EditorState& state_;
  ShowRecorder& recorder_;
  SourceLines lines_;
  FontFaces fonts_;
  const SkinPage* page_ = nullptr;
  pugi::xml_node pageElement_;
  std::vector<SkinProblem> problems_;
  std::set<std::string> reported_;
  std::set<QString> fontsReported_;
};

}  // namespace

SkinCheck::SkinCheck(std::string fileName, std::string bytes)
    : fileName_(std::move(fileName)),
      bytes_(std::move(bytes)),
      state_(std::make_unique<EditorState>()) {}

SkinCheck::~SkinCheck() = default;

SkinCheckResult SkinCheck::Run(const CheckProgress& progress) {
  EditorState& state = *state_;
  // bytes_ is moved out here, so it no longer holds the text after the first Run.
  OpenSkinCopy(state, fileName_, std::move(bytes_));
  ShowRecorder recorder;
  // The recorder watches the document for corrections and replaces the prompts; prompts is reset
  // below, so state keeps no pointer to this local recorder after Run returns.
  recorder.Watch(state.document);
  state.prompts = &recorder;

  const std::vector<SkinPage> pages = SkinPages(state);
  PageChecker checker(state, recorder);
  SkinCheckResult result;
  // With no page, the skin gets one problem whose page key, name and path are empty and whose line
  // is 0; severity keeps its default, Error.
  if (pages.empty()) {
    SkinProblem nothing;
    nothing.message =
        "This skin offers no page: none of the page pictures is in its Screens or Dialogs folder.";
    result.problems.push_back(std::move(nothing));
  }
  for (const SkinPage& page : pages) {
    checker.Check(page);
    ++result.pagesChecked;
    // pagesChecked counts only the pages actually checked, so a stop keeps the problems found so
    // far and reports a count below the total.
    if (progress && !progress(result.pagesChecked, static_cast<int>(pages.size())))
      break;
  }
  state.prompts = nullptr;
  for (SkinProblem& problem : checker.Take())
    result.problems.push_back(std::move(problem));
  return result;
}

SkinCheckResult CheckSkinFile(const std::string& chosen, const CheckProgress& progress) {
  // The chosen name is made a full file name first; the same name is passed to the check and used
  // to read the bytes.
  const std::string fileName = SkinFileFullName(chosen);
  SkinCheck check(fileName, ReadFileBytes(fileName));
  return check.Run(progress);
}

}  // namespace pavona
