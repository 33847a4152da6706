// The layout read from a file's text: the indentation unit that new elements are indented by.
#include <QTest>

#include "document/xml_style.h"
#include "skin_fixture.h"

using namespace pavona;

class XmlStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a file's text with the unit DetectLayout should find in it; an empty unit means
  // no line gives one.
  void indentUnit_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("unit");
    QTest::newRow("two spaces") << QByteArray("<SKIN>\n  <A>\n    <B/>\n  </A>\n</SKIN>\n")
                                << QByteArray("  ");
    QTest::newRow("tab after a declaration on the root's line")
        << QByteArray("<?xml version=\"1.0\"?><SKIN>\r\n\t<A/>\r\n</SKIN>") << QByteArray("\t");
    // SKIN and SCREENS share the first line, so MAIN's four spaces are two levels deep and give a
    // unit of two spaces.
    QTest::newRow("first indented line two levels deep")
        << QByteArray(
               "<SKIN><SCREENS>\n    <MAIN>\n      <X>1</X>\n    </MAIN>\n  </SCREENS>\n"
               "</SKIN>\n")
        << QByteArray("  ");
    // A sits at the margin, so B's single tab, one level inside A, gives the unit.
    QTest::newRow("children at the margin")
        << QByteArray("<SKIN>\n<A>\n\t<B/>\n</A>\n</SKIN>") << QByteArray("\t");
    QTest::newRow("end tag's line")
        << QByteArray("<SKIN>\n<A><B>1</B>\n   </A>\n</SKIN>") << QByteArray("   ");
    // The indented <A> lies inside a comment and is not counted; B's two spaces decide.
    QTest::newRow("tags inside a comment")
        << QByteArray("<SKIN><!--\n      <A> -->\n  <B/>\n</SKIN>") << QByteArray("  ");
    // The 40 spaces before A do not settle the unit; B's tab does.
    QTest::newRow("far to the right, then one tab")
        << QByteArray("<SKIN>\n" + QByteArray(40, ' ') + "<A/>\n\t<B/>\n</SKIN>")
        << QByteArray("\t");
    QTest::newRow("no line gives one")
        << QByteArray("<SKIN>\\<SCREENS> <MAIN>\n </MAIN> </SCREENS></SKIN>") << QByteArray();
    QTest::newRow("one line") << QByteArray("<SKIN><A/></SKIN>") << QByteArray();
  }
  void indentUnit() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, unit);
    XmlFileStyle style;
    DetectLayout(text.toStdString(), style);
    QCOMPARE(Bytes(style.indent), unit);
  }
};

QTEST_MAIN(XmlStyleTest)
#include "test_xml_style.moc"
