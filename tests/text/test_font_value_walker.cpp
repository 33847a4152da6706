// The walker behind the global font changes: which elements it sets, what it writes for each
// element name, and where it stops.
#include <QTest>
#include <pugixml.hpp>

#include "document/skin_document.h"
#include "document/skin_error.h"
#include "text/font_value_walker.h"

using namespace pavona;

namespace {

// Parses markup the way skins are read: comments and CDATA kept.
pugi::xml_node Parse(pugi::xml_document& doc, const QString& markup) {
  // parse_full keeps comments, CDATA and other nodes, and parse_ws_pcdata_single keeps a
  // whitespace-only text node when it is an element's only child, so "<FONTNAME> </FONTNAME>" has
  // a text node.
  const auto parsed =
      doc.load_string(markup.toUtf8().constData(), pugi::parse_full | pugi::parse_ws_pcdata_single);
  // Markup that fails to parse ends the whole run with pugixml's own description.
  if (!parsed)
    qFatal("bad fixture: %s", parsed.description());
  // document_element() is the first element under the document, here the outermost tag of the
  // markup.
  return doc.document_element();
}

}  // namespace

class FontValueWalkerTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives markup before, the markup expected after setting FONTNAME to "Arial", and the
  // number of elements the walker reports setting.
  void setsExactlyTheValueElementsOfThatName_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("count");
    // Matching elements are set at any depth, including under one another's siblings: three here.
    QTest::newRow("at any depth") << "<S><A><FONTNAME>x</FONTNAME><B><C><FONTNAME>y</FONTNAME>"
                                     "</C></B></A><FONTNAME>z</FONTNAME></S>"
                                  << "<S><A><FONTNAME>Arial</FONTNAME><B><C><FONTNAME>Arial"
                                     "</FONTNAME></C></B></A><FONTNAME>Arial</FONTNAME></S>"
                                  << 3;
    // Names must match exactly: a longer name or another letter case is left alone.
    QTest::newRow("longer name") << "<S><FONTNAMEX>x</FONTNAMEX></S>"
                                 << "<S><FONTNAMEX>x</FONTNAMEX></S>" << 0;
    QTest::newRow("lower case") << "<S><fontname>x</fontname><FontName>y</FontName></S>"
                                << "<S><fontname>x</fontname><FontName>y</FontName></S>" << 0;
    // Only a plain text child is replaced: CDATA, an element with no child, a text beside an
    // element and a comment beside the text all stay as they were.
    QTest::newRow("CDATA") << "<S><FONTNAME><![CDATA[x]]></FONTNAME></S>"
                           << "<S><FONTNAME><![CDATA[x]]></FONTNAME></S>" << 0;
    // Both empty forms come back written as self-closing tags, with nothing set.
    QTest::newRow("empty") << "<S><FONTNAME/><FONTNAME></FONTNAME></S>"
                           << "<S><FONTNAME/><FONTNAME/></S>" << 0;
    // A whitespace-only text still counts as a value and is replaced.
    QTest::newRow("blank text") << "<S><FONTNAME> </FONTNAME></S>"
                                << "<S><FONTNAME>Arial</FONTNAME></S>" << 1;
    // An element holding another FONTNAME is not set itself; only the inner one, whose sole child
    // is text, is.
    QTest::newRow("nested value elements")
        << "<S><FONTNAME><FONTNAME>x</FONTNAME></FONTNAME></S>"
        << "<S><FONTNAME><FONTNAME>Arial</FONTNAME></FONTNAME></S>" << 1;
    QTest::newRow("text beside an element") << "<S><FONTNAME>x<B/></FONTNAME></S>"
                                            << "<S><FONTNAME>x<B/></FONTNAME></S>" << 0;
    QTest::newRow("comment beside the text") << "<S><FONTNAME><!--old-->x</FONTNAME></S>"
                                             << "<S><FONTNAME><!--old-->x</FONTNAME></S>" << 0;
    // A comment whose text is "FONTNAME" is not an element, and comments beside the element leave
    // it settable.
    QTest::newRow("comments around")
        << "<S><!--FONTNAME--><A><!--a--><FONTNAME>x</FONTNAME><!--b--></A></S>"
        << "<S><!--FONTNAME--><A><!--a--><FONTNAME>Arial</FONTNAME><!--b--></A></S>" << 1;
    QTest::newRow("other value elements kept")
        << "<S><B><FONTSIZE>10</FONTSIZE><X>4</X><FONTNAME>x</FONTNAME></B></S>"
        << "<S><B><FONTSIZE>10</FONTSIZE><X>4</X><FONTNAME>Arial</FONTNAME></B></S>" << 1;
    // The starting node is itself checked, not only its descendants.
    QTest::newRow("root itself") << "<FONTNAME>x</FONTNAME>"
                                 << "<FONTNAME>Arial</FONTNAME>" << 1;
  }
  void setsExactlyTheValueElementsOfThatName() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, count);
    pugi::xml_document doc;
    const pugi::xml_node root = Parse(doc, before);
    // FontValueWalker(start, value, name) returns how many elements it set.
    QCOMPARE(FontValueWalker(root, "Arial", "FONTNAME"), std::size_t(count));
    QCOMPARE(QString::fromStdString(ElementMarkup(root)), after);
  }

  void staysWithinTheGivenSubtree() {
    pugi::xml_document doc;
    const pugi::xml_node root =
        Parse(doc, "<S><P><FONTSIZE>1</FONTSIZE></P><Q><FONTSIZE>2</FONTSIZE></Q></S>");
    // Only the subtree under P is walked, so Q's FONTSIZE keeps "2".
    FontValueWalker(root.child("P"), "30", "FONTSIZE");
    QCOMPARE(QString::fromStdString(ElementMarkup(root)),
             QStringLiteral("<S><P><FONTSIZE>30</FONTSIZE></P><Q><FONTSIZE>2</FONTSIZE></Q></S>"));
    // A null starting node sets nothing and returns 0 rather than failing.
    QCOMPARE(FontValueWalker(pugi::xml_node(), "30", "FONTSIZE"), std::size_t(0));
  }

  // An emptied value element keeps its text node, so the next change reaches it again.
  void emptiedElementsTakeTheNextValue() {
    pugi::xml_document doc;
    const pugi::xml_node root = Parse(doc, "<S><A><FONTSIZE>10</FONTSIZE></A></S>");
    // An empty value still counts as setting the element, unlike the empty-element row above,
    // whose element has no text node to set.
    QCOMPARE(FontValueWalker(root, "", "FONTSIZE"), std::size_t(1));
    QCOMPARE(QString(root.child("A").child("FONTSIZE").text().get()), QString());
    // The second change reaches the same element, now set to "12".
    QCOMPARE(FontValueWalker(root, "12", "FONTSIZE"), std::size_t(1));
    QCOMPARE(QString(root.child("A").child("FONTSIZE").text().get()), QStringLiteral("12"));
  }

  void writtenValueFollowsTheElementName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    // Each row gives an element name, the value passed in and the text expected to be written for
    // that name.
    QTest::newRow("face name") << "FONTNAME"
                               << "Arial"
                               << "Arial";
    // For FONTNAME only the text after the first comma is kept, leading space included: "Foo,
    // Bar,Baz" gives " Bar,Baz".
    QTest::newRow("face name with comma") << "FONTNAME"
                                          << "Foo, Bar,Baz"
                                          << " Bar,Baz";
    QTest::newRow("size") << "FONTSIZE"
                          << "12"
                          << "12";
    // An empty size is written as empty.
    QTest::newRow("empty size") << "FONTSIZE"
                                << ""
                                << "";
    QTest::newRow("style") << "FONTSTYLE"
                           << "BOLD|ITALIC"
                           << "BOLD|ITALIC";
    QTest::newRow("colour") << "FONTCOLOR"
                            << "#1A2B3C"
                            << "#1A2B3C";
    // FONTCOLOR also takes the part after the comma: "x,#00FF00" gives "#00FF00".
    QTest::newRow("colour after comma") << "FONTCOLOR"
                                        << "x,#00FF00"
                                        << "#00FF00";
    QTest::newRow("second colour") << "SECONDCOLOR"
                                   << "#ABCDEF"
                                   << "#ABCDEF";
    // ENABLETEXT gets the colour rule: its first character is replaced by '#', so "True" gives
    // "#rue".
    QTest::newRow("colour rule on text") << "ENABLETEXT"
                                         << "True"
                                         << "#rue";
    // Any other name takes the part after the comma read as a number: "a,+007" gives "7".
    QTest::newRow("other name as number") << "X"
                                          << "a,+007"
                                          << "7";
  }
  void writtenValueFollowsTheElementName() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(WrittenFontValue(name.toStdString(), value.toStdString())),
             written);
  }

  void otherNamesNeedANumberOnlyWhenOneIsFound() {
    pugi::xml_document doc;
    const pugi::xml_node root = Parse(doc, "<S><W>5</W></S>");
    // No X element exists, so nothing is read as a number and no error is raised.
    QCOMPARE(FontValueWalker(root, "wide", "X"), std::size_t(0));
    // W exists and "wide" is not a number, so a SkinError is raised.
    QVERIFY_THROWS_EXCEPTION(SkinError, FontValueWalker(root, "wide", "W"));
    // The element keeps "5" after the error.
    QCOMPARE(QString(root.child("W").text().get()), QStringLiteral("5"));
  }
};

// QTEST_GUILESS_MAIN makes only a QCoreApplication; this test uses no widgets.
QTEST_GUILESS_MAIN(FontValueWalkerTest)
#include "test_font_value_walker.moc"
