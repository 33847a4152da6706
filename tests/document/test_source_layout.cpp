// Saving changes only what was edited: hand-written skins come back byte for byte, an edited
// value changes only its own line, and edits taken back leave the file as it was.
#include <QDir>
#include <QTest>

#include "document/document_edit.h"
#include "document/skin_document.h"
#include "document/xml_file.h"
#include "skin_fixture.h"

using namespace pavona;

namespace {

QByteArray ReadCorpusFile(const QString& name) {
  QFile file(QFINDTESTDATA("corpus/" + name));
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// The lines of the file's text (in UTF-8), each with its own line end.
QList<QByteArray> Lines(const std::string& bytes) {
  XmlFileStyle style;
  const QByteArray text = Bytes(DecodeXmlText(bytes, style));
  QList<QByteArray> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (text[i] == '\n' || (text[i] == '\r' && !crlf)) {
      lines << text.mid(start, i + 1 - start);
      start = i + 1;
    }
  }
  lines << text.mid(start);
  return lines;
}

pugi::xml_node FirstNamed(const SkinDocument& document, const char* name) {
  return document.Working().select_node((std::string("//") + name).c_str()).node();
}

// Takes back every change the document reports, newest first, through the same functions.
class ChangeLog {
 public:
  explicit ChangeLog(SkinDocument& document) {
    document.SetChangeObserver([this](const DocumentChange& change) {
      if (!reverting_)
        changes_.push_back(change);
    });
  }
  int size() const { return static_cast<int>(changes_.size()); }
  void RevertAll() {
    reverting_ = true;
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
      switch (change->kind) {
        case DocumentChange::Kind::TextSet:
          SetElementText(change->element, change->oldText);
          break;
        case DocumentChange::Kind::ElementCreated:
          RemoveElement(change->element);
          break;
        case DocumentChange::Kind::ElementRemoved:
          InsertElement(change->parent, change->nextSibling, *change->detached);
          break;
        case DocumentChange::Kind::ElementReplaced:
          SwapElement(change->element, *change->detached);
          break;
      }
    }
    changes_.clear();
    reverting_ = false;
  }

 private:
  std::vector<DocumentChange> changes_;
  bool reverting_ = false;
};

}  // namespace

class SourceLayoutTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;

  void corpus() {
    QTest::addColumn<QString>("name");
    const QDir dir(QFINDTESTDATA("corpus"));
    for (const QString& name : dir.entryList({"*.xml"}, QDir::Files))
      QTest::newRow(qPrintable(name)) << name;
  }

  // The corpus file loaded from the scratch folder.
  std::string LoadCorpus(SkinDocument& document, QByteArray& original) {
    QFETCH(QString, name);
    original = ReadCorpusFile(name);
    const std::string file = folder_.write(original.toStdString());
    document.Load(file);
    return file;
  }

 private slots:
  void unchangedSkinSavesByteForByte_data() { corpus(); }
  void unchangedSkinSavesByteForByte() {
    SkinDocument document;
    QByteArray original;
    const std::string file = LoadCorpus(document, original);
    ReadValue(FirstNamed(document, "X").parent(), "X");  // reads change nothing
    document.SaveWorking(file);
    QCOMPARE(Bytes(folder_.read()), original);
  }

  void editedValueChangesOnlyItsLine_data() { corpus(); }
  void editedValueChangesOnlyItsLine() {
    SkinDocument document;
    QByteArray original;
    LoadCorpus(document, original);
    WriteValue(FirstNamed(document, "X").parent(), "X", "7<8");
    const QList<QByteArray> before = Lines(original.toStdString());
    const QList<QByteArray> after = Lines(document.SavedBytes());
    QCOMPARE(after.size(), before.size());
    QStringList changed;
    for (int i = 0; i < before.size(); ++i)
      if (before[i] != after[i])
        changed << QString::fromUtf8(before[i] + " -> " + after[i]);
    QCOMPARE(changed.size(), 1);
    QVERIFY2(changed[0].contains("<X>10</X") && changed[0].contains("<X>7&lt;8</X"),
             qPrintable(changed[0]));
  }

  // A created value is one line more, indented like its siblings; the rest stays.
  void createdValueAddsOneLine_data() { corpus(); }
  void createdValueAddsOneLine() {
    SkinDocument document;
    QByteArray original;
    LoadCorpus(document, original);
    const pugi::xml_node page = FirstNamed(document, "X").parent();
    WriteValue(page, "HEIGHT", "480");
    const QList<QByteArray> before = Lines(original.toStdString());
    QList<QByteArray> after = Lines(document.SavedBytes());
    QCOMPARE(after.size(), before.size() + 1);
    const auto added = std::find_if(after.begin(), after.end(), [](const QByteArray& line) {
      return line.contains("<HEIGHT>480</HEIGHT>");
    });
    QVERIFY(added != after.end());
    const QByteArray xLine = *std::find_if(after.begin(), after.end(),
                                           [](const QByteArray& l) { return l.contains("<X>"); });
    QCOMPARE(added->left(added->indexOf('<')), xLine.left(xLine.indexOf('<')));
    after.erase(added);
    QCOMPARE(after, before);
  }

  // Every change taken back through the change functions: texts set back and created
  // elements removed; then a replaced and a removed element put back.
  void revertedChangesSaveAsOpened_data() { corpus(); }
  void revertedChangesSaveAsOpened() {
    SkinDocument document;
    QByteArray original;
    LoadCorpus(document, original);
    ChangeLog log(document);
    const pugi::xml_node page = FirstNamed(document, "X").parent();
    WriteValue(page, "X", "");
    WriteValue(page, "X", "99");
    ResolveElementPath(document, "SCREENS_RADIO_BUTTONS");
    WriteValue(page, "WIDTH", "800");
    QCOMPARE(log.size(), 7);
    QVERIFY(Bytes(document.SavedBytes()) != original);
    log.RevertAll();
    QCOMPARE(Bytes(document.SavedBytes()), original);

    pugi::xml_document replacement;
    replacement.load_string("<MAIN><X>1</X><NEW/></MAIN>");
    SwapElement(page, *DetachCopy(replacement.first_child()));
    QVERIFY(Bytes(document.SavedBytes()) != original);
    log.RevertAll();
    QCOMPARE(Bytes(document.SavedBytes()), original);

    for (const char* name : {"X", "MAIN"}) {
      RemoveElement(FirstNamed(document, name));
      QCOMPARE(log.size(), 1);
      QVERIFY(Bytes(document.SavedBytes()) != original);
      log.RevertAll();
      QCOMPARE(Bytes(document.SavedBytes()), original);
    }
  }
};

QTEST_MAIN(SourceLayoutTest)
#include "test_source_layout.moc"
