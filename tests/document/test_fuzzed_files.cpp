// Files cut down from what fuzzing found: each opens, a lookup adds a value to the root, and
// what Save writes then opens again as the same document and saves again to the same bytes. The
// whole-document writer (for documents whose text could not be followed) keeps its layout from one
// save to the next.
#include <QTest>

#include "document/xml_file.h"
#include "skin_fixture.h"

using namespace pavona;

namespace {

std::string ReadFuzzedFile(const QString& name) {
  QFile file(QFINDTESTDATA("fuzzed/" + name));
  if (!file.open(QIODevice::ReadOnly))
    qFatal("cannot read %s", qPrintable(name));
  return file.readAll().toStdString();
}

// Every node of the document, written without any layout.
QByteArray Nodes(const pugi::xml_document& doc) {
  XmlStringWriter writer;
  doc.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return Bytes(writer.out);
}

}  // namespace

class FuzzedFilesTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;

 private slots:
  void saveReopensToTheSameDocument_data() {
    QTest::addColumn<QString>("name");
    // A second save used to indent the file by more each time.
    QTest::newRow("first indented line two levels deep") << "indent-unit-grows.xml";
    // "&#0;" ends the text it is in: the blank left between two elements was written as a
    // blank, which the next open drops.
    QTest::newRow("null reference between elements") << "nul-reference-between-elements.xml";
    // Text before the root, one CR LF inside a tag and text beside elements: the file was
    // written without line breaks, then laid out again by the next save.
    QTest::newRow("text before the root") << "stray-prolog-text-relayout.xml";
    // The line break before the added element became part of the text before it.
    QTest::newRow("element added after a text") << "element-after-text.xml";
  }
  void saveReopensToTheSameDocument() {
    QFETCH(QString, name);
    SkinDocument document;
    document.Load(folder_.write(ReadFuzzedFile(name)));
    ResolveElementPath(document, "WIDTH");
    const std::string saved = document.SavedBytes();

    SkinDocument reopened;
    reopened.Load(folder_.write(saved, "saved.xml"));
    QCOMPARE(Nodes(reopened.Working()), Nodes(document.Working()));
    QCOMPARE(Bytes(reopened.SavedBytes()), Bytes(saved));
  }

  // "<?xml />": the parser reads the declaration on to the next "?>", through the markup
  // between. Such files were taken in, then saved as files that read differently (an encoding
  // named in a document type taken for the file's, a CR added inside it, a line end changed in
  // an instruction after the root) or not at all (the root's "?>" the declaration's end): they
  // are refused at open, wherever the declaration stands.
  void declarationEndedBySlashIsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("encoding named in a document type") << "declaration-ended-by-slash.xml";
    QTest::newRow("the same, cr lf") << "declaration-ended-by-slash-crlf.xml";
    QTest::newRow("the root's \"?>\" its end") << "declaration-slash-question-mark.xml";
    QTest::newRow("after the root") << "declaration-after-root-ended-by-slash.xml";
  }
  void declarationEndedBySlashIsRefused() {
    QFETCH(QString, name);
    const std::string file = folder_.write(ReadFuzzedFile(name));
    SkinDocument document;
    QCOMPARE(ErrorFrom([&] { document.Load(file); }),
             "Error reading \"" + QString::fromStdString(file) +
                 "\": The XML declaration does not end with \"?>\" at line 1");
  }

  // The layout the whole-document writer gives is the layout read back from its file: the
  // indentation unit grew with every save.
  void rewrittenFileKeepsItsLayout() {
    pugi::xml_document doc;
    const XmlFileStyle read = ParseXmlBytes(ReadFuzzedFile("indent-unit-grows.xml"), doc);
    const std::string saved = SerializeXml(doc, read);
    pugi::xml_document reread;
    const XmlFileStyle style = ParseXmlBytes(saved, reread);
    QCOMPARE(Nodes(reread), Nodes(doc));
    QCOMPARE(Bytes(SerializeXml(reread, style)), Bytes(saved));
  }
};

QTEST_MAIN(FuzzedFilesTest)
#include "test_fuzzed_files.moc"
