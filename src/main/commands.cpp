/*
 * Dispatches the windowless check and render commands. IsSkinCommand recognises them by the second
 * argument, and RunSkinCommand rebuilds the argument list so each command parses as if its name
 * were the program. CommandHelp patches the parser's usage line to match.
 */
#include "main/commands.h"

#include "main/check_command.h"
#include "main/render_command.h"

namespace pavona {

bool IsSkinCommand(const QStringList& arguments) {
  // arguments[0] is the program, so two entries are needed before index 1 is read; a lone program
  // name is no command.
  return arguments.size() > 1 &&
         (arguments[1] == QLatin1String("check") || arguments[1] == QLatin1String("render"));
}

int RunSkinCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  // The command's own parser sees "pavona check" as its program name.
  QStringList own = arguments.mid(2);
  // Example: ["pavona", "check", "a.xml", "--werror"] becomes ["pavona check", "a.xml",
  // "--werror"].
  own.prepend(arguments[0] + QLatin1Char(' ') + arguments[1]);
  if (arguments[1] == QLatin1String("check"))
    return RunCheckCommand(own, out, err);
  // Any name other than "check" runs render, so callers test IsSkinCommand first.
  return RunRenderCommand(own, out, err);
}

QString CommandHelp(const QCommandLineParser& parser, const QString& command) {
  // The parser names the program as the application was started.
  QString help = parser.helpText();
  const qsizetype options = help.indexOf(QStringLiteral(" [options]"));
  // Only the text before " [options]" is replaced: "Usage: /usr/bin/pavona [options] skin" becomes
  // "Usage: pavona check [options] skin"; help without that marker is returned as it is.
  if (help.startsWith(QStringLiteral("Usage: ")) && options > 0)
    help.replace(0, options, QStringLiteral("Usage: ") + command);
  return help;
}

QString SkinCommandsHelp() {
  return QStringLiteral(
      "Opens the skin.xml given in the editor's window, or runs a command on it without a "
      "window:\n"
      "  pavona check SKIN.xml [--format json] [--werror]\n"
      "      Checks every page of the skin and lists its problems; exit code 0 without\n"
      "      errors, 1 with errors, 2 when the skin cannot be opened.\n"
      "  pavona render SKIN.xml (--page PAGE -o FILE.png | --all -o FOLDER)\n"
      "                [--no-overlay] [--scale N] [--threads N]\n"
      "      Writes pictures of pages as the editor shows them.\n"
      "  pavona check --help, pavona render --help: the options of each.");
}

}  // namespace pavona
