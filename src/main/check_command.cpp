/*
 * Parses the check command's arguments, runs CheckSkinFile on the single skin named and prints its
 * problems, either as one text line each followed by a summary or as JSON. A parse failure, a
 * wrong number of skins, an unknown format or a SkinError while reading the skin all end with
 * kCommandNoSkin. Otherwise the exit code comes from counting errors and, with --werror, warnings.
 */
#include "main/check_command.h"

#include <QCommandLineParser>

#include "check/skin_check.h"
#include "document/skin_error.h"
#include "main/commands.h"

namespace pavona {

int RunCheckCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Checks every page of a skin as showing it in the editor would, and more, without "
      "changing anything. Exit code: 0 without errors, 1 with errors (or warnings with "
      "--werror), 2 when the skin cannot be opened."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption format(QStringLiteral("format"),
                                  QStringLiteral("text (one line per problem) or json."),
                                  QStringLiteral("format"), QStringLiteral("text"));
  const QCommandLineOption werror(QStringLiteral("werror"),
                                  QStringLiteral("Warnings count as errors for the exit code."));
  parser.addOption(format);
  parser.addOption(werror);
  parser.addPositionalArgument(QStringLiteral("skin"), QStringLiteral("The skin.xml to check."));

  // parse rather than process, so a bad option returns an exit code here instead of ending the
  // process.
  if (!parser.parse(arguments)) {
    err << parser.errorText() << '\n';
    return kCommandNoSkin;
  }
  if (parser.isSet(help)) {
    // arguments.front() is the joined name RunSkinCommand put first, so the usage line reads
    // "pavona check".
    out << CommandHelp(parser, arguments.front());
    return kCommandClean;
  }
  const QStringList skins = parser.positionalArguments();
  const QString form = parser.value(format);
  // Both mistakes share one exit code, and the message names the skin count first: no skin and
  // format "xml" prints "Give one skin file."
  if (skins.size() != 1 || (form != QLatin1String("text") && form != QLatin1String("json"))) {
    err << (skins.size() != 1 ? QStringLiteral("Give one skin file.")
                              : QStringLiteral("The format is text or json."))
        << '\n';
    return kCommandNoSkin;
  }

  // Problems name the file as the user did, as compilers do.
  const std::string shown = skins.front().toStdString();
  SkinCheckResult result;
  try {
    result = CheckSkinFile(shown);
  } catch (const SkinError& error) {
    err << "pavona: " << QString::fromStdString(error.what()) << '\n';
    return kCommandNoSkin;
  }

  if (form == QLatin1String("json")) {
    out << ProblemsJson(shown, result.problems, result.pagesChecked);
  } else {
    for (const SkinProblem& problem : result.problems)
      out << QString::fromStdString(ProblemLine(shown, problem)) << '\n';
    out << QString::fromStdString(ProblemsSummary(result.problems, result.pagesChecked)) << '\n';
  }
  const int errors = CountProblems(result.problems, Severity::Error);
  const int warnings = CountProblems(result.problems, Severity::Warning);
  // Example: 0 errors and 3 warnings gives 0 without --werror and 1 with it.
  return errors > 0 || (parser.isSet(werror) && warnings > 0) ? kCommandFaults : kCommandClean;
}

}  // namespace pavona
