// Opening and saving keeps the file as the designer wrote it: declaration, encoding,
// byte-order mark, line endings and indentation; accented texts survive both ways.
#include <QTest>
#include <algorithm>

#include "document/skin_document.h"
#include "skin_fixture.h"

using namespace pavona;

namespace {

// A skin in pugixml's indented style, with the given prolog, line ending and indent unit.
std::string IndentedSkin(const std::string& prolog, const std::string& eol, const std::string& unit,
                         const std::string& fontName) {
  // i1 to i3 are the indents of levels one to three. An empty unit gives one element a line with
  // no indentation at all.
  const std::string i1 = unit, i2 = unit + unit, i3 = unit + unit + unit;
  // The skin holds an empty element, a whitespace-only text, an attribute and a comment, each of
  // which must come back unchanged.
  return prolog + "<SKIN>" + eol +                             //
         i1 + "<SCREENS>" + eol +                              //
         i2 + "<MAIN>" + eol +                                 //
         i3 + "<WIDTH>800</WIDTH>" + eol +                     //
         i3 + "<FONTNAME>" + fontName + "</FONTNAME>" + eol +  //
         i3 + "<EMPTY />" + eol +                              //
         i3 + "<BLANK> </BLANK>" + eol +                       //
         i3 + "<LOGO x=\"1\" />" + eol +                       //
         i2 + "</MAIN>" + eol +                                //
         i1 + "</SCREENS>" + eol +                             //
         i1 + "<!-- made by hand -->" + eol +                  //
         "</SKIN>" + eol;
}

// The encoding name is used exactly as given, so rows can check that its spelling and case survive
// a save.
std::string Declaration(const std::string& encoding, const std::string& eol) {
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + eol;
}

// The same word, encoded for the UTF-8 rows and for the ISO-8859-1 rows; both must read as the
// same UTF-8 text.
const char kCafeUtf8[] = "Caf\xc3\xa9";
const char kCafeLatin1[] = "Caf\xe9";

}  // namespace

class XmlRoundTripTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;

 private slots:
  void unchangedSkinSavesToSameBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fontName");  // as the document reads it
    const QString cafe = QString::fromUtf8(kCafeUtf8);
    const auto row = [&](const char* name, const std::string& bytes, const QString& font) {
      QTest::newRow(name) << Bytes(bytes) << font;
    };
    row("utf-8 lf tabs", IndentedSkin(Declaration("UTF-8", "\n"), "\n", "\t", kCafeUtf8), cafe);
    row("utf-8 crlf tabs", IndentedSkin(Declaration("utf-8", "\r\n"), "\r\n", "\t", kCafeUtf8),
        cafe);
    // A UTF-8 byte-order mark before the declaration must be kept.
    row("utf-8 bom crlf",
        "\xEF\xBB\xBF" + IndentedSkin(Declaration("UTF-8", "\r\n"), "\r\n", "\t", kCafeUtf8), cafe);
    row("no declaration, two spaces", IndentedSkin("", "\n", "  ", kCafeUtf8), cafe);
    std::string singleQuoted = IndentedSkin(Declaration("UTF-8", "\n"), "\n", "\t", kCafeUtf8);
    // Every double quote becomes a single quote, in the declaration and in LOGO's attribute alike.
    std::replace(singleQuoted.begin(), singleQuoted.end(), '"', '\'');
    row("single quotes", singleQuoted, cafe);
    row("cr only", IndentedSkin(Declaration("UTF-8", "\r"), "\r", "\t", kCafeUtf8), cafe);
    row("iso-8859-1 lf", IndentedSkin(Declaration("ISO-8859-1", "\n"), "\n", "\t", kCafeLatin1),
        cafe);
    row("iso-8859-1 crlf",
        IndentedSkin(Declaration("ISO-8859-1", "\r\n"), "\r\n", "    ", kCafeLatin1), cafe);
    // The expected text is the UTF-8 form of these code-page bytes; saving must write the original
    // single bytes back.
    row("windows-1252 crlf",
        IndentedSkin(Declaration("windows-1252", "\r\n"), "\r\n", "\t", "\x80 \x92s \xe9"),
        QString::fromUtf8("\xe2\x82\xac \xe2\x80\x99s \xc3\xa9"));
    // A byte the code page leaves unassigned must still read as a character and save back as the
    // same byte.
    row("windows-1252 lf unassigned byte",
        IndentedSkin(Declaration("Windows-1252", "\n"), "\n", "\t", "a\x81z"),
        QString::fromUtf8("a\xc2\x81z"));
    // No whitespace between elements and no encoding in the declaration; the saver must add no
    // line ends.
    row("one line",
        "<?xml version=\"1.0\"?><SKIN><SCREENS><MAIN><FONTNAME>Caf\xc3\xa9</FONTNAME>"
        "<BLANK> </BLANK></MAIN></SCREENS></SKIN>",
        cafe);
    row("one line after declaration",
        "<?xml version=\"1.0\"?>\r\n<SKIN><SCREENS><MAIN><FONTNAME>Caf\xc3\xa9</FONTNAME></MAIN>"
        "</SCREENS></SKIN>\r\n",
        cafe);
    row("one element a line", IndentedSkin(Declaration("UTF-8", "\n"), "\n", "", kCafeUtf8), cafe);
  }
  void unchangedSkinSavesToSameBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fontName);
    const std::string file = folder_.write(bytes.toStdString());
    SkinDocument document;
    document.Load(file);
    // Resolving finds the existing page, and the read must change nothing, so the saved bytes must
    // equal the input.
    const pugi::xml_node main = ResolveElementPath(document, "SCREENS_MAIN");
    QCOMPARE(QString::fromStdString(ReadValue(main, "FONTNAME")), fontName);
    document.SaveWorking(file);
    QCOMPARE(Bytes(folder_.read()), bytes);
  }

  // A new element follows the file's indentation and line endings.
  void editsFollowTheFileLayout() {
    // SCREENS is self-closing, so adding RADIO inside it must turn it into an opening and closing
    // pair. The new lines use CRLF, one tab per level.
    const std::string file = folder_.write("<SKIN>\r\n\t<SCREENS />\r\n</SKIN>\r\n");
    SkinDocument document;
    document.Load(file);
    WriteValue(ResolveElementPath(document, "SCREENS_RADIO"), "X", "12");
    document.SaveWorking(file);
    QCOMPARE(
        Bytes(folder_.read()),
        QByteArray("<SKIN>\r\n\t<SCREENS>\r\n\t\t<RADIO>\r\n\t\t\t<X>12</X>\r\n\t\t</RADIO>\r\n"
                   "\t</SCREENS>\r\n</SKIN>\r\n"));
  }

  // Texts the user types reach the file in its code page; characters the code page lacks
  // become character references. Reading the file back gives the same text.
  void editedTextsSurviveTheCodePage_data() {
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("written");
    // The UTF-8 file takes the typed bytes as they are. ISO-8859-1 writes the characters it lacks
    // as decimal references, while windows-1252 holds more of them as single bytes.
    const QByteArray utf8 = "Cr\xc3\xa8me \xe2\x82\xac \xe2\x80\x99 \xce\xa9";
    QTest::newRow("utf-8") << "UTF-8" << utf8;
    QTest::newRow("iso-8859-1") << "ISO-8859-1" << QByteArray("Cr\xe8me &#8364; &#8217; &#937;");
    QTest::newRow("windows-1252") << "windows-1252" << QByteArray("Cr\xe8me \x80 \x92 &#937;");
  }
  void editedTextsSurviveTheCodePage() {
    QFETCH(QString, encoding);
    QFETCH(QByteArray, written);
    const std::string text = "Cr\xc3\xa8me \xe2\x82\xac \xe2\x80\x99 \xce\xa9";
    const std::string file = folder_.write(Declaration(encoding.toStdString(), "\n") +
                                           "<SKIN>\n\t<P>\n\t\t<T>x</T>\n\t</P>\n</SKIN>\n");
    SkinDocument document;
    document.Load(file);
    WriteValue(ResolveElementPath(document, "P"), "T", text);
    document.SaveWorking(file);
    // On failure, the message shows the whole saved file.
    QVERIFY2(Bytes(folder_.read()).contains("<T>" + written + "</T>"), folder_.read().c_str());

    SkinDocument reread;
    reread.Load(file);
    // A fresh document reading the saved file must return exactly the UTF-8 text that was written,
    // whatever the code page.
    QCOMPARE(Bytes(ReadValue(ResolveElementPath(reread, "P"), "T")), Bytes(text));
  }

  // A character reference inside CDATA would be read literally, so such a section is written
  // as plain text; one the code page can hold stays CDATA.
  void cdataWithForeignCharactersBecomesText() {
    // A gets a character outside ISO-8859-1 and B one inside it; both texts end in '<'. The
    // expected output shows A as escaped text with a reference, and B still as CDATA holding the
    // raw single byte and '<'.
    const std::string file =
        folder_.write(Declaration("ISO-8859-1", "\n") +
                      "<SKIN>\n\t<A><![CDATA[x]]></A>\n\t<B><![CDATA[y]]></B>\n</SKIN>\n");
    SkinDocument document;
    document.Load(file);
    const pugi::xml_node root = document.WorkingRoot();
    WriteValue(root, "A", "\xe2\x82\xac<");
    WriteValue(root, "B", "\xc3\xa9<");
    document.SaveWorking(file);
    QCOMPARE(Bytes(folder_.read()),
             Bytes(Declaration("ISO-8859-1", "\n") +
                   "<SKIN>\n\t<A>&#8364;&lt;</A>\n\t<B><![CDATA[\xe9<]]></B>\n</SKIN>\n"));
    SkinDocument reread;
    reread.Load(file);
    // Reading A back turns the reference into the original character again.
    QCOMPARE(Bytes(ReadValue(reread.WorkingRoot(), "A")), QByteArray("\xe2\x82\xac<"));
  }

  void malformedFilesAreReported_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("mismatched tags")
        << QByteArray("<SKIN>\n  <A>1</B>\n</SKIN>\n") << "Start-end tags mismatch at line 2";
    QTest::newRow("unclosed") << QByteArray("<SKIN>\n<A>1</A>\n")
                              << "Start-end tags mismatch at line 2";
    QTest::newRow("empty file") << QByteArray() << "No document element found at line 1";
    QTest::newRow("only a declaration")
        << QByteArray("<?xml version=\"1.0\"?>\n") << "No document element found at line 2";
    QTest::newRow("unquoted attribute") << QByteArray("<SKIN>\r\n\r\n<A x=1/></SKIN>")
                                        << "Error parsing element attribute at line 3";
  }
  void malformedFilesAreReported() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const std::string file = folder_.write(bytes.toStdString(), "bad.xml");
    SkinDocument document;
    // The message names the file in double quotes, followed by the parser's reason and line.
    QCOMPARE(ErrorFrom([&] { document.Load(file); }),
             "Error reading \"" + QString::fromStdString(file) + "\": " + reason);
    // A failed load leaves the document not loaded.
    QVERIFY(!document.IsLoaded());
  }
};

QTEST_MAIN(XmlRoundTripTest)
#include "test_xml_round_trip.moc"
