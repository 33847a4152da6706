// One fault a check of a skin finds, and the forms it is reported in: the line compilers
// print, a summary, and JSON.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace pavona {

enum class Severity { Error, Warning };

struct SkinProblem {
  Severity severity = Severity::Error;
  // The editor's key of the page ("Screen_9") and the page's name on the command line and in
  // the problems list ("SCREENS_RADIO"); both empty for a problem of the whole skin.
  QString pageKey;
  std::string pageName;
  // Where the fault is: the page's element path and the path below it
  // ("SCREENS_RADIO BUTTONS/BUTTON3/X"), and its line in skin.xml (0: unknown).
  std::string elementPath;
  int line = 0;
  std::string message;
  // The element path of the object on the page the fault concerns, as the page build names
  // it ("SCREENS_RADIO_BUTTONS_BUTTON3"); empty when it concerns no object.
  std::string objectPath;
};

const char* SeverityWord(Severity severity);
int CountProblems(const std::vector<SkinProblem>& problems, Severity severity);

// "skin.xml:12: error: SCREENS_RADIO BUTTONS/BUTTON3/X: 'abc' is not a valid integer value"
std::string ProblemLine(const std::string& fileName, const SkinProblem& problem);
// "2 errors, 1 warning in 51 pages"
std::string ProblemsSummary(const std::vector<SkinProblem>& problems, int pagesChecked);
// {"file": ..., "pages": n, "errors": n, "warnings": n, "problems": [{...}, ...]}
QByteArray ProblemsJson(const std::string& fileName, const std::vector<SkinProblem>& problems,
                        int pagesChecked);

}  // namespace pavona
