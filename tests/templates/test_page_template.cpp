// The .xlt file: composed in the skin's layout and encoding, read back from any of them, and
// refused with the line where it goes wrong.
#include <QTest>

#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/skin_fixture.h"
#include "document/xml_file.h"
#include "templates/page_template.h"

using namespace pavona;

// QTest columns and QFETCH of type XmlEncoding need the type declared as a metatype.
Q_DECLARE_METATYPE(pavona::XmlEncoding)

namespace {

// UTF-8 bytes whose last character takes two bytes; the Latin-1 rows below expect it as the single
// byte 0xe9.
const char kCafe[] = "Caf\xc3\xa9";
// UTF-8 bytes that the Windows-1252 rows expect as the single byte 0x80, and that Latin-1 cannot
// hold.
const char kEuro[] = "\xe2\x82\xac";

// The BLANK element holds whitespace-only text, so a round trip shows that such text is neither
// dropped nor trimmed.
std::string Page(const std::string& fontName) {
  return "<MAIN><WIDTH>80</WIDTH><FONTNAME>" + fontName + "</FONTNAME><BLANK> </BLANK></MAIN>";
}

// The page's lines as a template holds them, each with its indentation.
std::string PageLines(const std::string& unit, const std::string& fontBytes) {
  // Every line ends in CR LF whatever the style's line ending; only the children carry unit as
  // their prefix, and MAIN and its end tag start at the line's beginning.
  return "<MAIN>\r\n" + unit + "<WIDTH>80</WIDTH>\r\n" + unit + "<FONTNAME>" + fontBytes +
         "</FONTNAME>\r\n" + unit + "<BLANK> </BLANK>\r\n</MAIN>\r\n";
}

// Reads bytes as a template for a UTF-8 skin and gives the SkinError text, or an empty string when
// it reads; any other exception escapes and fails the test.
QString ErrorOf(const std::string& bytes) {
  try {
    ParseTemplate(bytes, XmlEncoding::Utf8);
  } catch (const SkinError& error) {
    return QString::fromUtf8(error.what());
  }
  return QString();
}

}  // namespace

class PageTemplateTest : public QObject {
  Q_OBJECT

 private slots:
  // Each expected file is the element path, CR LF, then the composed page, so the path line never
  // takes the skin's encoding-specific bytes.
  void composeInTheSkinsLayoutAndEncoding_data() {
    QTest::addColumn<XmlEncoding>("encoding");
    QTest::addColumn<QString>("indent");
    QTest::addColumn<bool>("indented");
    QTest::addColumn<QByteArray>("fontName");
    QTest::addColumn<QByteArray>("expected");
    const auto row = [](const char* name, XmlEncoding encoding, const std::string& indent,
                        bool indented, const std::string& font, const std::string& expected) {
      QTest::newRow(name) << encoding << QString::fromStdString(indent) << indented << Bytes(font)
                          << Bytes("SCREENS_MAIN\r\n" + expected);
    };
    row("utf-8, tabs", XmlEncoding::Utf8, "\t", true, kCafe, PageLines("\t", kCafe));
    row("latin-1, two spaces", XmlEncoding::Latin1, "  ", true, kCafe, PageLines("  ", "Caf\xe9"));
    row("windows-1252 euro", XmlEncoding::Windows1252, "\t", true, kEuro, PageLines("\t", "\x80"));
    // Latin-1 has no euro sign: the template stays UTF-8 rather than hold a reference.
    row("latin-1 without euro", XmlEncoding::Latin1, "\t", true, kEuro, PageLines("\t", kEuro));
    // Indented with an empty unit still puts each element on its own line, only without a prefix.
    row("one element a line", XmlEncoding::Utf8, "", true, kCafe, PageLines("", kCafe));
    // Unindented, the whole element stays on one line, followed by the CR LF that ends the
    // template.
    row("unindented", XmlEncoding::Utf8, "", false, kCafe, Page(kCafe) + "\r\n");
  }

