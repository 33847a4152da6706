// Starts the editor; an optional argument names a skin.xml to open at once. "pavona check" and
// "pavona render" work on a skin without a window.
#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <vector>

#include "document/run_beside.h"
#include "main/commands.h"
#include "main/file_size_signal.h"
#include "main/tahoma_stand_ins.h"
#include "session/startup_values.h"
#include "shell/desktop_identity.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/qt_prompts.h"
#include "shell/widgets/startup_skin.h"

int main(int argc, char* argv[]) {
  pavona::IgnoreFileSizeSignal();
  QCoreApplication::setApplicationName(QString::fromLatin1(pavona::kApplicationTitle));
  QCoreApplication::setApplicationVersion(QStringLiteral(PAVONA_VERSION));

  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  if (pavona::IsSkinCommand(arguments)) {
    // No display is needed: the commands paint into pictures only.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication terminal(argc, argv);
    pavona::PreferTahomaStandIns();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return pavona::RunSkinCommand(arguments, out, err);
  }

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Edits skins of the Velmora car front end.\n") +
                                   pavona::SkinCommandsHelp());
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("skin"), QStringLiteral("The skin.xml to open."),
                               QStringLiteral("[skin]"));

  // Help and version answer on the terminal without a window, so they need no display.
  parser.parse(arguments);
  if (parser.isSet(help) || parser.isSet(version) || parser.isSet(QStringLiteral("help-all"))) {
    QCoreApplication terminal(argc, argv);
    parser.process(terminal);  // prints the answer and ends the program
  }

  QApplication application(argc, argv);
  parser.process(application);  // an unknown option ends the program with a message
  const QStringList skins = parser.positionalArguments();
  if (skins.size() > 1) {
    std::fputs(qPrintable(QCoreApplication::applicationName() +
                          QStringLiteral(": Give one skin file at most.\n")),
               stderr);
    return EXIT_FAILURE;
  }
  // The program's icon is decoded, and the skin read, while the window is made.
  std::future<std::vector<QImage>> iconPictures = pavona::RunBeside(pavona::ProgramIconPictures);
  std::unique_ptr<pavona::SkinReadAhead> readAhead;
  if (!skins.isEmpty())
    readAhead = std::make_unique<pavona::SkinReadAhead>(skins.front().toStdString());
  pavona::PreferTahomaStandIns();

  pavona::QtPrompts prompts;
  pavona::MainWindow form(prompts);
  pavona::SetDesktopIdentity(pavona::IconOf(iconPictures.get()));
  prompts.setParentWidget(&form);
  form.show();

  if (!skins.isEmpty())
    pavona::OpenStartupSkin(form, prompts, skins.front(), std::move(readAhead));
  return QApplication::exec();
}
