/*
 * Checks SampleTextFor, which turns a label's text into sample text chosen by the image file name,
 * the page key and a given moment, and ApplySampleText, which puts that text on a label and refits
 * its width. The data rows cover the rule groups, the order in which rules are tried, exact key
 * matching and the "down" picture variants. A key that no rule matches comes back unchanged. Clock
 * fields are checked against fixed moments, so every expected number is known in advance. Objects
 * that are not labels keep their text and bounds.
 */
#include <QFontMetrics>
#include <QtTest>

#include "overlay/overlay_model.h"
#include "pages/sample_text.h"

using namespace pavona;

namespace {

// 9:05 on 3 July 2009: every clock field has a leading zero to drop.
QDateTime MorningOfThirdJuly() {
  // Each clock field here is below ten, so every dropped leading zero shows.
  return QDateTime(QDate(2009, 7, 3), QTime(9, 5, 0));
}

}  // namespace

class SampleTextTest : public QObject {
  Q_OBJECT

 private slots:
  void samples_data();
  void samples();
  void clock_data();
  void clock();
  void clockAtMidnightOnNewYear();
  void appliesToLabelAndRefitsWidth();
  void leavesOtherKindsAlone_data();
  void leavesOtherKindsAlone();
};

// The columns are the label's text, the image file name, the page key and the expected sample
// text.
void SampleTextTest::samples_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("imageFile");
  QTest::addColumn<QString>("pageKey");
  QTest::addColumn<QString>("expected");

  // Group by group, with representative keys.
  QTest::newRow("main BUTTON1") << "BUTTON1"
                                << "main_off.png"
                                << "Screen_0"
                                << "MEDIA";
  // On main_off.png each BUTTONn has its own word; BUTTON6 gives DVD.
  QTest::newRow("main BUTTON6") << "BUTTON6"
                                << "main_off.png"
                                << "Screen_0"
                                << "DVD";
  // On the media picture both USB and CD read "1".
  QTest::newRow("media USB") << "USB"
                             << "media_off.png"
                             << "Screen_1"
                             << "1";
  QTest::newRow("media CD") << "CD"
                            << "media_off.png"
                            << "Screen_1"
                            << "1";
  // On a non-media picture CD keeps its key, so this rule depends on the image.
  QTest::newRow("CD off media") << "CD"
                                << "radio_off.png"
                                << "Screen_2"
                                << "CD";
  // gps_off.png and gps2_off.png each select their own set of GPS rules.
  QTest::newRow("gps WHERETO") << "WHERETO"
                               << "gps_off.png"
                               << "Screen_5"
                               << "WHERE TO?";
  QTest::newRow("gps2 TURNSPEED") << "TURNSPEED"
                                  << "gps2_off.png"
                                  << "Screen_5"
                                  << "0";
  QTest::newRow("fullgps NEXTTURN") << "TURNFULLNEXTTURN"
                                    << "fullgps_off_turn.png"
                                    << "Screen_6"
                                    << "Pavona Ave";
  // The fullgps2 secondary picture has its own rules; FULLTIME reads a fixed time, not the clock.
  QTest::newRow("fullgps2 secondary TIME") << "FULLTIME"
                                           << "fullgps2_off_secondary.png"
                                           << "Screen_7"
                                           << "4:00 PM";
  QTest::newRow("gps distance") << "NEXTTURNDISTANCE"
                                << "gps_off_turn.png"
                                << "Screen_5"
                                << "0 yd";
  // Dialog_8's rules follow the page key: the later rows use x.png and still match.
  QTest::newRow("address LISTHEADER") << "LISTHEADER"
                                      << "gpsaddress_off.png"
                                      << "Dialog_8"
                                      << "Address Bar";
  // Keyboard keys on Dialog_8: BUTTON26 is Z, BUTTON27 #, BUTTON28 ".".
  QTest::newRow("address BUTTON26") << "BUTTON26"
                                    << "x.png"
                                    << "Dialog_8"
                                    << "Z";
  QTest::newRow("address BUTTON27") << "BUTTON27"
                                    << "x.png"
                                    << "Dialog_8"
                                    << "#";
  QTest::newRow("address BUTTON28") << "BUTTON28"
                                    << "x.png"
                                    << "Dialog_8"
                                    << ".";
  // SPACE shows as "_" and SHIFT as "...".
  QTest::newRow("address SPACE") << "SPACE"
                                 << "x.png"
                                 << "Dialog_8"
                                 << "_";
  QTest::newRow("address SHIFT") << "SHIFT"
                                 << "x.png"
                                 << "Dialog_8"
                                 << "...";
  // Dialogs 10, 11 and 12 map the same BUTTONn names to different words.
  QTest::newRow("map view BUTTON6") << "BUTTON6"
                                    << "x.png"
                                    << "Dialog_10"
                                    << "VOICE OFF";
  QTest::newRow("map view TITLE") << "TITLE"
                                  << "x.png"
                                  << "Dialog_10"
                                  << "MAP VIEW MENU";
  QTest::newRow("nav menu BUTTON4") << "BUTTON4"
                                    << "x.png"
                                    << "Dialog_11"
                                    << "CANCEL ROUTE";
  QTest::newRow("nav menu 2 BUTTON3") << "BUTTON3"
                                      << "x.png"
                                      << "Dialog_12"
                                      << "MORE POI'S";
  // PASSWORDOK maps only on Dialog_15; the next row shows Dialog_16 keeps the key.
  QTest::newRow("password OK") << "PASSWORDOK"
                               << "x.png"
                               << "Dialog_15"
                               << "OK";
  QTest::newRow("password OK elsewhere") << "PASSWORDOK"
                                         << "x.png"
                                         << "Dialog_16"
                                         << "PASSWORDOK";
  // Dialog_17 keys run q, then ' at 21 and ] at 33.
  QTest::newRow("osk BUTTON1") << "BUTTON1"
                               << "x.png"
                               << "Dialog_17"
                               << "q";
  QTest::newRow("osk BUTTON21") << "BUTTON21"
                                << "x.png"
                                << "Dialog_17"
                                << "'";
  QTest::newRow("osk BUTTON33") << "BUTTON33"
                                << "x.png"
                                << "Dialog_17"
                                << "]";
  // BUTTON34 lies past the keys Dialog_17 maps, so the text is unchanged.
  QTest::newRow("osk BUTTON34") << "BUTTON34"
                                << "x.png"
                                << "Dialog_17"
                                << "BUTTON34";
  QTest::newRow("osk HEADER") << "HEADER"
                              << "x.png"
                              << "Dialog_17"
                              << "Search Library";
  QTest::newRow("osk ALT") << "ALT"
                           << "x.png"
                           << "Dialog_17"
                           << "...";
  // Dialog_21 has its own labels, buttons and title.
  QTest::newRow("setup LABEL4") << "LABEL4"
                                << "x.png"
                                << "Dialog_21"
                                << "RESOLTUION";
  QTest::newRow("setup BUTTON4") << "BUTTON4"
                                 << "x.png"
                                 << "Dialog_21"
                                 << "848x480";
  QTest::newRow("setup TITLE") << "TITLE"
                               << "x.png"
                               << "Dialog_21"
                               << "GENERAL";
  // These rows use x.png and different keys: the every-page rules ignore both the image and the
  // page.
  QTest::newRow("every BUTTON7ON") << "BUTTON7ON"
                                   << "x.png"
                                   << "Screen_3"
                                   << "ON";
  QTest::newRow("every BUTTON8OFF") << "BUTTON8OFF"
                                    << "x.png"
                                    << "Dialog_2"
                                    << "OFF";
  QTest::newRow("every MEDIAMANAGER") << "MEDIAMANAGER"
                                      << "x.png"
                                      << "Screen_3"
                                      << "MY LIBRARY";
  QTest::newRow("every NINE") << "NINE"
                              << "x.png"
                              << "Screen_3"
                              << "9";
  QTest::newRow("every ZERO") << "ZERO"
                              << "x.png"
                              << "Screen_3"
                              << "0";
  // NUMBER10 gives "0", the same as ZERO.
  QTest::newRow("every NUMBER10") << "NUMBER10"
                                  << "x.png"
                                  << "Screen_3"
                                  << "0";
  QTest::newRow("every POUND") << "POUND"
                               << "x.png"
                               << "Screen_3"
                               << "#";
  QTest::newRow("every LISTCOUNT") << "LISTCOUNT"
                                   << "x.png"
                                   << "Screen_3"
                                   << "1/1";
  QTest::newRow("every PREAMP") << "PREAMP"
                                << "x.png"
                                << "Screen_3"
                                << "PRE";

  // BUTTON5 depends on the page.
  QTest::newRow("BUTTON5 main") << "BUTTON5"
                                << "main_off.png"
                                << "Screen_0"
                                << "PHONE";
  // BUTTON5 reads E on Dialog_8, t on Dialog_17 and PHONE on main_off.png.
  QTest::newRow("BUTTON5 address") << "BUTTON5"
                                   << "x.png"
                                   << "Dialog_8"
                                   << "E";
  QTest::newRow("BUTTON5 osk") << "BUTTON5"
                               << "x.png"
                               << "Dialog_17"
                               << "t";
  // radio_off.png on Screen_2 has no BUTTON5 rule, so the key is kept.
  QTest::newRow("BUTTON5 elsewhere") << "BUTTON5"
                                     << "radio_off.png"
                                     << "Screen_2"
                                     << "BUTTON5";

  // PAGE only on the three paged dialogs.
  QTest::newRow("PAGE nav 1") << "PAGE"
                              << "x.png"
                              << "Dialog_11"
                              << "PAGE 1/2";
  // Each paged dialog reports its own page out of its own total.
  QTest::newRow("PAGE nav 2") << "PAGE"
                              << "x.png"
                              << "Dialog_12"
                              << "PAGE 2/2";
  QTest::newRow("PAGE setup") << "PAGE"
                              << "x.png"
                              << "Dialog_21"
                              << "PAGE 1/4";
  // Dialog_13 is not paged, so PAGE stays.
  QTest::newRow("PAGE elsewhere") << "PAGE"
                                  << "x.png"
                                  << "Dialog_13"
                                  << "PAGE";

  // Order: the GPS rule wins over the later every-page rule for TIMEHEADER.
  QTest::newRow("TIMEHEADER gps") << "TIMEHEADER"
                                  << "gps_off.png"
                                  << "Screen_5"
                                  << "arrival time";
  // Away from GPS pictures, TIMEHEADER falls to the every-page rule.
  QTest::newRow("TIMEHEADER elsewhere") << "TIMEHEADER"
                                        << "x.png"
                                        << "Dialog_3"
                                        << "TIME (AM)";
  // Header words come after the clock rows and stay words.
  QTest::newRow("HOURHEADER") << "HOURHEADER"
                              << "x.png"
                              << "Dialog_3"
                              << "HOUR";
  // The MINUTE clock row does not catch MINUTEHEADER, which stays a word.
  QTest::newRow("MINUTEHEADER") << "MINUTEHEADER"
                                << "x.png"
                                << "Dialog_3"
                                << "MINUTE";
  QTest::newRow("MONTHHEADER") << "MONTHHEADER"
                               << "x.png"
                               << "Dialog_3"
                               << "MONTH";
  QTest::newRow("DAYHEADER") << "DAYHEADER"
                             << "x.png"
                             << "Dialog_3"
                             << "DAY";
  QTest::newRow("YEARHEADER") << "YEARHEADER"
                              << "x.png"
                              << "Dialog_3"
                              << "YEAR";
  // Exact, case-sensitive keys.
  QTest::newRow("lower-case key") << "button1"
                                  << "main_off.png"
                                  << "Screen_0"
                                  << "button1";
  // Keys match exactly and by case: "Hour" is not HOUR.
  QTest::newRow("mixed-case key") << "Hour"
                                  << "x.png"
                                  << "Screen_0"
                                  << "Hour";
  // A longer text that starts with a known key is not matched.
  QTest::newRow("key with suffix") << "BUTTON1X"
                                   << "main_off.png"
                                   << "Screen_0"
                                   << "BUTTON1X";
  QTest::newRow("unknown name") << "TRACKTITLE"
                                << "media_off.png"
                                << "Screen_1"
                                << "TRACKTITLE";
  // Empty text maps to empty text.
  QTest::newRow("empty text") << ""
                              << "main_off.png"
                              << "Screen_0"
                              << "";

  // EXIT only on the one secondary GPS page.
  QTest::newRow("EXIT secondary") << "EXIT"
                                  << "fullgps_off_secondary.png"
                                  << "Screen_8"
                                  << "SHUTDOWN";
  // The EXIT rule needs exactly fullgps_off_secondary.png; the _turn and fullgps2 images keep
  // EXIT.
  QTest::newRow("EXIT secondary turn") << "EXIT"
                                       << "fullgps_off_secondary_turn.png"
                                       << "Screen_9"
                                       << "EXIT";
  QTest::newRow("EXIT fullgps2 secondary") << "EXIT"
                                           << "fullgps2_off_secondary.png"
                                           << "Screen_7"
                                           << "EXIT";
  QTest::newRow("EXIT main") << "EXIT"
                             << "main_off.png"
                             << "Screen_0"
                             << "EXIT";
  // The secondary turn page is not one of the GPS images.
  QTest::newRow("secondary turn WHERETO") << "WHERETO"
                                          << "fullgps_off_secondary_turn.png"
                                          << "Screen_9"
                                          << "WHERETO";
  // On the secondary turn picture TIMEHEADER reaches only the every-page rule.
  QTest::newRow("secondary turn TIMEHEADER") << "TIMEHEADER"
                                             << "fullgps_off_secondary_turn.png"
                                             << "Screen_9"
                                             << "TIME (AM)";
  QTest::newRow("secondary turn SPEED") << "SPEED"
                                        << "fullgps_off_secondary_turn.png"
                                        << "Screen_9"
                                        << "SPEED";

  // DOWN pictures: the image rules find no page, the PageKey and every-page rules still run.
  QTest::newRow("down main BUTTON1") << "BUTTON1"
                                     << "main_down.png"
                                     << "Screen_0"
                                     << "BUTTON1";
  // A down picture drops every image-based rule, so CD stays CD.
  QTest::newRow("down media CD") << "CD"
                                 << "media_down.png"
                                 << "Screen_1"
                                 << "CD";
  QTest::newRow("down gps SPEED") << "SPEED"
                                  << "gps_down.png"
                                  << "Screen_5"
                                  << "SPEED";
  QTest::newRow("down gps TIMEHEADER") << "TIMEHEADER"
                                       << "gps_down.png"
                                       << "Screen_5"
                                       << "TIME (AM)";
  QTest::newRow("down EXIT") << "EXIT"
                             << "fullgps_down_secondary.png"
                             << "Screen_8"
                             << "EXIT";
  // Dialog_8 is chosen by key, so BUTTON5 still maps on a down picture.
  QTest::newRow("down address BUTTON5") << "BUTTON5"
                                        << "gpsaddress_down.png"
                                        << "Dialog_8"
                                        << "E";
  // Every-page rules still apply: PLAYNOW gives PLAY.
  QTest::newRow("down every PLAYNOW") << "PLAYNOW"
                                      << "main_down.png"
                                      << "Screen_0"
                                      << "PLAY";
}

