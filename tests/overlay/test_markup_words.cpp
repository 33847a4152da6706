// The words found without serialising must be exactly those a search of ElementMarkup finds,
// for every element, and must follow the changes made while they are kept.
#include <QTemporaryDir>
#include <QTest>

#include "document/document_edit.h"
#include "overlay/element_values.h"
#include "overlay/markup_words.h"
#include "overlay/page_variant_rules.h"
#include "pages/state_fixture.h"
#include "sample_skin_client/sample_skin.h"

using namespace pavona;

namespace {

// The builders' value names, the page variant words and a few no builder asks for.
std::vector<std::string> WordsToCheck() {
  std::vector<std::string> words = {
      "X",         "Y",          "WIDTH",   "HEIGHT", "FONTSIZE",   "FONTNAME", "FONTSTYLE",
      "FONTCOLOR", "XOFFSET",    "YOFFSET", "ALIGN",  "ENABLETEXT", "ICONX",    "ICONY",
      "ICONWIDTH", "ICONHEIGHT", "CDATA",   "DATA",   "<MENU>",     "<BUTTON1>"};
  for (const char* word : PageVariantWords())
    words.emplace_back(word);
  return words;
}

// Every element below root (root included) whose answer differs from the markup search.
QStringList Mismatches(pugi::xml_node root) {
  const std::vector<std::string> words = WordsToCheck();
  MarkupWords shared;
  QStringList found;
  for (pugi::xml_node node = root; node;) {
    if (node.type() == pugi::node_element) {
      const std::string markup = ElementMarkup(node);
      const ElementValues alone(node);
      const ElementValues together(node, shared);
      for (const std::string& word : words) {
        const bool expected = markup.find(word) != std::string::npos;
        if (alone.Has(word.c_str()) != expected || together.Has(word.c_str()) != expected)
          found << QString::fromStdString(std::string(node.name()) + " " + word);
      }
    }
    // The next node in document order below root, without recursion.
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling())
      node = node.parent();
    node = node == root ? pugi::xml_node() : node.next_sibling();
  }
  return found;
}

}  // namespace

class MarkupWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void sameAsSearchingTheMarkup_data() {
    QTest::addColumn<QString>("body");
    QTest::newRow("values and nested entries")
        << "<A><X>1</X><B><XOFFSET>2</XOFFSET><C><FONTSIZE>12</FONTSIZE></C></B></A>";
    QTest::newRow("words inside texts and names")
        << "<A><NOTE>TURNSPEED and FULLSCREEN</NOTE><ICONWIDTHS>3</ICONWIDTHS></A>";
    QTest::newRow("bracketed: with content, empty, with attributes, escaped")
        << "<A><OK>x</OK><CLOSE/><LOAD a=\"1\">y</LOAD><T>&lt;SPEED&gt;</T>"
           "<P q=\"&lt;NEXTTURN&gt;\">z</P><SPEED> </SPEED></A>";
    QTest::newRow("comment, CDATA and instruction keep their text")
        << "<A><!-- <PASSWORDOK> GAS --><![CDATA[<FULLSPEED> ]]]]><![CDATA[> FOOD]]>"
           "<?TARGET HOTEL <DIRECTION>?></A>";
    QTest::newRow("words cut by other nodes")
        << "<A><T>TUR<!--c-->N</T><U>FUL<![CDATA[L]]></U><V>PA<W/>GE</V></A>";
    QTest::newRow("attribute names and values") << "<A WIDTH=\"1\"><B name=\"SLIDESHOW\"/></A>";
    QTest::newRow("lower case and digits") << "<A><width>1</width><x>2</x><X2>3</X2></A>";
  }
  void sameAsSearchingTheMarkup() {
    QFETCH(QString, body);
    StateFixture skin;
    skin.load(body);
    QCOMPARE(Mismatches(skin.state.document.WorkingRoot()), QStringList());
  }

  void sameAsSearchingTheMarkupOfTheSampleSkin() {
    QTemporaryDir folder;
    const QString skinFile = WriteSampleSkin(folder.filePath("sample"));
    QVERIFY(!skinFile.isEmpty());
    SkinDocument document;
    document.Load(skinFile.toStdString());
    QCOMPARE(Mismatches(document.WorkingRoot()), QStringList());
  }

  // Kept answers follow a created value, a changed text and a removal, and an ElementValues
  // keeps what the markup held when it was made.
  void keptAnswersFollowChanges() {
    StateFixture skin;
    skin.load("<A><B><C><X>1</X></C></B><D><NOTE>text</NOTE></D></A>");
    const pugi::xml_node a = skin.element("A");
    MarkupWords words(&skin.state.document);
    const ElementValues before(a, words);
    QVERIFY(!before.Has("FONTSIZE"));

    ReadValue(skin.element("A_B_C"), "FONTSIZE");  // created empty
    QVERIFY(ElementValues(a, words).Has("FONTSIZE"));
    QVERIFY(!before.Has("FONTSIZE"));

    QVERIFY(!ElementValues(a, words).Has("HOTEL"));
    SetElementText(skin.element("A_D_NOTE"), "HOTEL");
    QVERIFY(ElementValues(a, words).Has("HOTEL"));

    RemoveElement(skin.element("A_B"));
    QVERIFY(!ElementValues(a, words).Has("FONTSIZE"));
    QVERIFY(!ElementValues(a, words).Has("X"));
  }

  // While kept, the answers listen to the document's changes; the observer set before still
  // hears every change and is the document's observer again afterwards.
  void theObserverSetBeforeStillHearsEveryChange() {
    StateFixture skin;
    skin.load("<A><B/></A>");
    int heard = 0;
    skin.state.document.SetChangeObserver([&heard](const DocumentChange&) { ++heard; });
    {
      MarkupWords words(&skin.state.document);
      QVERIFY(!ElementValues(skin.element("A"), words).Has("<B>"));
      ReadValue(skin.element("A_B"), "Y");
      QCOMPARE(heard, 1);
      QVERIFY(ElementValues(skin.element("A"), words).Has("<B>"));
    }
    ReadValue(skin.element("A_B"), "X");
    QCOMPARE(heard, 2);
  }
};

QTEST_MAIN(MarkupWordsTest)
#include "test_markup_words.moc"
