/*
 * Turns SkinProblems into text: counts by severity, one compiler-style line per problem, a
 * one-line summary and an indented JSON report.
 */
#include "check/skin_problem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace pavona {

namespace {

std::string Counted(int count, const char* word) {
  // Adds "s" for every count but one: (1, "error") gives "1 error", while (0, "page") gives "0
  // pages".
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

}  // namespace

const char* SeverityWord(Severity severity) {
  return severity == Severity::Error ? "error" : "warning";
}

int CountProblems(const std::vector<SkinProblem>& problems, Severity severity) {
  return static_cast<int>(
      std::count_if(problems.begin(), problems.end(),
                    [severity](const SkinProblem& p) { return p.severity == severity; }));
}

std::string ProblemLine(const std::string& fileName, const SkinProblem& problem) {
  std::string line = fileName + ":";
  if (problem.line > 0)
    line += std::to_string(problem.line) + ":";
  line += std::string(" ") + SeverityWord(problem.severity) + ": ";
  // A problem of the whole skin has no element path, so the message follows the severity directly.
  if (!problem.elementPath.empty())
    line += problem.elementPath + ": ";
  return line + problem.message;
}

std::string ProblemsSummary(const std::vector<SkinProblem>& problems, int pagesChecked) {
  return Counted(CountProblems(problems, Severity::Error), "error") + ", " +
         Counted(CountProblems(problems, Severity::Warning), "warning") + " in " +
         Counted(pagesChecked, "page");
}

QByteArray ProblemsJson(const std::string& fileName, const std::vector<SkinProblem>& problems,
                        int pagesChecked) {
  QJsonArray list;
  for (const SkinProblem& problem : problems) {
    QJsonObject entry;
    entry["severity"] = QString::fromLatin1(SeverityWord(problem.severity));
    entry["page"] = QString::fromStdString(problem.pageName);
    entry["pageKey"] = problem.pageKey;
    entry["element"] = QString::fromStdString(problem.elementPath);
    // Unlike the text line, the JSON always has a line field, and it is 0 when the line is
    // unknown.
    entry["line"] = problem.line;
    entry["message"] = QString::fromStdString(problem.message);
    list.append(entry);
  }
  QJsonObject all;
  all["file"] = QString::fromStdString(fileName);
  all["pages"] = pagesChecked;
  // The counts are taken over the same list that is written below, so they always match its
  // entries.
  all["errors"] = CountProblems(problems, Severity::Error);
  all["warnings"] = CountProblems(problems, Severity::Warning);
  all["problems"] = list;
  return QJsonDocument(all).toJson(QJsonDocument::Indented);
}

}  // namespace pavona