void SampleTextTest::samples() {
  QFETCH(QString, text);
  QFETCH(QString, imageFile);
  QFETCH(QString, pageKey);
  QFETCH(QString, expected);
  // The image name is passed as std::string; the time is the fixed morning.
  QCOMPARE(SampleTextFor(text, imageFile.toStdString(), pageKey, MorningOfThirdJuly()), expected);
}

// Clock fields drop leading zeros, but YEAR keeps two digits: 2009 gives "09", and DATELBL gives
// month/day/year as 7/3/09.
void SampleTextTest::clock_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");
  QTest::newRow("HOUR") << "HOUR"
                        << "9";
  QTest::newRow("MINUTE") << "MINUTE"
                          << "5";
  QTest::newRow("MONTH") << "MONTH"
                         << "7";
  QTest::newRow("DAY") << "DAY"
                       << "3";
  QTest::newRow("YEAR") << "YEAR"
                        << "09";
  QTest::newRow("TIMELBL") << "TIMELBL"
                           << "9:5";
  QTest::newRow("DATELBL") << "DATELBL"
                           << "7/3/09";
}

// Each expected value must match for a main page, a down GPS picture and a dialog.
void SampleTextTest::clock() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  // The clock rows hold on every page, whatever picture variant is shown.
  for (const auto& [image, key] :
       {std::pair{"main_off.png", "Screen_0"}, std::pair{"gps_down.png", "Screen_5"},
        std::pair{"x.png", "Dialog_17"}})
    QCOMPARE(SampleTextFor(text, image, key, MorningOfThirdJuly()), expected);
}

