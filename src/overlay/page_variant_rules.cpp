/*
 * Decides whether an entry of a page element shared by several pages is hidden on the page shown,
 * using a fixed table of rows. Each row pairs trigger words with either a list of page picture
 * files or a single page key. The markup overload turns a substring search into a contains
 * callback and forwards it to the callback overload. That overload hides the entry as soon as any
 * row both applies to the page and matches the markup. PageVariantWords concatenates every row's
 * words in table order.
 */
#include "overlay/page_variant_rules.h"

#include <algorithm>
#include <vector>

namespace pavona {

namespace {

using Words = std::vector<const char*>;

// An entry is hidden when any row holds: its markup contains one of the words (or, for a
// "lacks" row, none of them) and the page picture is one of the files or the key matches.
struct VariantRule {
  Words words;
  // Inverts the word test: the row matches when the markup contains none of the words.
  bool lacks;
  Words imageFiles;
  // When not null, only this key decides whether the row applies, and imageFiles is ignored.
  const char* pageKey;
};

// Shared by the TURNNEXT, TURNBY, TURNSPEED, HIDETURNS and TURNDIRECTION rows.
const Words kGpsStatusPages = {"gps_off.png", "fullgps_off.png", "fullgps_off_secondary.png"};
// Shared by the WHERETO row and the GAS, FOOD and HOTEL row.
const Words kGpsNoWhereTo = {"gps_off.png", "gps_off_turn.png", "fullgps_off.png",
                             "fullgps_off_turn.png", "fullgps_off_secondary.png"};

// A function-local static is built once on first call and returned by reference, so callers never
// copy the table.
const std::vector<VariantRule>& Rules() {
  static const std::vector<VariantRule> rules = {
      {{"SLIDESHOW"}, false, {"media_off.png"}, nullptr},
      {{"VISUALIZATION"}, false, {"mediaart_off.png"}, nullptr},
      {{"FULL"},
       false,
       {"gps2_off.png", "gps_off.png", "gps_off_turn.png", "external_off.png"},
       nullptr},
      {{"TURN"},
       false,
       {"gps2_off.png", "fullgps2_off.png", "fullgps2_off_secondary.png"},
       nullptr},
      {{"TURNNEXT"}, false, kGpsStatusPages, nullptr},
      {{"TURNBY"}, false, kGpsStatusPages, nullptr},
      {{"TURNSPEED"}, false, kGpsStatusPages, nullptr},
      {{"HIDETURNS"}, false, kGpsStatusPages, nullptr},
      {{"TURNDIRECTION"}, false, kGpsStatusPages, nullptr},
      {{"PAGE"},
       false,
       {"gps2_off.png", "gps_off.png", "fullgps2_off.png", "fullgps_off.png",
        "fullgps2_off_secondary.png", "fullgps_off_secondary.png"},
       nullptr},
      {{"TIME"},
       false,
       {"gps2_off.png", "gps_off_turn.png", "fullgps2_off.png", "fullgps_off_turn.png",
        "fullgps2_off_secondary.png"},
       nullptr},
      {{"WHERETO"}, false, kGpsNoWhereTo, nullptr},
      {{"GAS", "FOOD", "HOTEL"}, false, kGpsNoWhereTo, nullptr},
      {{"<SPEED>", "<SPEEDUNIT>", "<DIRECTION>", "<SPEEDHEADER>", "<DIRECTIONHEADER>", "<NEXTTURN>",
        "<NEXTTURNHEADER>", "<NEXTTURNDISTANCE>"},
       false,
       {"gps_off_turn.png"},
       nullptr},
      {{"<TURNFULLSPEEDHEADER>", "<TURNFULLSPEED>", "<TURNFULLSPEEDUNIT>",
        "<TURNFULLNEXTTURNHEADER>", "<TURNFULLNEXTTURN>", "<TURNFULLDIRECTIONHEADER>",
        "<TURNFULLDIRECTION>", "<TURNFULLNEXTTURNDISTANCE>"},
       false,
       {"fullgps_off.png", "fullgps_off_secondary.png"},
       nullptr},
      {{"<FULLSPEEDHEADER>", "<FULLSPEED>", "<FULLDIRECTION>", "<FULLSPEEDUNIT>",
        "<FULLDIRECTIONHEADER>", "<FULLNEXTTURNHEADER>", "<FULLNEXTTURNDISTANCE>",
        "<FULLNEXTTURN>"},
       false,
       {"fullgps_off_turn.png"},
       nullptr},
      {{"FULL"},
       true,
       {"fullgps2_off.png", "fullgps_off.png", "fullgps_off_turn.png", "fullgps2_off_secondary.png",
        "fullgps_off_secondary.png", "fullexternal_off.png"},
       nullptr},
      {{"SECONDARY"}, false, {"gps_off_turn.png"}, nullptr},
      {{"<LOAD>"}, false, {}, "Dialog_6"},
      {{"<PASSWORDOK>"}, false, {}, "Dialog_14"},
      {{"<OK>", "<CLOSE>"}, false, {}, "Dialog_15"},
  };
  return rules;
}

// Both tests are exact and case-sensitive: the key against pageKey, otherwise the picture against
// each listed file name.
bool OnPage(const VariantRule& rule, const std::string& imageFile, const QString& pageKey) {
  if (rule.pageKey)
    return pageKey == QLatin1String(rule.pageKey);
  return std::any_of(rule.imageFiles.begin(), rule.imageFiles.end(),
                     [&](const char* file) { return imageFile == file; });
}

bool MarkupMatches(const VariantRule& rule, const std::function<bool(const char*)>& contains) {
  const bool found = std::any_of(rule.words.begin(), rule.words.end(), contains);
  // For the "FULL" lacks row on fullgps_off.png, an entry whose markup has no "FULL" anywhere is
  // hidden.
  return rule.lacks ? !found : found;
}

}  // namespace

bool PageVariantHides(const std::string& markup, const std::string& pageImageFile,
                      const QString& pageKey) {
  // A plain substring search: "TURN" is also found inside "TURNNEXT" or "<TURNFULLSPEED>", so on
  // gps2_off.png the TURN row hides entries holding either word.
  return PageVariantHides(
      [&markup](const char* word) { return markup.find(word) != std::string::npos; }, pageImageFile,
      pageKey);
}

bool PageVariantHides(const std::function<bool(const char*)>& contains,
                      const std::string& pageImageFile, const QString& pageKey) {
  const auto& rules = Rules();
  return std::any_of(rules.begin(), rules.end(), [&](const VariantRule& rule) {
    // any_of stops at the first row that hides, so the order of the rows never changes the result.
    return OnPage(rule, pageImageFile, pageKey) && MarkupMatches(rule, contains);
  });
}

std::vector<const char*> PageVariantWords() {
  std::vector<const char*> words;
  // Words are not deduplicated: "FULL" appears twice, once from each of its rows.
  for (const VariantRule& rule : Rules())
    words.insert(words.end(), rule.words.begin(), rule.words.end());
  return words;
}

}  // namespace pavona