  void composeInTheSkinsLayoutAndEncoding() {
    QFETCH(XmlEncoding, encoding);
    QFETCH(QString, indent);
    QFETCH(bool, indented);
    QFETCH(QByteArray, fontName);
    QFETCH(QByteArray, expected);
    pugi::xml_document page;
    ParseXmlBytes(Page(fontName.toStdString()), page);
    XmlFileStyle style;
    style.encoding = encoding;
    style.indent = indent.toStdString();
    style.indented = indented;
    style.lineEnding = "\n";  // the skin's own line ends do not matter: templates use CR LF

    // Composing and then reading back must give the same path and the same markup as the page,
    // checking both directions in each encoding.
    const std::string bytes = ComposeTemplate("SCREENS_MAIN", page.document_element(), style);
    QCOMPARE(Bytes(bytes), expected);

    const PageTemplate read = ParseTemplate(bytes, encoding);
    QCOMPARE(read.elementPath, std::string("SCREENS_MAIN"));
    QCOMPARE(Bytes(ElementMarkup(read.body.document_element())),
             Bytes(ElementMarkup(page.document_element())));
  }

  void readsUtf8AndEightBitTemplates_data() {
    QTest::addColumn<QByteArray>("byteOrderMark");
    QTest::addColumn<QByteArray>("fontBytes");
    QTest::addColumn<XmlEncoding>("skinEncoding");
    QTest::addColumn<QByteArray>("fontName");  // as the document holds it, UTF-8
    // Rows with a valid UTF-8 font are read as UTF-8 whatever the skin's encoding; bytes that are
    // no valid UTF-8 are read as 8-bit characters, as 0x80 becoming kEuro shows. The document
    // always holds UTF-8.
    const QByteArray none;
    QTest::newRow("latin-1 into latin-1")
        << none << QByteArray("Caf\xe9") << XmlEncoding::Latin1 << QByteArray(kCafe);
    QTest::newRow("utf-8 into latin-1")
        << none << QByteArray(kCafe) << XmlEncoding::Latin1 << QByteArray(kCafe);
    QTest::newRow("latin-1 into utf-8")
        << none << QByteArray("Caf\xe9") << XmlEncoding::Utf8 << QByteArray(kCafe);
    QTest::newRow("windows-1252 into utf-8")
        << none << QByteArray("\x80uro") << XmlEncoding::Utf8 << QByteArray(kEuro) + "uro";
    QTest::newRow("windows-1252 into windows-1252")
        << none << QByteArray("\x80uro") << XmlEncoding::Windows1252 << QByteArray(kEuro) + "uro";
    // A truncated UTF-8 sequence is no UTF-8.
    QTest::newRow("utf-8 with byte-order mark into latin-1")
        << QByteArray("\xEF\xBB\xBF") << QByteArray(kCafe) << XmlEncoding::Latin1
        << QByteArray(kCafe);
    // The lone lead byte is taken as one 8-bit character and stored as its two-byte UTF-8 form.
    QTest::newRow("cut utf-8 into latin-1")
        << none << QByteArray("Caf\xc3") << XmlEncoding::Latin1 << QByteArray("Caf\xc3\x83");
  }

  void readsUtf8AndEightBitTemplates() {
    QFETCH(QByteArray, byteOrderMark);
    QFETCH(QByteArray, fontBytes);
    QFETCH(XmlEncoding, skinEncoding);
    QFETCH(QByteArray, fontName);
    // The template is an optional byte-order mark, the path line and the page; only the font's
    // bytes vary between rows.
    const std::string bytes = byteOrderMark.toStdString() + "SCREENS_MAIN\r\n<MAIN><FONTNAME>" +
                              fontBytes.toStdString() + "</FONTNAME></MAIN>\r\n";
    const PageTemplate read = ParseTemplate(bytes, skinEncoding);
    QCOMPARE(Bytes(read.body.document_element().child_value("FONTNAME")), fontName);
  }

