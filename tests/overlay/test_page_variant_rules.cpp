// Which entries of a shared page element belong to the page variant shown.
#include <QTest>

#include "overlay/page_variant_rules.h"

using namespace pavona;

class PageVariantRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void rules_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("imageFile");
    QTest::addColumn<QString>("pageKey");
    QTest::addColumn<bool>("hidden");
    const auto row = [](const char* name, const char* markup, const char* file, const char* key,
                        bool hidden) { QTest::newRow(name) << markup << file << key << hidden; };
    // Rows are grouped by the number of the rule they exercise; each pair shows the element hidden
    // on one page variant and kept on its sibling.
    row("1 slideshow on media", "<SLIDESHOW><X>1</X></SLIDESHOW>", "media_off.png", "Screen_1",
        true);
    row("1 slideshow on media art", "<SLIDESHOW><X>1</X></SLIDESHOW>", "mediaart_off.png",
        "Screen_2", false);
    row("2 visualization on media art", "<VISUALIZATION/>", "mediaart_off.png", "Screen_2", true);
    row("2 visualization on media", "<VISUALIZATION/>", "media_off.png", "Screen_1", false);
    row("3 full on external", "<FULLMENU/>", "external_off.png", "Screen_24", true);
    row("3 full on gps2", "<FULLMENU/>", "gps2_off.png", "Screen_11", true);
    row("4 turn inside nextturn", "<FULLNEXTTURN/>", "fullgps2_off.png", "Screen_14", true);
    row("4 turn on gps2", "<TURNLIST/>", "gps2_off.png", "Screen_11", true);
    row("5 turnnext", "<FULLTURNNEXT/>", "fullgps_off.png", "Screen_15", true);
    row("6 turnby", "<FULLTURNBY/>", "fullgps_off_secondary.png", "Screen_18", true);
    row("7 turnspeed", "<TURNSPEED/>", "gps_off.png", "Screen_12", true);
    row("8 hideturns", "<FULLHIDETURNS/>", "fullgps_off.png", "Screen_15", true);
    row("9 turndirection", "<TURNDIRECTION/>", "gps_off.png", "Screen_12", true);
    // Turn entries hidden on the other full pages stay on the full turn page.
    row("5-9 keep turns on the turn page", "<FULLTURNNEXT/>", "fullgps_off_turn.png", "Screen_16",
        false);
    row("10 page", "<FULLPAGE/>", "fullgps2_off_secondary.png", "Screen_17", true);
    row("10 page elsewhere", "<PAGE/>", "gpsnavdialog1_off.png", "Dialog_11", false);
    row("11 time", "<FULLTIME/>", "fullgps_off_turn.png", "Screen_16", true);
    row("11 time on status page", "<FULLTIME/>", "fullgps_off.png", "Screen_15", false);
    row("12 whereto", "<WHERETO/>", "gps_off_turn.png", "Screen_13", true);
    row("12 whereto on gps2", "<WHERETO/>", "gps2_off.png", "Screen_11", false);
    row("13 gas", "<GAS/>", "gps_off.png", "Screen_12", true);
    row("13 food", "<FULLFOOD/>", "fullgps_off.png", "Screen_15", true);
    row("13 hotel", "<FULLHOTELS/>", "fullgps_off_secondary.png", "Screen_18", true);
    row("14 speed tag", "<SPEED><X>1</X></SPEED>", "gps_off_turn.png", "Screen_13", true);
    row("14 nextturndistance tag", "<NEXTTURNDISTANCE><X>1</X></NEXTTURNDISTANCE>",
        "gps_off_turn.png", "Screen_13", true);
    // Only the exact opening tag counts: MYSPEED does not contain <SPEED>, and <SPEED/> is not an
    // opening tag.
    row("14 only the exact opening tag", "<MYSPEED><X>1</X></MYSPEED>", "gps_off_turn.png",
        "Screen_13", false);
    row("14 an empty element's tag is not an opening tag", "<SPEED/>", "gps_off_turn.png",
        "Screen_13", false);
    row("15 turnfullspeed", "<TURNFULLSPEED><X>1</X></TURNFULLSPEED>", "fullgps_off.png",
        "Screen_15", true);
    row("15 turnfullnextturndistance",
        "<TURNFULLNEXTTURNDISTANCE><X>1</X></TURNFULLNEXTTURNDISTANCE>",
        "fullgps_off_secondary.png", "Screen_18", true);
    row("16 fullspeed", "<FULLSPEED><X>1</X></FULLSPEED>", "fullgps_off_turn.png", "Screen_16",
        true);
    row("16 fullspeed on status page", "<FULLSPEED><X>1</X></FULLSPEED>", "fullgps_off.png",
        "Screen_15", false);
    // Entries lacking FULL are hidden on the full pages but kept on gps2.
    row("17 lacks full on full page", "<MENU><X>1</X></MENU>", "fullgps_off.png", "Screen_15",
        true);
    row("17 lacks full on full external", "<BACK/>", "fullexternal_off.png", "Screen_25", true);
    row("17 lacks full on gps2", "<MENU><X>1</X></MENU>", "gps2_off.png", "Screen_11", false);
    row("18 secondary", "<SECONDARY/>", "gps_off_turn.png", "Screen_13", true);
    // Rule 19 follows the page key, so the same LOAD entry shows on Dialog_5.
    row("19 load", "<LOAD><X>1</X></LOAD>", "filebrowser2_off.png", "Dialog_6", true);
    row("19 load on another key", "<LOAD><X>1</X></LOAD>", "filebrowser_off.png", "Dialog_5",
        false);
    row("20 passwordok", "<PASSWORDOK><X>1</X></PASSWORDOK>", "numberpad_off.png", "Dialog_14",
        true);
    row("21 ok", "<OK><X>1</X></OK>", "numberpad_password_off.png", "Dialog_15", true);
    row("21 close", "<CLOSE><X>1</X></CLOSE>", "numberpad_password_off.png", "Dialog_15", true);
    // CLOSEBUTTON is not taken for CLOSE.
    row("21 closebutton is not close", "<CLOSEBUTTON/>", "numberpad_password_off.png", "Dialog_15",
        false);
    row("words are case-sensitive", "<fullmenu/>", "gps2_off.png", "Screen_11", false);
    // GAS appears only as a caption value, yet it still hides the entry.
    row("values count too", "<BUTTON><CAPTION>GAS</CAPTION></BUTTON>", "gps_off.png", "Screen_12",
        true);
    row("secondary turn page has no file rule", "<MENU/>", "fullgps_off_secondary_turn.png",
        "Screen_19", false);
    // A down picture matches no file rule while the key rule for Dialog_6 still applies.
    row("down pictures match no file rule", "<SPEED><X>1</X></SPEED>", "gps_down_turn.png",
        "Screen_13", false);
    row("down pictures keep key rules", "<LOAD><X>1</X></LOAD>", "filebrowser2_down.png",
        "Dialog_6", true);
  }
  void rules() {
    QFETCH(QString, markup);
    QFETCH(QString, imageFile);
    QFETCH(QString, pageKey);
    // The markup and image file are passed as std::string; the page key is passed as the QString
    // fetched above.
    QTEST(PageVariantHides(markup.toStdString(), imageFile.toStdString(), pageKey), "hidden");
  }
};

QTEST_MAIN(PageVariantRulesTest)
#include "test_page_variant_rules.moc"
