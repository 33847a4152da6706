// An element of another document taking an element's place in the working document.
#include <QTest>

#include "document/element_replace.h"
#include "skin_fixture.h"

using namespace pavona;

namespace {

// Checks ReplaceElement, which puts a copy of an element from another pugixml document where an
// element of the working document was, and returns the placed copy. kSkin gives three siblings to
// replace in first, middle and last position, plus DIALOGS to show nothing else changes.
// kReplacement nests W inside Z, so the whole subtree must come across. Replacing the root,
// replacing an element of the other document, or replacing anything with no document loaded must
// fail.
const char kSkin[] =
    "<SKIN><SCREENS><FIRST><X>1</X></FIRST><MIDDLE><X>2</X></MIDDLE><LAST/></SCREENS>"
    "<DIALOGS/></SKIN>";
const char kReplacement[] = "<NEW><Y>7</Y><Z><W>8</W></Z></NEW>";

}  // namespace

class ElementReplaceTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;

 private slots:
  void takesThePlaceAmongSiblings_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("screens");  // the SCREENS element afterwards
    // Expected SCREENS markup for each row, with the replacement in the place of the named
    // element.
    const QString replacement = QString::fromLatin1(kReplacement);
    QTest::newRow("first") << "SCREENS_FIRST"
                           << "<SCREENS>" + replacement +
                                  "<MIDDLE><X>2</X></MIDDLE><LAST/></SCREENS>";
    QTest::newRow("middle") << "SCREENS_MIDDLE"
                            << "<SCREENS><FIRST><X>1</X></FIRST>" + replacement +
                                   "<LAST/></SCREENS>";
    QTest::newRow("last") << "SCREENS_LAST"
                          << "<SCREENS><FIRST><X>1</X></FIRST><MIDDLE><X>2</X></MIDDLE>" +
                                 replacement + "</SCREENS>";
  }

  void takesThePlaceAmongSiblings() {
    QFETCH(QString, path);
    QFETCH(QString, screens);
    SkinDocument document;
    document.Load(folder_.write(kSkin));
    pugi::xml_document other;
    QVERIFY(other.load_string(kReplacement));

    // The returned node is the placed copy, found under SCREENS with the name of the replacement.
    const pugi::xml_node placed = ReplaceElement(
        document, ResolveElementPath(document, path.toStdString()), other.document_element());
    QCOMPARE(QString::fromStdString(ElementMarkup(document.WorkingRoot().child("SCREENS"))),
             screens);
    QCOMPARE(placed.parent(), document.WorkingRoot().child("SCREENS"));
    QCOMPARE(QString::fromUtf8(placed.name()), QStringLiteral("NEW"));
    // A copy: the other document keeps its element.
    QCOMPARE(Bytes(ElementMarkup(other.document_element())), QByteArray(kReplacement));
    QCOMPARE(Bytes(ElementMarkup(document.WorkingRoot().child("DIALOGS"))),
             QByteArray("<DIALOGS/>"));
  }

  void onlyElementsInsideTheSkin() {
    SkinDocument document;
    document.Load(folder_.write(kSkin));
    pugi::xml_document other;
    QVERIFY(other.load_string(kReplacement));
    const std::string before = Markup(document);

    QVERIFY(!ErrorFrom([&] {
               // The SKIN root itself cannot be replaced.
               ReplaceElement(document, document.WorkingRoot(), other.document_element());
             }).isEmpty());
    QVERIFY(!ErrorFrom([&] {
               // An element of the other document is refused as a target, and neither document
               // changes.
               ReplaceElement(document, other.document_element().child("Z"),
                              other.document_element());
             }).isEmpty());
    QCOMPARE(Bytes(Markup(document)), Bytes(before));
    QCOMPARE(Bytes(ElementMarkup(other.document_element())), QByteArray(kReplacement));
  }

  void withoutADocument() {
    SkinDocument document;
    pugi::xml_document other;
    QVERIFY(other.load_string(kReplacement));
    // With nothing loaded, the call fails for the missing document, even though the target is not
    // in any working document.
    QCOMPARE(ErrorFrom([&] {
               ReplaceElement(document, other.document_element().child("Z"),
                              other.document_element());
             }),
             QStringLiteral("No active document"));
  }
};

QTEST_MAIN(ElementReplaceTest)
#include "test_element_replace.moc"