  void refusesWhatIsNoTemplate_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << "The file is empty";
    // A byte-order mark with nothing after it counts as empty, not as a first line.
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << "The file is empty";
    // A blank first line is quoted as an empty path.
    QTest::newRow("no path") << QByteArray("\r\n<MAIN/>\r\n") << "Line 1 \"\" is no element path";
    // The double bar leaves an empty name between two bars, which makes the path invalid.
    QTest::newRow("empty name") << QByteArray("SCREENS__MAIN\r\n<MAIN/>\r\n")
                                << "Line 1 \"SCREENS__MAIN\" is no element path";
    QTest::newRow("markup on line 1") << QByteArray("<MAIN>\r\n<WIDTH>1</WIDTH>\r\n</MAIN>\r\n")
                                      << "Line 1 \"<MAIN>\" is no element path";
    // The message quotes only the first 60 bytes of a long first line and then three dots.
    const QByteArray longLine = "SCREENS_MAIN " + QByteArray(100, 'x');
    QTest::newRow("long first line")
        << longLine + "\r\n<MAIN/>\r\n"
        << QString::fromLatin1("Line 1 \"" + longLine.left(60) + "...\" is no element path");
    QTest::newRow("only the path")
        << QByteArray("SCREENS_MAIN") << "No document element found at line 2";
    QTest::newRow("path and line end")
        << QByteArray("SCREENS_MAIN\r\n") << "No document element found at line 2";
    const QByteArray mismatch("SCREENS_MAIN\r\n<MAIN>\r\n  <WIDTH>1</WIDTH>\r\n</MIAN>\r\n");
    const QString atLine4 = QStringLiteral("Start-end tags mismatch at line 4");
    QTest::newRow("mismatch, cr lf") << mismatch << atLine4;
    QTest::newRow("mismatch, lf") << QByteArray(mismatch).replace("\r\n", "\n") << atLine4;
    QTest::newRow("mismatch, cr") << QByteArray(mismatch).replace("\r\n", "\r") << atLine4;
    QTest::newRow("two elements") << QByteArray("SCREENS_MAIN\r\n<MAIN/>\r\n\r\n<RADIO/>\r\n")
                                  << "A second element <RADIO> at line 4";
  }

  void refusesWhatIsNoTemplate() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(ErrorOf(bytes.toStdString()), message);
  }

  // No first line ends the editor (a regular expression on a long one ran out of stack), and
  // no template names or holds more levels than a page may have.
  void limitsOnPathAndDepth_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // empty: read
    // Gives levels names of nameLength letters joined by bars: path(1000, 1) is 1,999 characters,
    // far below 4,096, so those rows test only the level limit; path(1001, 1) is refused for its
    // 1,001 levels.
    const auto path = [](int levels, int nameLength) {
      QByteArray joined = QByteArray(nameLength, 'A');
      for (int level = 1; level < levels; ++level)
        joined += '_' + QByteArray(nameLength, 'A');
      return joined + "\r\n<NEW/>\r\n";
    };
    const auto nested = [](int levels) {
      return "DIALOGS_NEW\r\n<NEW>\r\n" + QByteArray("<A>").repeated(levels) +
             QByteArray("</A>").repeated(levels) + "\r\n</NEW>\r\n";
    };
    const QString longer(
        "Line 1 is a path of %1 characters, more than the 4096 an element path "
        "may have");
    // 4,096 characters is exactly the limit and reads; one more is refused, and 30,000 is refused
    // with the same message.
    QTest::newRow("4,096 characters") << path(1, 4096) << QString();
    QTest::newRow("4,097 characters") << path(1, 4097) << longer.arg(4097);
    QTest::newRow("30,000 characters") << path(1, 30000) << longer.arg(30000);
    QTest::newRow("1,000 levels") << path(1000, 1) << QString();
    QTest::newRow("1,001 levels")
        << path(1001, 1)
        << "Line 1 is a path of 1001 levels, more than the 1000 an element path may have";
    // A depth of 1,000 below the page reads; 1,001 is refused, and 100,000 gets the same message
    // as 1,001.
    QTest::newRow("1,000 levels below the page") << nested(1000) << QString();
    QTest::newRow("1,001 levels below the page")
        << nested(1001) << "The element <A> at line 3 lies more than 1000 levels below the page";
    QTest::newRow("100,000 levels below the page")
        << nested(100000) << "The element <A> at line 3 lies more than 1000 levels below the page";
  }

  void limitsOnPathAndDepth() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(ErrorOf(bytes.toStdString()), message);
  }

  // A name, comment or processing instruction with a character a code page skin lacks cannot be
  // written to it; texts and attribute values become character references.
  void refusesWhatTheCodePageCannotHold_data() {
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<QString>("latin1Message");  // empty: read
    // The omega's two UTF-8 bytes hold a character that Latin-1 lacks.
    const QByteArray omega = "\xce\xa9";
    QTest::newRow("element name") << "<MAIN>\r\n  <X" + omega + ">1</X" + omega + ">\r\n</MAIN>"
                                  << "The name <X\u03a9> at line 3 has a character the skin's "
                                     "code page lacks";
    QTest::newRow("attribute name") << "<MAIN>\r\n  <X a" + omega + "=\"1\"/>\r\n</MAIN>"
                                    << "The attribute a\u03a9 at line 3 has a character the skin's "
                                       "code page lacks";
    QTest::newRow("comment") << "<MAIN>\r\n\r\n  <!-- " + omega + " -->\r\n</MAIN>"
                             << "The comment at line 4 has a character the skin's code page lacks";
    QTest::newRow("processing instruction")
        << "<MAIN><?x " + omega + "?></MAIN>"
        << "The processing instruction at line 2 has a character the skin's code page lacks";
    // Text and attribute values read in a Latin-1 skin despite the character.
    QTest::newRow("text and attribute value")
        << "<MAIN a=\"" + omega + "\">\r\n  <X>" + omega + "</X>\r\n</MAIN>" << QString();
    // Only comments inside the element are refused; this one sits before MAIN and reads.
    QTest::newRow("comment beside the element") << "<!-- " + omega + " -->\r\n<MAIN/>" << QString();
  }
  void refusesWhatTheCodePageCannotHold() {
    QFETCH(QByteArray, markup);
    QFETCH(QString, latin1Message);
    // The same bytes are parsed for a Latin-1 skin, where the row's message is expected, and then
    // for a UTF-8 skin, where they must always read.
    const std::string bytes = "SCREENS_MAIN\r\n" + markup.toStdString() + "\r\n";
    QString message;
    try {
      ParseTemplate(bytes, XmlEncoding::Latin1);
    } catch (const SkinError& error) {
      message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message, latin1Message);
    QCOMPARE(ErrorOf(bytes), QString());  // a UTF-8 skin holds every character
  }

  // A path is names joined by single bars; every name in these rows begins with a letter and may
  // go on with letters, digits, dots or dashes.
  void elementPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::newRow("main screen") << "SCREENS_MAIN" << true;
    QTest::newRow("lower case") << "screens_gps_maingps" << true;
    QTest::newRow("digits, dot, dash") << "DIALOGS_BOX2.A-B" << true;
    QTest::newRow("empty") << "" << false;
    // A trailing bar leaves an empty last name.
    QTest::newRow("trailing bar") << "SCREENS_" << false;
    QTest::newRow("starts with a digit") << "SCREENS_2ND" << false;
    // A comma and what follows it are not allowed in a path.
    QTest::newRow("page record") << "SCREENS_MAIN,main_off.png" << false;
    QTest::newRow("blank") << "SCREENS MAIN" << false;
  }

  void elementPaths() {
    QFETCH(QString, path);
    QFETCH(bool, valid);
    QCOMPARE(IsElementPath(path.toStdString()), valid);
  }
};

// QTEST_MAIN supplies main; the moc file must be included because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(PageTemplateTest)
#include "test_page_template.moc"
