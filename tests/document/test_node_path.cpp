// Paths of nodes found many in a row: PathFinder and NodeFinder keep the nodes of the last
// path, and must give what PathOf and NodeAt give in any order of asking.
#include <QTest>
#include <algorithm>
#include <random>
#include <vector>

#include "document/node_path.h"

using namespace pavona;

namespace {

// Elements, texts and comments side by side at several depths.
const char kMarkup[] =
    "<SKIN><!--a--><A><X>1</X><Y>2</Y><!--b--><Z><P>3</P><Q/></Z></A>"
    "<B>text<C>4</C>more<D><E><F>5</F></E></D></B><G/><H><I>6</I><J>7</J><K>8</K></H></SKIN>";

std::vector<pugi::xml_node> AllNodes(const pugi::xml_document& doc) {
  std::vector<pugi::xml_node> nodes;
  for (pugi::xpath_node found : doc.select_nodes("//node()"))
    nodes.push_back(found.node());
  return nodes;
}

void Order(std::vector<pugi::xml_node>& nodes, const QString& order) {
  if (order == "reverse")
    std::reverse(nodes.begin(), nodes.end());
  if (order == "shuffled")
    std::shuffle(nodes.begin(), nodes.end(), std::mt19937(23));
}

}  // namespace

class NodePathTest : public QObject {
  Q_OBJECT

 private slots:
  void findersGiveWhatTheSingleSearchesGive_data() {
    QTest::addColumn<QString>("order");
    for (const char* order : {"document", "reverse", "shuffled"})
      QTest::newRow(order) << QString(order);
  }
  void findersGiveWhatTheSingleSearchesGive() {
    QFETCH(QString, order);
    pugi::xml_document doc;
    QVERIFY(doc.load_string(kMarkup, pugi::parse_default | pugi::parse_comments));
    std::vector<pugi::xml_node> nodes = AllNodes(doc);
    QCOMPARE(nodes.size(), std::size_t(29));
    Order(nodes, order);
    PathFinder paths;
    NodeFinder finder;
    for (pugi::xml_node node : nodes) {
      const NodePath path = paths.PathOf(node);
      QCOMPARE(path, PathOf(node));
      QVERIFY(finder.NodeAt(doc, path) == node);
      // A path past the last child names no node, and leaves the finder right.
      NodePath beyond = path;
      beyond.back() += 40;
      QVERIFY(!finder.NodeAt(doc, beyond));
    }
  }

  // After an element is added or removed, the kept positions are forgotten.
  void forgottenAfterElementsMove() {
    pugi::xml_document doc;
    QVERIFY(doc.load_string(kMarkup, pugi::parse_default | pugi::parse_comments));
    pugi::xml_node h = doc.first_child().child("H");
    PathFinder paths;
    NodeFinder finder;
    QCOMPARE(paths.PathOf(h.child("J")), PathOf(h.child("J")));
    QVERIFY(finder.NodeAt(doc, PathOf(h.child("J"))) == h.child("J"));
    h.remove_child("I");
    doc.first_child().prepend_child("NEW");
    paths.Forget();
    finder.Forget();
    QCOMPARE(paths.PathOf(h.child("K")), PathOf(h.child("K")));
    QVERIFY(finder.NodeAt(doc, PathOf(h.child("K"))) == h.child("K"));
  }
};

QTEST_GUILESS_MAIN(NodePathTest)
#include "test_node_path.moc"
