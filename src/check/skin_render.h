// Pictures of a skin's pages as the page area shows them: the page picture with its buttons,
// labels in their fonts and colours, icons, logo and menu. Pages are built on copies of the
// document, one per thread, so several are rendered at once; nothing is written to the skin.
#pragma once

#include <QIODevice>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "check/skin_copy.h"

namespace pavona {

struct RenderOptions {
  // Without it the button shapes, which the editor draws to edit them, are left out: the
  // page as the front end shows it.
  bool editorMarks = true;
  // Each pixel of the page becomes a scale x scale square.
  int scale = 1;
};

// The page shown in state painted as the page area paints it, cut to the page picture.
QImage PaintShownPage(const EditorState& state, const RenderOptions& options);

// Writes a rendered page as PNG (EncodePagePng); whether all of it was written.
bool WritePagePng(const QImage& image, QIODevice& device);

class SkinRender {
 public:
  // Reads the document from bytes (the text of fileName) on the caller's thread, and makes
  // what the other threads need there too; throws SkinError when it does not parse.
  SkinRender(const std::string& fileName, std::string bytes, int threads);
  ~SkinRender();
  SkinRender(const SkinRender&) = delete;
  SkinRender& operator=(const SkinRender&) = delete;

  const std::vector<SkinPage>& pages() const { return pages_; }
  // The page of that name or editor key ("SCREENS_MAIN", "Screen_0"); nullptr for none.
  const SkinPage* Find(const std::string& nameOrKey) const;

  // Called once per page, from any of the rendering threads at once; error is what the
  // window would have said while showing the page (the image then holds what was built).
  using PageDone =
      std::function<void(const SkinPage& page, const QImage& image, const std::string& error)>;
  // Renders the pages given (indexes into pages()) on up to the threads given.
  void Run(const std::vector<std::size_t>& which, const RenderOptions& options,
           const PageDone& done);

 private:
  struct Worker;
  std::string fileName_;
  std::string bytes_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<SkinPage> pages_;
};

}  // namespace pavona