// At midnight hour and minute both read 0, giving "0:0". 2010 gives "10". At 23:59 the hour keeps
// both digits and the date reads 12/31/10.
void SampleTextTest::clockAtMidnightOnNewYear() {
  const QDateTime now(QDate(2010, 1, 1), QTime(0, 0, 0));
  QCOMPARE(SampleTextFor("TIMELBL", "x.png", "Screen_0", now), QStringLiteral("0:0"));
  QCOMPARE(SampleTextFor("DATELBL", "x.png", "Screen_0", now), QStringLiteral("1/1/10"));
  const QDateTime evening(QDate(2010, 12, 31), QTime(23, 59, 0));
  QCOMPARE(SampleTextFor("HOUR", "x.png", "Screen_0", evening), QStringLiteral("23"));
  QCOMPARE(SampleTextFor("DATELBL", "x.png", "Screen_0", evening), QStringLiteral("12/31/10"));
}

void SampleTextTest::appliesToLabelAndRefitsWidth() {
  OverlayModel model;
  OverlayObject* shape = model.Create(ObjectKind::ButtonShape, "Screen_1");
  // The label is owned by the shape, and its width follows the text it is given.
  OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "Screen_1_Label", shape);
  label->setText("PLAYNOW");
  // The width of "PLAYNOW" is kept, to show that the shorter sample shrinks it.
  const int nameWidth = label->bounds.width();

  // PLAYNOW becomes PLAY, and the width becomes that text's advance in the label's own font.
  ApplySampleText(*label, "media_off.png", "Screen_1", MorningOfThirdJuly());

  QCOMPARE(label->text(), QStringLiteral("PLAY"));
  QCOMPARE(label->bounds.width(), QFontMetrics(label->font()).horizontalAdvance("PLAY"));
  QVERIFY(label->bounds.width() < nameWidth);

  // A second call on the same label refits to the new text again.
  label->setText("MEDIAMANAGER");
  ApplySampleText(*label, "media_off.png", "Screen_1", MorningOfThirdJuly());
  QCOMPARE(label->text(), QStringLiteral("MY LIBRARY"));
  QCOMPARE(label->bounds.width(), QFontMetrics(label->font()).horizontalAdvance("MY LIBRARY"));
}

