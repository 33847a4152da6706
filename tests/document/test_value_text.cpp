// Strict numbers and truth values, page records, "name,value" texts and colour texts.
#include <QTest>

#include "document/value_text.h"
#include "skin_fixture.h"

using namespace pavona;

// Each _data function lists inputs with the expected result or error message, and its test
// compares every row.
class ValueTextTest : public QObject {
  Q_OBJECT

 private slots:
  // Leading zeros and a plus sign are accepted, and the full int range is accepted.
  void convertsIntegers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "800" << 800;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zero") << "064" << 64;
    QTest::newRow("negative") << "-12" << -12;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in int, so -2147483648 would not have type int.
    QTest::newRow("smallest") << "-2147483648" << (-2147483647 - 1);
  }
  void convertsIntegers() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToIntStrict(text.toStdString()), value);
  }

  void refusesNonIntegers_data() {
    QTest::addColumn<QString>("text");
    // Refused: any space, a unit suffix, hex or currency prefixes, decimals, a bare or doubled
    // sign, one past either end of the int range, a twenty-digit number, and a two-byte non-ASCII
    // text.
    for (const char* text :
         {"", " 800", "800 ", "8 00", "12px", "0x10", "$10", "1.5", "-", "+", "--1", "2147483648",
          "-2147483649", "99999999999999999999", "\xd9\xa1"})
      QTest::newRow(*text ? text : "(empty)") << QString::fromUtf8(text);
  }
  void refusesNonIntegers() {
    QFETCH(QString, text);
    // The message quotes the whole text in single quotes.
    QCOMPARE(ErrorFrom([&] { StrToIntStrict(text.toStdString()); }),
             "'" + text + "' is not a valid integer value");
  }

  // A value of any length shows in a message by its start and its length.
  void quotesLongTextsCut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    // The "one over" row pins the limit: 60 x's plus y make 61 characters, cut back to the 60 x's
    // followed by "..." and the count.
    const int limit = static_cast<int>(kQuotedTextLimit);
    const QString atLimit(limit, 'x');
    QTest::newRow("empty") << ""
                           << "''";
    QTest::newRow("at the limit") << atLimit << "'" + atLimit + "'";
    QTest::newRow("one over") << atLimit + "y"
                              << "'" + atLimit + "...' (61 characters)";
    // A text of 1048576 characters keeps only its first limit characters, "12" and limit - 2 z's,
    // in the message.
    QTest::newRow("a megabyte") << "12" + QString((1 << 20) - 2, 'z')
                                << "'12" + QString(limit - 2, 'z') + "...' (1048576 characters)";
    // Two-byte characters are counted and cut as characters.
    QTest::newRow("accents") << QString(limit + 5, QChar(0xE9))
                             << "'" + QString(limit, QChar(0xE9)) + "...' (65 characters)";
    QTest::newRow("accents at the limit")
        << QString(limit, QChar(0xE9)) << "'" + QString(limit, QChar(0xE9)) + "'";
  }
  void quotesLongTextsCut() {
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(QString::fromStdString(QuotedText(text.toStdString())), quoted);
    // Both strict converters quote a bad text through the same QuotedText, so their messages cut
    // long texts alike.
    QCOMPARE(ErrorFrom([&] { StrToIntStrict(text.toStdString()); }),
             quoted + " is not a valid integer value");
    QCOMPARE(ErrorFrom([&] { StrToBoolStrict(text.toStdString()); }),
             quoted + " is not a valid boolean value");
  }

  // The words are matched without regard to case. Integers are accepted too: 0 is false, and the
  // nonzero ones shown, 1 and -1, are true.
  void convertsTruthValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("-1") << "-1" << true;
  }
  void convertsTruthValues() {
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(StrToBoolStrict(text.toStdString()), value);
  }

  void refusesBadTruthValues_data() {
    QTest::addColumn<QString>("text");
    // Refused: empty, other words, abbreviations, a trailing space and a decimal, even one equal
    // to 1.
    for (const char* text : {"", "yes", "t", "true ", "1.0"})
      QTest::newRow(*text ? text : "(empty)") << text;
  }
  void refusesBadTruthValues() {
    QFETCH(QString, text);
    QCOMPARE(ErrorFrom([&] { StrToBoolStrict(text.toStdString()); }),
             "'" + text + "' is not a valid boolean value");
  }

  void splitsPageRecords_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("imageFile");
    // A record splits at its first comma: the path is upper-cased and the image file lower-cased.
    // So "A,b,C" gives path "A" and image file "b,c".
    QTest::newRow("usual") << "screens_main,Main_Off.png"
                           << "SCREENS_MAIN"
                           << "main_off.png";
    QTest::newRow("more commas") << "A,b,C"
                                 << "A"
                                 << "b,c";
    // With no comma, both parts are empty, not the whole text as the path.
    QTest::newRow("no comma") << "SCREENS_MAIN"
                              << ""
                              << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("nothing after") << "SCREENS_MAIN,"
                                   << "SCREENS_MAIN"
                                   << "";
  }
  void splitsPageRecords() {
    QFETCH(QString, record);
    QFETCH(QString, path);
    QFETCH(QString, imageFile);
    QCOMPARE(QString::fromStdString(RecordPath(record.toStdString())), path);
    QCOMPARE(QString::fromStdString(RecordImageFile(record.toStdString())), imageFile);
  }

  void readsValuesAfterComma_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    // TextAfterComma takes what follows the first comma, or the whole value without one. The
    // colour is that text with its first character replaced by '#'. For example, "12" gives "#2",
    // "b,c" gives "#,c" and an empty text gives "#".
    QTest::newRow("named") << "Size,12"
                           << "12"
                           << "#2";
    QTest::newRow("plain") << "12"
                           << "12"
                           << "#2";
    QTest::newRow("named colour") << "Colour,#FF8000"
                                  << "#FF8000"
                                  << "#FF8000";
    QTest::newRow("plain colour") << "#FF8000"
                                  << "#FF8000"
                                  << "#FF8000";
    QTest::newRow("two commas") << "a,b,c"
                                << "b,c"
                                << "#,c";
    QTest::newRow("empty after comma") << "Colour,"
                                       << ""
                                       << "#";
  }
  void readsValuesAfterComma() {
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QCOMPARE(QString::fromStdString(TextAfterComma(value.toStdString())), text);
    QCOMPARE(QString::fromStdString(ColourAfterComma(value.toStdString())), colour);
  }

  void integerAfterCommaIsStrict() {
    QCOMPARE(IntegerAfterComma("FontSize,14"), 14);
    QCOMPARE(IntegerAfterComma("14"), 14);
    // Only the part after the comma is converted and quoted in the error, so the message names
    // '14pt' and not the whole value.
    QCOMPARE(ErrorFrom([] { IntegerAfterComma("FontSize,14pt"); }),
             QString("'14pt' is not a valid integer value"));
  }

  void writesColours_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("text");
    // Red is the low byte, green the next and blue the third, written as #RRGGBB. So 255 + 256 *
    // 128 is red FF and green 80, giving "#FF8000".
    QTest::newRow("orange") << uint(255 + 256 * 128) << "#FF8000";
    QTest::newRow("black") << 0u << "#000000";
    QTest::newRow("white") << 0xFFFFFFu << "#FFFFFF";
    QTest::newRow("blue") << uint(65536 * 0xAB) << "#0000AB";
    // Only the low three bytes are written: 0x80123456 gives red 56, green 34 and blue 12, and the
    // 80 is dropped.
    QTest::newRow("high byte ignored") << 0x80123456u << "#563412";
  }
  void writesColours() {
    QFETCH(uint, colour);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ColourToText(colour)), text);
  }

  void readsColours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("colour");
    const uint orange = 255 + 256 * 128;
    // The '#' is optional and hex digits may be either case; digits after the sixth are ignored.
    QTest::newRow("upper") << "#FF8000" << orange;
    QTest::newRow("lower") << "#ff8000" << orange;
    QTest::newRow("no hash") << "FF8000" << orange;
    QTest::newRow("seventh ignored") << "FF80001" << orange;
    // With five digits, blue is read from the single fifth digit: "#FF80A" gives blue 10, and
    // "#FF800" gives blue 0.
    QTest::newRow("short blue") << "#FF800" << orange;
    QTest::newRow("short blue digit") << "#FF80A" << uint(255 + 256 * 128 + 65536 * 10);
    QTest::newRow("all digits") << "#123456" << uint(0x12 + 0x34 * 256 + 0x56 * 65536);
  }
  void readsColours() {
    QFETCH(QString, text);
    QFETCH(uint, colour);
    QCOMPARE(TextToColour(text.toStdString()), colour);
    // Writing the read colour back must give the canonical upper-case text, so short and
    // lower-case inputs normalise to six upper-case digits.
    QCOMPARE(QString::fromStdString(ColourToText(TextToColour(text.toStdString()))).toUpper(),
             QString::fromStdString(ColourToText(colour)));
  }

  void refusesBadColours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString invalid = "Invalid Color string";
    // Fewer than five or more than seven digits, an empty text, a non-hex letter or a blank are
    // all refused with one fixed message.
    QTest::newRow("too short") << "#FF80" << invalid;
    QTest::newRow("too long") << "#FF800000" << invalid;
    QTest::newRow("empty") << "" << invalid;
    QTest::newRow("bad letter") << "#GG0000" << invalid;
    QTest::newRow("blank") << "#FF 000" << invalid;
    // A '#' inside a channel reaches the integer conversion instead, and the message quotes that
    // two-character pair: "#0" here, "0#" in the next row.
    QTest::newRow("hash inside") << "#FF#000"
                                 << "'#0' is not a valid integer value";
    QTest::newRow("hash last") << "FF800#"
                               << "'0#' is not a valid integer value";
  }
  void refusesBadColours() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QCOMPARE(ErrorFrom([&] { TextToColour(text.toStdString()); }), message);
  }
};

QTEST_MAIN(ValueTextTest)
#include "test_value_text.moc"
