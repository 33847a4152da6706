/*
 * Turns a label's text into a sample shown in place of a field name, using a fixed table of rules
 * built once. A rule holds when its page condition matches and the current text equals one of its
 * keys. The page condition is any page, one of a list of lower-case page image files, or one page
 * key. A rule's result is either a fixed sample or a value read from the time passed in.
 * SampleTextFor runs every rule in table order over the text as the rules before left it, so the
 * order of the Add functions decides which row wins where two share a key. RuleKeys lets texts
 * that no rule names return at once.
 */
#include "pages/sample_text.h"

#include <QSet>
#include <QStringList>
#include <vector>

namespace pavona {
namespace {

// How a rule's pages list is read: ignored, compared with the lowered page image file, or compared
// with the page key.
enum class PageScope { EveryPage, ImageFiles, PageKey };

// Clock values a sample can stand for, read from the time given when the rules run.
enum class ClockSample { None, Hour, Minute, Month, Day, Year, Time, Date };

// One row of the table: where the page condition holds and the text equals one of the keys
// exactly, the text becomes the sample.
struct SampleRule {
  PageScope scope = PageScope::EveryPage;
  QStringList pages;  // lower-case image files, or the one PageKey
  QStringList keys;
  QString sample;
  // When not None, the sample comes from ClockText and sample stays empty.
  ClockSample clock = ClockSample::None;
};

// Image file names must be given in lower case, since the page's file is lowered before comparing.
SampleRule OnImages(const QStringList& images, const QStringList& keys, const QString& sample) {
  return {PageScope::ImageFiles, images, keys, sample};
}

// The page key is compared exactly, letter case included.
SampleRule OnPage(const QString& pageKey, const QStringList& keys, const QString& sample) {
  return {PageScope::PageKey, {pageKey}, keys, sample};
}

SampleRule Everywhere(const QStringList& keys, const QString& sample) {
  return {PageScope::EveryPage, {}, keys, sample};
}

SampleRule FromClock(const QString& key, ClockSample clock) {
  return {PageScope::EveryPage, {}, {key}, {}, clock};
}

// prefix + (firstNumber + i) becomes samples[i] on that page: keyboard keys and the like.
void AddNumberedKeys(std::vector<SampleRule>& rules, const QString& pageKey, const QString& prefix,
                     const QStringList& samples) {
  // With prefix BUTTON, i = 0 gives the key BUTTON1 for samples[0], so numbering starts at 1.
  for (int i = 0; i < samples.size(); ++i)
    rules.push_back(OnPage(pageKey, {prefix + QString::number(i + 1)}, samples[i]));
}

void AddMainAndGpsRules(std::vector<SampleRule>& rules) {
  const QStringList main{QStringLiteral("main_off.png")};
  // These six hold only on the main screen's image, main_off.png.
  rules.push_back(OnImages(main, {"BUTTON1"}, "MEDIA"));
  rules.push_back(OnImages(main, {"BUTTON2"}, "RADIO"));
  rules.push_back(OnImages(main, {"BUTTON3"}, "XM"));
  rules.push_back(OnImages(main, {"BUTTON4"}, "NAV"));
  rules.push_back(OnImages(main, {"BUTTON5"}, "PHONE"));
  rules.push_back(OnImages(main, {"BUTTON6"}, "DVD"));

  // Any of CD, HD or USB on media_off.png shows 1.
  rules.push_back(OnImages({"media_off.png"}, {"CD", "HD", "USB"}, "1"));

  // The turn-by-turn secondary page is left out on purpose: its fields keep their names.
  const QStringList gps{"gps2_off.png",
                        "gps_off.png",
                        "gps_off_turn.png",
                        "fullgps2_off.png",
                        "fullgps_off.png",
                        "fullgps_off_turn.png",
                        "fullgps2_off_secondary.png",
                        "fullgps_off_secondary.png"};
  rules.push_back(OnImages(gps, {"WHERETO", "FULLWHERETO"}, "WHERE TO?"));
  rules.push_back(OnImages(gps, {"FULLMENU"}, "MENU"));
  rules.push_back(OnImages(gps, {"FULLHEADER"}, "HEADER"));
  rules.push_back(OnImages(
      gps,
      {"DIRECTIONHEADER", "TURNDIRECTIONHEADER", "FULLDIRECTIONHEADER", "TURNFULLDIRECTIONHEADER"},
      "direction"));
  rules.push_back(
      OnImages(gps, {"DIRECTION", "TURNDIRECTION", "FULLDIRECTION", "TURNFULLDIRECTION"}, "N"));
  rules.push_back(
      OnImages(gps, {"SPEEDUNIT", "TURNSPEEDUNIT", "FULLSPEEDUNIT", "TURNFULLSPEEDUNIT"}, "mph"));
  rules.push_back(OnImages(gps, {"SPEED", "TURNSPEED", "FULLSPEED", "TURNFULLSPEED"}, "0"));
  rules.push_back(OnImages(
      gps, {"SPEEDHEADER", "TURNSPEEDHEADER", "FULLSPEEDHEADER", "TURNFULLSPEEDHEADER"}, "speed"));
  // TIMEHEADER also has an every-page row further down. On these images this earlier row turns it
  // into "arrival time", which is no key, so the later row leaves it alone.
  rules.push_back(OnImages(gps, {"TIMEHEADER", "FULLTIMEHEADER"}, "arrival time"));
  rules.push_back(OnImages(
      gps, {"NEXTTURNHEADER", "TURNNEXTTURNHEADER", "FULLNEXTTURNHEADER", "TURNFULLNEXTTURNHEADER"},
      "next turn"));
  rules.push_back(OnImages(gps, {"NEXTTURN", "FULLNEXTTURN", "TURNFULLNEXTTURN"}, "Pavona Ave"));
  rules.push_back(OnImages(gps,
                           {"NEXTTURNDISTANCE", "TURNNEXTTURNDISTANCE", "FULLNEXTTURNDISTANCE",
                            "TURNFULLNEXTTURNDISTANCE"},
                           "0 yd"));
  // TIME has no every-page row, so on other images it keeps its name.
  rules.push_back(OnImages(gps, {"TIME", "FULLTIME"}, "4:00 PM"));
}

void AddDialogRules(std::vector<SampleRule>& rules) {
  // Address entry: BUTTONn is the n-th capital letter.
  rules.push_back(OnPage("Dialog_8", {"LISTHEADER"}, "Address Bar"));
  QStringList letters;
  // The loop gives the 26 letters A to Z, so BUTTON1 is A and BUTTON26 is Z; BUTTON27 and BUTTON28
  // are added by hand.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    letters << QString(QChar(letter));
  AddNumberedKeys(rules, "Dialog_8", "BUTTON", letters);
  rules.push_back(OnPage("Dialog_8", {"BUTTON27"}, "#"));
  rules.push_back(OnPage("Dialog_8", {"BUTTON28"}, "."));
  rules.push_back(OnPage("Dialog_8", {"SPACE"}, "_"));
  rules.push_back(OnPage("Dialog_8", {"SHIFT"}, "..."));

  rules.push_back(OnPage("Dialog_10", {"TITLE"}, "MAP VIEW MENU"));
  // The key BUTTON1 means 2D only on Dialog_10; on Dialog_8 the same key means A.
  AddNumberedKeys(rules, "Dialog_10", "BUTTON",
                  {"2D", "NIGHT SKIN", "ORIENT NORTH", "SHOW TURNS", "PLANNER MODE", "VOICE OFF"});

  rules.push_back(OnPage("Dialog_11", {"TITLE"}, "NAVIGATION MENU"));
  rules.push_back(OnPage("Dialog_11", {"PAGE"}, "PAGE 1/2"));
  AddNumberedKeys(rules, "Dialog_11", "BUTTON",
                  {"NEW ADDRESS", "HOME", "HISTORY", "CANCEL ROUTE", "FAVORITES", "AVOID ROADS"});

  rules.push_back(OnPage("Dialog_12", {"TITLE"}, "NAVIGATION MENU"));
  rules.push_back(OnPage("Dialog_12", {"PAGE"}, "PAGE 2/2"));
  AddNumberedKeys(rules, "Dialog_12", "BUTTON",
                  {"GAS", "SHOPPING", "MORE POI'S", "FOOD", "HOTELS", "TRIP PLANNER"});

  rules.push_back(OnPage("Dialog_15", {"PASSWORDOK"}, "OK"));

  // On-screen keyboard: BUTTON1 to BUTTON33 are the QWERTY keys row by row.
  rules.push_back(OnPage("Dialog_17", {"HEADER"}, "Search Library"));
  rules.push_back(OnPage("Dialog_17", {"ALT"}, "..."));
  AddNumberedKeys(
      rules, "Dialog_17", "BUTTON",
      {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "a", "s", "d", "f", "g", "h", "j",
       "k", "l", ";", "'", "z", "x", "c", "v", "b", "n", "m", ",", ".", "/", "[", "]"});

  // "RESOLTUION" is the caption the host's setup dialog is known by; kept as it is.
  AddNumberedKeys(rules, "Dialog_21", "LABEL",
                  {"DAY SKIN", "NIGHT SKIN", "LANGUAGE", "RESOLTUION", "AUTOPLAY MEDIA",
                   "HIDE CURSOR", "FULLSCREEN", "CLICK SOUNDS"});
  AddNumberedKeys(rules, "Dialog_21", "BUTTON",
                  {"Zelkor WS Day", "Zelkor WS Night", "English", "848x480"});
  rules.push_back(OnPage("Dialog_21", {"TITLE"}, "GENERAL"));
  rules.push_back(OnPage("Dialog_21", {"PAGE"}, "PAGE 1/4"));
}

void AddEveryPageRules(std::vector<SampleRule>& rules) {
  rules.push_back(Everywhere({"BUTTON5ON", "BUTTON6ON", "BUTTON7ON", "BUTTON8ON"}, "ON"));
  rules.push_back(Everywhere({"BUTTON5OFF", "BUTTON6OFF", "BUTTON7OFF", "BUTTON8OFF"}, "OFF"));
  rules.push_back(Everywhere({"PLAYNOW"}, "PLAY"));
  rules.push_back(Everywhere({"MEDIAMANAGER"}, "MY LIBRARY"));
  const QStringList digitWords{"ONE", "TWO",   "THREE", "FOUR", "FIVE",
                               "SIX", "SEVEN", "EIGHT", "NINE", "ZERO"};
  // i runs from 0 to 9, and (i + 1) % 10 makes ONE and NUMBER1 show 1, and ZERO and NUMBER10 show
  // 0.
  for (int i = 0; i < digitWords.size(); ++i)
    rules.push_back(Everywhere({digitWords[i], "NUMBER" + QString::number(i + 1)},
                               QString::number((i + 1) % 10)));
  rules.push_back(Everywhere({"POUND"}, "#"));
  rules.push_back(Everywhere({"ASTERISK"}, "*"));
  rules.push_back(Everywhere({"PERIOD"}, "."));

  // A label whose text is HOUR shows the hour of the time given, 0 to 23 as QTime reports it,
  // rather than a fixed sample.
  rules.push_back(FromClock("HOUR", ClockSample::Hour));
  rules.push_back(FromClock("MINUTE", ClockSample::Minute));
  rules.push_back(FromClock("MONTH", ClockSample::Month));
  rules.push_back(FromClock("DAY", ClockSample::Day));
  rules.push_back(FromClock("YEAR", ClockSample::Year));
  rules.push_back(FromClock("TIMELBL", ClockSample::Time));
  rules.push_back(FromClock("DATELBL", ClockSample::Date));

  // These come after the clock rows so that the header words are not turned into numbers.
  rules.push_back(Everywhere({"HOURHEADER"}, "HOUR"));
  rules.push_back(Everywhere({"MINUTEHEADER"}, "MINUTE"));
  rules.push_back(Everywhere({"TIMEHEADER"}, "TIME (AM)"));
  rules.push_back(Everywhere({"DATEHEADER"}, "DATE"));
  rules.push_back(Everywhere({"MONTHHEADER"}, "MONTH"));
  rules.push_back(Everywhere({"DAYHEADER"}, "DAY"));
  rules.push_back(Everywhere({"YEARHEADER"}, "YEAR"));
  rules.push_back(Everywhere({"IMPORTCD"}, "IMPORT CD"));
  rules.push_back(Everywhere({"SYSTEMINFO"}, "SYSTEM INFO"));
  // Limited to one GPS image although it sits among the every-page rows; elsewhere EXIT keeps its
  // name.
  rules.push_back(OnImages({"fullgps_off_secondary.png"}, {"EXIT"}, "SHUTDOWN"));
  rules.push_back(Everywhere({"LOCKSCREEN"}, "LOCK SCREEN"));
  rules.push_back(Everywhere({"UPDATELIBRARY"}, "LIBRARY"));
  rules.push_back(Everywhere({"PREAMP"}, "PRE"));
  rules.push_back(Everywhere({"LISTCOUNT"}, "1/1"));
}

// The rules in the order they run; a later rule sees the text as the earlier ones left it.
const std::vector<SampleRule>& SampleRules() {
  // Built on first use and kept for the program's life; a function-local static is initialised
  // once, even with several threads.
  static const std::vector<SampleRule> rules = [] {
    std::vector<SampleRule> table;
    AddMainAndGpsRules(table);
    AddDialogRules(table);
    AddEveryPageRules(table);
    return table;
  }();
  return rules;
}

// Every text some rule turns into a sample: most labels' texts are none of them.
const QSet<QString>& RuleKeys() {
  static const QSet<QString> keys = [] {
    // The set holds the keys of page-limited rules too, so a text found here may still come back
    // unchanged.
    QSet<QString> all;
    for (const SampleRule& rule : SampleRules())
      for (const QString& key : rule.keys)
        all.insert(key);
    return all;
  }();
  return keys;
}

QString LastTwoCharacters(int number) {
  // For 123 this gives "23"; a one-digit number stays one digit.
  return QString::number(number).right(2);
}

// Hour, minute, month and day are not padded. For Time, hour 9 and minute 5 give "9:5". For Date,
// month 3 and day 7 give "3/7/" followed by the year's last two digits.
QString ClockText(ClockSample clock, const QDateTime& now) {
  const QDate date = now.date();
  const QTime time = now.time();
  switch (clock) {
    case ClockSample::Hour:
      return QString::number(time.hour());
    case ClockSample::Minute:
      return QString::number(time.minute());
    case ClockSample::Month:
      return QString::number(date.month());
    case ClockSample::Day:
      return QString::number(date.day());
    case ClockSample::Year:
      return LastTwoCharacters(date.year());
    case ClockSample::Time:
      return QString::number(time.hour()) + ':' + QString::number(time.minute());
    case ClockSample::Date:
      return QString::number(date.month()) + '/' + QString::number(date.day()) + '/' +
             LastTwoCharacters(date.year());
    case ClockSample::None:
      break;
  }
  // Reached only for None, which SampleTextFor never passes here.
  return {};
}

bool PageMatches(const SampleRule& rule, const QString& imageFile, const QString& pageKey) {
  switch (rule.scope) {
    case PageScope::EveryPage:
      return true;
    case PageScope::ImageFiles:
      // imageFile arrives lowered, so this match ignores the letter case of the page's file.
      return rule.pages.contains(imageFile);
    case PageScope::PageKey:
      return rule.pages.contains(pageKey);
  }
  return false;
}

}  // namespace

// On gps_off.png, TIMEHEADER becomes "arrival time" at its GPS row and stays so. On a page with
// another image it passes that row and becomes "TIME (AM)".
QString SampleTextFor(const QString& text, const std::string& pageImageFile, const QString& pageKey,
                      const QDateTime& now) {
  // No rule matches a text that is none of their keys, and none changes it.
  if (!RuleKeys().contains(text))
    return text;
  const QString imageFile = QString::fromStdString(pageImageFile).toLower();
  QString result = text;
  for (const SampleRule& rule : SampleRules()) {
    // Rules test result, not the original text, so one row can feed the next: a sample that is
    // itself a key would be turned again by a later row.
    if (!rule.keys.contains(result) || !PageMatches(rule, imageFile, pageKey))
      continue;
    result = rule.clock == ClockSample::None ? rule.sample : ClockText(rule.clock, now);
  }
  return result;
}

void ApplySampleText(OverlayObject& object, const std::string& pageImageFile,
                     const QString& pageKey, const QDateTime& now) {
  // Objects that are not labels keep their text.
  if (!object.isLabel())
    return;
  object.setText(SampleTextFor(object.text(), pageImageFile, pageKey, now));
}

}  // namespace pavona