void SampleTextTest::leavesOtherKindsAlone_data() {
  // The kind is stored as an int and cast back to ObjectKind in the case.
  QTest::addColumn<int>("kind");
  QTest::newRow("ButtonShape") << int(ObjectKind::ButtonShape);
  QTest::newRow("OffsetRecord") << int(ObjectKind::OffsetRecord);
  QTest::newRow("AlignRecord") << int(ObjectKind::AlignRecord);
  QTest::newRow("MenuOffsetRecord") << int(ObjectKind::MenuOffsetRecord);
  QTest::newRow("OverlayImage") << int(ObjectKind::OverlayImage);
  QTest::newRow("ChannelCopy") << int(ObjectKind::ChannelCopy);
}

void SampleTextTest::leavesOtherKindsAlone() {
  QFETCH(int, kind);
  OverlayModel model;
  OverlayObject* object = model.Create(static_cast<ObjectKind>(kind), "Screen_1");
  // A record's text that would match a rule on a label.
  object->setText("BUTTON1");
  // Set bounds reveal any refit of the width.
  object->bounds = QRect(10, 20, 30, 40);

  ApplySampleText(*object, "main_off.png", "Screen_0", MorningOfThirdJuly());

  QCOMPARE(object->text(), QStringLiteral("BUTTON1"));
  // Neither the text nor the bounds change for these kinds.
  QCOMPARE(object->bounds, QRect(10, 20, 30, 40));
}

QTEST_MAIN(SampleTextTest)
#include "test_sample_text.moc"
