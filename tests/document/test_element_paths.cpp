// Finding elements by path and reading and writing their value elements.
#include <QTest>

#include <functional>

#include "document/document_edit.h"
#include "document/skin_document.h"
#include "skin_fixture.h"

// Checks path lookup in a loaded skin. SplitElementPath cuts a path at each underscore and
// upper-cases ASCII letters. ResolveElementPath walks from the working root by exact name,
// appending each missing element and reporting it to any change observer before the walk goes on.
// ReadValue and WriteValue then work on a value element under the resolved one, creating it when
// it is missing and refusing one that holds anything but a single text. The metatype lets a data
// column carry a function that changes the document between two lookups.
Q_DECLARE_METATYPE(std::function<void(pavona::SkinDocument&)>)

using namespace pavona;

namespace {

// Its indentation lets indentationIsNoNode check that layout whitespace leaves no text nodes;
// DIALOGS starts empty for paths that must create below it.
const char kSkin[] =
    "<SKIN>\n"
    "  <SCREENS>\n"
    "    <MAIN>\n"
    "      <WIDTH>800</WIDTH>\n"
    "      <HEIGHT>480</HEIGHT>\n"
    "    </MAIN>\n"
    "  </SCREENS>\n"
    "  <DIALOGS />\n"
    "</SKIN>\n";

// Counts child nodes of every kind, so a leftover text node would show in the count.
int ChildCount(pugi::xml_node node) {
  int count = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    ++count;
  return count;
}

}  // namespace

class ElementPathsTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;
  SkinDocument document_;

 private slots:
  // Each test function starts from a freshly loaded kSkin.
  void init() {
    document_ = SkinDocument();
    document_.Load(folder_.write(kSkin));
  }

  void splitsPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("upper") << "SCREENS_GPS_MAINGPS" << QStringList{"SCREENS", "GPS", "MAINGPS"};
    QTest::newRow("mixed case") << "screens_Main" << QStringList{"SCREENS", "MAIN"};
    QTest::newRow("single") << "EXTERNALAPPS" << QStringList{"EXTERNALAPPS"};
    // Empty names are kept, not dropped: A__B gives three names with an empty middle one, and only
    // resolving rejects them.
    QTest::newRow("double bar") << "A__B" << QStringList{"A", "", "B"};
    QTest::newRow("trailing bar") << "A_" << QStringList{"A", ""};
    QTest::newRow("empty") << "" << QStringList{""};
    // Only a to z is upper-cased: the UTF-8 bytes of é pass through while t becomes T and x
    // becomes X.
    QTest::newRow("only a-z upper-cased")
        << "\xc3\xa9t\xc3\xa9_x1" << QStringList{"\xc3\xa9T\xc3\xa9", "X1"};
  }
  void splitsPaths() {
    QFETCH(QString, path);
    QFETCH(QStringList, names);
    QStringList got;
    for (const std::string& name : SplitElementPath(path.toStdString()))
      got << QString::fromStdString(name);
    QCOMPARE(got, names);
  }

  void resolvesExistingElement() {
    const pugi::xml_node main = ResolveElementPath(document_, "SCREENS_MAIN");
    QCOMPARE(QString(main.name()), QString("MAIN"));
    QCOMPARE(Bytes(ReadValue(main, "WIDTH")), QByteArray("800"));
    // The lower-case path finds the same node because its names are upper-cased before lookup.
    QCOMPARE(ResolveElementPath(document_, "screens_main"), main);
  }

  void resolveAppendsMissingElementOnce() {
    const pugi::xml_node screens = document_.WorkingRoot().child("SCREENS");
    const pugi::xml_node radio = ResolveElementPath(document_, "SCREENS_RADIO");
    QCOMPARE(radio.parent(), screens);
    // The new element is appended after MAIN as the last child of SCREENS and has no content.
    QCOMPARE(screens.last_child(), radio);
    QVERIFY(radio.first_child().empty());
    // A second resolve finds RADIO rather than appending another, leaving SCREENS with two
    // children.
    QCOMPARE(ResolveElementPath(document_, "SCREENS_RADIO"), radio);
    QCOMPARE(ChildCount(screens), 2);
  }

  void resolveAppendsMissingSectionAndBelow() {
    const pugi::xml_node page = ResolveElementPath(document_, "EXTERNALAPPS_HALF");
    // Markup gives the whole document unindented; EXTERNALAPPS and its HALF are appended at the
    // end of the root.
    QCOMPARE(Bytes(Markup(document_)),
             QByteArray("<SKIN><SCREENS><MAIN><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT></MAIN>"
                        "</SCREENS><DIALOGS/><EXTERNALAPPS><HALF/></EXTERNALAPPS></SKIN>"));
    QCOMPARE(QString(page.name()), QString("HALF"));
  }

  // A path resolved again after the document changed finds the elements a walk from the root
  // finds then, never those of the document as it was when the path was resolved before.
  void resolveFollowsChanges_data() {
    QTest::addColumn<std::function<void(SkinDocument&)>>("change");
    using Change = std::function<void(SkinDocument&)>;
    // Finds MAIN by a plain walk, independent of ResolveElementPath.
    const auto main = [](SkinDocument& d) {
      return d.WorkingRoot().child("SCREENS").child("MAIN");
    };
    QTest::newRow("nothing") << Change([](SkinDocument&) {});
    QTest::newRow("text written") << Change([](SkinDocument& d) {
      WriteValue(ResolveElementPath(d, "SCREENS_MAIN"), "HEIGHT", "600");
    });
    QTest::newRow("removed") << Change([main](SkinDocument& d) { RemoveElement(main(d)); });
    QTest::newRow("replaced") << Change([main](SkinDocument& d) {
      pugi::xml_document other;
      other.append_child("MAIN").append_child("WIDTH").text().set("1");
      SwapElement(main(d), *DetachCopy(other.first_child()));
    });
    // Another MAIN is inserted before the existing one; a walk then finds the new one first, so
    // WIDTH must resolve to its child holding 2.
    QTest::newRow("one of the name put before") << Change([main](SkinDocument& d) {
      pugi::xml_document other;
      other.append_child("MAIN").append_child("WIDTH").text().set("2");
      InsertElement(main(d).parent(), main(d), *DetachCopy(other.first_child()));
    });
    QTest::newRow("another file read")
        << Change([this](SkinDocument& d) { d.Load(folder_.write(kSkin, "again.xml")); });
    // Load throws on the broken file; the checks afterwards still call WorkingRoot, so the
    // document must remain loaded.
    QTest::newRow("a file that fails to parse read") << Change([this](SkinDocument& d) {
      QVERIFY(!ErrorFrom([&] { d.Load(folder_.write("<SKIN><", "bad.xml")); }).isEmpty());
    });
    QTest::newRow("bytes read") << Change([](SkinDocument& d) { d.LoadBytes(kSkin, "bytes.xml"); });
    QTest::newRow("another document moved in") << Change([this](SkinDocument& d) {
      SkinDocument other;
      other.Load(folder_.write(kSkin, "moved.xml"));
      d = std::move(other);
    });
    // Resolving in another document must not change what lookups in this one return.
    QTest::newRow("resolved in another document") << Change([this](SkinDocument&) {
      SkinDocument other;
      other.Load(folder_.write(kSkin, "other.xml"));
      ResolveElementPath(other, "SCREENS_MAIN_WIDTH");
    });
  }
  void resolveFollowsChanges() {
    QFETCH(std::function<void(SkinDocument&)>, change);
    // Resolved once before the change, so the lookup after it shows what a repeated resolve
    // returns.
    ResolveElementPath(document_, "SCREENS_MAIN_WIDTH");
    change(document_);
    const pugi::xml_node width = ResolveElementPath(document_, "SCREENS_MAIN_WIDTH");
    QCOMPARE(width, document_.WorkingRoot().child("SCREENS").child("MAIN").child("WIDTH"));
    QCOMPARE(ResolveElementPath(document_, "SCREENS_MAIN"), width.parent());
  }

  // An element created on the way is reported before the path is resolved whole: an observer
  // that resolves a path of its own meanwhile leaves both paths resolved as a walk finds them.
  void observerMayResolveWhileAPathIsResolved() {
    std::vector<pugi::xml_node> seen;
    // Runs on each reported change and itself resolves DIALOGS_SEEN, creating SEEN on its first
    // call.
    document_.SetChangeObserver([this, &seen](const DocumentChange&) {
      seen.push_back(ResolveElementPath(document_, "DIALOGS_SEEN"));
    });
    const pugi::xml_node deep = ResolveElementPath(document_, "DIALOGS_NEW_DEEP");
    const pugi::xml_node dialogs = document_.WorkingRoot().child("DIALOGS");
    QCOMPARE(deep, dialogs.child("NEW").child("DEEP"));
    QVERIFY(!seen.empty());
    // SEEN was created once; every later observer call found that same element.
    for (const pugi::xml_node& each : seen)
      QCOMPARE(each, dialogs.child("SEEN"));
    // Cleared so the resolves below run without the observer.
    document_.SetChangeObserver(nullptr);
    const pugi::xml_node seenDeep = ResolveElementPath(document_, "DIALOGS_SEEN_DEEP");
    QCOMPARE(seenDeep, dialogs.child("SEEN").child("DEEP"));
    QCOMPARE(ResolveElementPath(document_, "DIALOGS_NEW_DEEP"), deep);
  }

  void lowerCaseElementIsNotMatched() {
    SkinDocument document;
    // The lower-case screens in the file does not match SCREENS, so a new SCREENS holding MAIN is
    // appended after it.
    document.Load(folder_.write("<SKIN><screens><MAIN/></screens></SKIN>", "lower.xml"));
    const pugi::xml_node main = ResolveElementPath(document, "SCREENS_MAIN");
    QCOMPARE(Bytes(Markup(document)),
             QByteArray("<SKIN><screens><MAIN/></screens><SCREENS><MAIN/></SCREENS></SKIN>"));
    QCOMPARE(main.parent(), document.WorkingRoot().last_child());
  }

  // The names before the bad one are found or created; the bad one stops the lookup.
  void badNamesFail_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("markupAfter");
    // DIALOGS exists and the empty name stops the walk before OKBOX, so DIALOGS stays empty.
    QTest::newRow("empty middle") << "DIALOGS__OKBOX"
                                  << "An element name cannot be empty" << QByteArray("<DIALOGS/>");
    // NEW is created under SCREENS before the trailing empty name fails, and it stays.
    QTest::newRow("empty last")
        << "SCREENS_NEW_"
        << "An element name cannot be empty"
        << QByteArray(
               "<SCREENS><MAIN><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT></MAIN><NEW/></SCREENS>");
    QTest::newRow("empty path") << ""
                                << "An element name cannot be empty" << QByteArray();
    // SCREENS exists already and 1ST fails, so the empty markupAfter asks for an unchanged
    // document.
    QTest::newRow("digit first") << "SCREENS_1ST"
                                 << "'1ST' is not a valid element name" << QByteArray();
    QTest::newRow("blank") << "SCREENS_MY PAGE"
                           << "'MY PAGE' is not a valid element name" << QByteArray();
    QTest::newRow("markup") << "SCREENS_A<B"
                            << "'A<B' is not a valid element name" << QByteArray();
  }
  void badNamesFail() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    QFETCH(QByteArray, markupAfter);
    const std::string before = Markup(document_);
    QCOMPARE(ErrorFrom([&] { ResolveElementPath(document_, path.toStdString()); }), message);
    // An empty markupAfter means the whole document must be unchanged; otherwise it names a
    // fragment that must appear.
    if (markupAfter.isEmpty())
      QCOMPARE(Bytes(Markup(document_)), Bytes(before));
    else
      QVERIFY(Bytes(Markup(document_)).contains(markupAfter));
  }

  void operationsNeedADocument() {
    SkinDocument empty;
    QVERIFY(!empty.IsLoaded());
    const QString message = "No active document";
    // Each call fails with the same message, and SaveWorking leaves no file behind.
    QCOMPARE(ErrorFrom([&] { empty.WorkingRoot(); }), message);
    QCOMPARE(ErrorFrom([&] { ResolveElementPath(empty, "SCREENS_MAIN"); }), message);
    QCOMPARE(ErrorFrom([&] { empty.SaveWorking(folder_.path("never.xml")); }), message);
    QVERIFY(!QFile::exists(QString::fromStdString(folder_.path("never.xml"))));
  }

  void readingMissingValueCreatesItEmpty() {
    const pugi::xml_node page = ResolveElementPath(document_, "DIALOGS_OKBOX");
    // A missing value reads as empty text and leaves an empty WIDTH; the second read finds it, so
    // OKBOX keeps one child.
    QCOMPARE(Bytes(ReadValue(page, "WIDTH")), QByteArray());
    QCOMPARE(Bytes(ElementMarkup(page)), QByteArray("<OKBOX><WIDTH/></OKBOX>"));
    QCOMPARE(Bytes(ReadValue(page, "WIDTH")), QByteArray());
    QCOMPARE(ChildCount(page), 1);
  }

  void writesValues_data() {
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("markup");
    QTest::newRow("replace") << "<X>10</X>"
                             << "25" << QByteArray("<P><X>25</X></P>");
    QTest::newRow("create") << ""
                            << "25" << QByteArray("<P><X>25</X></P>");
    QTest::newRow("fill empty") << "<X/>"
                                << "7" << QByteArray("<P><X>7</X></P>");
    // Clearing leaves the element with no text, written as <X/>.
    QTest::newRow("clear") << "<X>10</X>"
                           << "" << QByteArray("<P><X/></P>");
    QTest::newRow("escaped") << "<X>1</X>"
                             << "a<b & \"c\"" << QByteArray("<P><X>a&lt;b &amp; \"c\"</X></P>");
    // A CDATA value keeps its CDATA form when rewritten.
    QTest::newRow("cdata stays cdata") << "<X><![CDATA[old]]></X>"
                                       << "new" << QByteArray("<P><X><![CDATA[new]]></X></P>");
    // Only the first X is written; the second keeps 2.
    QTest::newRow("first of two") << "<X>1</X><X>2</X>"
                                  << "9" << QByteArray("<P><X>9</X><X>2</X></P>");
  }
  void writesValues() {
    QFETCH(QString, existing);
    QFETCH(QString, text);
    QFETCH(QByteArray, markup);
    SkinDocument document;
    document.Load(folder_.write("<SKIN><P>" + existing.toStdString() + "</P></SKIN>", "w.xml"));
    const pugi::xml_node page = ResolveElementPath(document, "P");
    WriteValue(page, "X", text.toStdString());
    QCOMPARE(Bytes(ElementMarkup(page)), markup);
    // Reading back gives exactly the text written, with the escaping undone.
    QCOMPARE(QString::fromStdString(ReadValue(page, "X")), text);
  }

  // A value element holding anything but one text is refused by reads and writes alike, and
  // a write changes nothing.
  void valueElementsHoldOneText_data() {
    QTest::addColumn<QString>("content");
    QTest::newRow("child element") << "<X><Y>1</Y></X>";
    QTest::newRow("text and element") << "<X>1<Y/></X>";
    QTest::newRow("text and comment") << "<X>1<!-- px --></X>";
    QTest::newRow("only a comment") << "<X><!-- none --></X>";
  }
  void valueElementsHoldOneText() {
    QFETCH(QString, content);
    SkinDocument document;
    document.Load(folder_.write("<SKIN><P>" + content.toStdString() + "</P></SKIN>", "m.xml"));
    const pugi::xml_node page = ResolveElementPath(document, "P");
    const std::string before = ElementMarkup(page);
    const QString message = "The element <X> holds more than a single text";
    // Reads and writes fail with the same message, and the failed write leaves the markup of the
    // page as it was.
    QCOMPARE(ErrorFrom([&] { ReadValue(page, "X"); }), message);
    QCOMPARE(ErrorFrom([&] { WriteValue(page, "X", "5"); }), message);
    QCOMPARE(Bytes(ElementMarkup(page)), Bytes(before));
  }

  void indentationIsNoNode() {
    const pugi::xml_node main = ResolveElementPath(document_, "SCREENS_MAIN");
    // The newlines and spaces of kSkin make no text nodes: SKIN and MAIN each have two children.
    QCOMPARE(ChildCount(document_.WorkingRoot()), 2);
    QCOMPARE(ChildCount(main), 2);
    const pugi::xml_node width = main.child("WIDTH");
    QCOMPARE(ChildCount(width), 1);
    QCOMPARE(width.first_child().type(), pugi::node_pcdata);
    // IsTextElement holds for an element whose only child is text, not for one with element
    // children.
    QVERIFY(IsTextElement(width));
    QVERIFY(!IsTextElement(main));
  }

  // A value of blanks is the value, not indentation.
  void blankValueIsKept() {
    SkinDocument document;
    document.Load(
        folder_.write("<SKIN>\n <P>\n  <T> </T>\n  <U>  a  </U>\n </P>\n</SKIN>\n", "b.xml"));
    const pugi::xml_node page = ResolveElementPath(document, "P");
    // A value made only of blanks is kept, unlike the indentation between elements.
    QCOMPARE(Bytes(ReadValue(page, "T")), QByteArray(" "));
    QCOMPARE(Bytes(ReadValue(page, "U")), QByteArray("  a  "));
  }

  // An empty element written across lines gets its first child without stray text.
  void blankElementTakesChildren() {
    SkinDocument document;
    document.Load(folder_.write("<SKIN>\n  <P>\n  </P>\n</SKIN>\n", "e.xml"));
    const pugi::xml_node page = ResolveElementPath(document, "P");
    WriteValue(page, "X", "1");
    // The newline and spaces inside P are gone once X is added, leaving X as its only child.
    QCOMPARE(Bytes(ElementMarkup(page)), QByteArray("<P><X>1</X></P>"));
    QCOMPARE(ChildCount(page), 1);
  }

  void isTextElement_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("isText");
    QTest::newRow("text") << "<X>1</X>" << true;
    QTest::newRow("cdata") << "<X><![CDATA[1]]></X>" << true;
    // An element with no child is not a text element, even though ReadValue reads it as empty.
    QTest::newRow("empty") << "<X/>" << false;
    QTest::newRow("element") << "<X><Y/></X>" << false;
    QTest::newRow("mixed") << "<X>1<Y/></X>" << false;
  }
  void isTextElement() {
    QFETCH(QString, element);
    QFETCH(bool, isText);
    pugi::xml_document doc;
    QVERIFY(doc.load_string(element.toUtf8().constData()));
    QCOMPARE(IsTextElement(doc.document_element()), isText);
  }

  void markupHoldsDescendantsUnindented() {
    const pugi::xml_node main = ResolveElementPath(document_, "SCREENS_MAIN");
    // ElementMarkup covers one element and its descendants, with no indentation.
    QCOMPARE(Bytes(ElementMarkup(main)),
             QByteArray("<MAIN><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT></MAIN>"));
  }
};

QTEST_MAIN(ElementPathsTest)
#include "test_element_paths.moc"
