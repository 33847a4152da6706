/*
 * Implements the render command. ParseRenderArguments turns the arguments into a RenderRequest or
 * a message on err. RunRenderCommand then loads the skin into a SkinRender, picks the page indices
 * to draw and runs them, handing each finished picture to a callback that writes it as PNG. The
 * callback's flags and the error stream are guarded by one mutex, since the render is given a
 * thread count. Exit codes rank an unwritten file above a failed page, and a failed page above
 * success.
 */
#include "main/render_command.h"
#include "document/skin_files.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <mutex>

#include "check/skin_copy.h"
#include "check/skin_render.h"
#include "document/file_bytes.h"
#include "document/skin_error.h"
#include "main/commands.h"

namespace pavona {

namespace {

// A request with an empty skin must not run: it is returned after help and after every argument
// error.
struct RenderRequest {
  QString skin;
  QString page;  // empty with --all
  QString output;
  RenderOptions options;
  int threads = 2;
};

// The request, or an empty skin after telling err what is wrong.
RenderRequest ParseRenderArguments(const QStringList& arguments, QTextStream& out, QTextStream& err,
                                   bool& helped) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Writes pictures of a skin's pages as the editor shows them: the page picture with its "
      "buttons, texts, icons, logo and menu. Pages are named by their element path "
      "(SCREENS_MAIN); pages that share one add their picture's name "
      "(SCREENS_MEDIA-mediaart_off). Nothing in the skin's folder is changed."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The page to render."),
                                QStringLiteral("page"));
  const QCommandLineOption all(QStringLiteral("all"),
                               QStringLiteral("Every page, one PNG each in the output folder."));
  const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                  QStringLiteral("The PNG file (--page) or folder (--all)."),
                                  QStringLiteral("path"));
  const QCommandLineOption noOverlay(
      QStringLiteral("no-overlay"),
      QStringLiteral("Leave out the button outlines the editor draws to edit them."));
  const QCommandLineOption scale(QStringLiteral("scale"),
                                 QStringLiteral("Enlarge every picture N times."),
                                 QStringLiteral("N"), QStringLiteral("1"));
  const QCommandLineOption threads(QStringLiteral("threads"),
                                   QStringLiteral("Render up to N pages at once."),
                                   QStringLiteral("N"), QStringLiteral("2"));
  parser.addOptions({page, all, output, noOverlay, scale, threads});
  parser.addPositionalArgument(QStringLiteral("skin"), QStringLiteral("The skin.xml to render."));

  // request starts with an empty skin, so each early return below marks failure; helped tells help
  // apart from failure.
  RenderRequest request;
  helped = false;
  if (!parser.parse(arguments)) {
    err << parser.errorText() << '\n';
    return request;
  }
  if (parser.isSet(help)) {
    out << CommandHelp(parser, arguments.front());
    helped = true;
    return request;
  }
  bool scaleRead = false;
  bool threadsRead = false;
  // toInt clears the flag on text that is not a whole number ("2x" gives 0 and false), and the
  // checks below reject it.
  request.options.scale = parser.value(scale).toInt(&scaleRead);
  request.threads = parser.value(threads).toInt(&threadsRead);
  request.options.editorMarks = !parser.isSet(noOverlay);
  request.page = parser.value(page);
  request.output = parser.value(output);
  QString wrong;
  // The checks run in order and only the first failing one is reported; comparing isSet(page) with
  // isSet(all) catches both neither and both given.
  if (parser.positionalArguments().size() != 1)
    wrong = QStringLiteral("Give one skin file.");
  else if (parser.isSet(page) == parser.isSet(all))
    wrong = QStringLiteral("Give either --page PAGE or --all.");
  else if (request.output.isEmpty())
    wrong = QStringLiteral("Give the output with -o.");
  else if (!scaleRead || request.options.scale < 1 || request.options.scale > 16)
    wrong = QStringLiteral("The scale is a whole number from 1 to 16.");
  else if (!threadsRead || request.threads < 1)
    wrong = QStringLiteral("The threads are a whole number from 1.");
  if (!wrong.isEmpty()) {
    err << wrong << '\n';
    return request;
  }
  // The skin is filled in last, only once every check has passed.
  request.skin = parser.positionalArguments().front();
  return request;
}

}  // namespace

int RunRenderCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  bool helped = false;
  const RenderRequest request = ParseRenderArguments(arguments, out, err, helped);
  // Help also leaves request.skin empty, so helped must be tested before the empty skin.
  if (helped)
    return kCommandClean;
  if (request.skin.isEmpty())
    return kCommandNoSkin;

  std::unique_ptr<SkinRender> render;
  try {
    // Any SkinError from naming, reading or loading the skin ends with kCommandNoSkin before any
    // page is drawn.
    const std::string fileName = SkinFileFullName(request.skin.toStdString());
    render = std::make_unique<SkinRender>(fileName, ReadFileBytes(fileName), request.threads);
  } catch (const SkinError& error) {
    err << "pavona: " << QString::fromStdString(error.what()) << '\n';
    return kCommandNoSkin;
  }

  std::vector<std::size_t> which;
  // With --all every page index is drawn; the output folder and any missing parents are made
  // first, and mkpath also succeeds when the folder exists.
  if (request.page.isEmpty()) {
    for (std::size_t n = 0; n < render->pages().size(); ++n)
      which.push_back(n);
    if (!QDir().mkpath(request.output)) {
      err << "pavona: Cannot make the folder \"" << request.output << "\"\n";
      return kCommandNoSkin;
    }
  } else if (const SkinPage* found = render->Find(request.page.toStdString())) {
    // Find returns a pointer into pages(), so subtracting the array's start gives the page's
    // index.
    which.push_back(static_cast<std::size_t>(found - render->pages().data()));
  } else {
    err << "pavona: The skin has no page " << request.page << '\n';
    return kCommandNoSkin;
  }

  std::mutex reporting;
  bool stopped = false;
  bool unwritten = false;
  render->Run(which, request.options,
              [&](const SkinPage& page, const QImage& image, const std::string& error) {
                // With --all each page goes to OUTPUT/<page name>.png; a single page goes to the
                // -o path as given.
                const QString file =
                    request.page.isEmpty()
                        ? QDir(request.output)
                              .filePath(QString::fromStdString(page.name) + QStringLiteral(".png"))
                        : request.output;
                QFile out(file);
                // Opening and writing happen before the lock, so files of different pages can be
                // written at once; && stops at the first failing step, and a null image is never
                // opened.
                const bool written = !image.isNull() && out.open(QIODevice::WriteOnly) &&
                                     WritePagePng(image, out) && out.flush();
                const std::lock_guard<std::mutex> lock(reporting);
                // A page's error sets stopped; the picture, when there is one, has already been
                // tried above.
                if (!error.empty()) {
                  stopped = true;
                  err << "pavona: " << QString::fromStdString(page.name) << ": "
                      << QString::fromStdString(error) << '\n';
                }
                // A null image is not a write failure: only a real picture that could not be saved
                // counts.
                if (!written && !image.isNull()) {
                  unwritten = true;
                  err << "pavona: Cannot write \"" << file << "\"\n";
                }
              });
  // An unwritten file outranks page errors: exit 2 even when some pages also failed.
  if (unwritten)
    return kCommandNoSkin;
  return stopped ? kCommandFaults : kCommandClean;
}

}  // namespace pavona
