// The check of a whole skin: every page the skin offers is shown on a copy of the document,
// what showing it would say is collected instead of shown, and the page's elements and
// objects are looked over for the faults a page show does not report.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "check/skin_problem.h"

namespace pavona {

struct EditorState;

struct SkinCheckResult {
  std::vector<SkinProblem> problems;  // by page, in the order of the page tabs
  int pagesChecked = 0;
};

// Told after each page; a false answer stops the check after that page.
using CheckProgress = std::function<bool(int done, int total)>;

class SkinCheck {
 public:
  // fileName names the skin.xml whose text bytes is (the file itself, or the editor's working
  // document). What needs the caller's thread is made here; Run may then run on another
  // thread, and the check must be destroyed on the caller's thread again.
  SkinCheck(std::string fileName, std::string bytes);
  ~SkinCheck();
  SkinCheck(const SkinCheck&) = delete;
  SkinCheck& operator=(const SkinCheck&) = delete;

  // Throws SkinError when the text does not parse. Reads the skin's pictures; writes nothing.
  SkinCheckResult Run(const CheckProgress& progress = {});

 private:
  std::string fileName_;
  std::string bytes_;
  std::unique_ptr<EditorState> state_;
};

// Reads the skin.xml a user named and checks it. Throws SkinError when it cannot be read or
// parsed.
SkinCheckResult CheckSkinFile(const std::string& chosen, const CheckProgress& progress = {});

}  // namespace pavona
