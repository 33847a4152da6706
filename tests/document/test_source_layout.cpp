// Saving changes only what was edited: hand-written skins come back byte for byte, an edited
// value changes only its own line, and edits taken back leave the file as it was.
#include <QDir>
#include <QTest>
#include <vector>

#include "document/document_edit.h"
#include "document/skin_document.h"
#include "document/xml_file.h"
#include "skin_fixture.h"

using namespace pavona;

namespace {

// Returns the corpus file's raw bytes, found through QFINDTESTDATA; these are the bytes every save
// in this file is compared against.
QByteArray ReadCorpusFile(const QString& name) {
  QFile file(QFINDTESTDATA("corpus/" + name));
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// The lines of the file's text (in UTF-8), each with its own line end.
QList<QByteArray> Lines(const std::string& bytes) {
  // The file is decoded before splitting so that UTF-16 and single-byte corpus files split on
  // their real line ends. The detected style is filled in by DecodeXmlText but not used here.
  XmlFileStyle style;
  const QByteArray text = Bytes(DecodeXmlText(bytes, style));
  QList<QByteArray> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A CR followed directly by LF is not itself a line end, so the LF closes the line and the
    // pair stays in one entry. For example, "a\r\nb" gives "a\r\n" and "b", while a lone CR as in
    // "a\rb" ends the line at the CR, giving "a\r" and "b".
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (text[i] == '\n' || (text[i] == '\r' && !crlf)) {
      lines << text.mid(start, i + 1 - start);
      start = i + 1;
    }
  }
  // The remainder after the last line end is always appended. A text ending in a line end
  // therefore gives a last empty entry, and both sides of each comparison get it alike.
  lines << text.mid(start);
  return lines;
}

// The XPath "//name" returns the first matching element of the working tree in document order, or
// a null node when there is none.
pugi::xml_node FirstNamed(const SkinDocument& document, const char* name) {
  return document.Working().select_node((std::string("//") + name).c_str()).node();
}

// Takes back every change the document reports, newest first, through the same functions.
class ChangeLog {
 public:
  // Edits made by RevertAll go through the same edit functions and are reported again. The
  // reverting_ flag keeps those reports out of the log, so undoing never records new changes to
  // undo.
  explicit ChangeLog(SkinDocument& document) {
    document.SetChangeObserver([this](const DocumentChange& change) {
      if (!reverting_)
        changes_.push_back(change);
    });
  }
  int size() const { return static_cast<int>(changes_.size()); }
  void RevertAll() {
    reverting_ = true;
    // Newest first, so each change is undone against the tree it left behind. For example, a text
    // set on a created element is set back before that element is removed. A removed element is
    // inserted again under its old parent, before its old next sibling.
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
    // Clearing lets one log be reused for a later batch of edits, as revertedChangesSaveAsOpened
    // does after each RevertAll.
    changes_.clear();
    reverting_ = false;
  }

 private:
  std::vector<DocumentChange> changes_;
  bool reverting_ = false;
};

}  // namespace

// Each test with a _data function that calls corpus() runs once per XML file in the corpus folder.
// Each test writes its skin into folder_ before loading it.
class SourceLayoutTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;

  // Declares the "name" column and adds one row per *.xml file in the corpus folder. It is shared
  // by every corpus-driven _data function.
  void corpus() {
    QTest::addColumn<QString>("name");
    const QDir dir(QFINDTESTDATA("corpus"));
    for (const QString& name : dir.entryList({"*.xml"}, QDir::Files))
      QTest::newRow(qPrintable(name)) << name;
  }

  // The corpus file loaded from the scratch folder.
  std::string LoadCorpus(SkinDocument& document, QByteArray& original) {
    // QFETCH works only inside a test function whose data set has a "name" column, so this is
    // called only from such tests. The document loads a copy written to the scratch folder, so
    // saving never touches the corpus file. The copy's path is returned for SaveWorking.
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
    // Reading an existing value must not mark anything changed, so the whole saved file must still
    // equal the corpus bytes.
    ReadValue(FirstNamed(document, "X").parent(), "X");  // reads change nothing
    document.SaveWorking(file);
    QCOMPARE(Bytes(folder_.read()), original);
  }

  // Where each node lies in the text is found at the first edit, not at the load: an open
  // that changes nothing does not wait for it.
  void placesAreFoundAtTheFirstEdit_data() { corpus(); }
  void placesAreFoundAtTheFirstEdit() {
    SkinDocument document;
    QByteArray original;
    LoadCorpus(document, original);
    const SourceLayout& source = document.Source();
    // Before any edit, the layout holds nothing beyond its text buffer, so no node positions are
    // stored yet. A read keeps it that way; only the write makes it grow.
    QCOMPARE(source.MemoryBytes(), source.text().capacity());
    ReadValue(FirstNamed(document, "X").parent(), "X");
    QCOMPARE(source.MemoryBytes(), source.text().capacity());
    WriteValue(FirstNamed(document, "X").parent(), "X", "11");
    QVERIFY(source.MemoryBytes() > source.text().capacity());
  }

  void editedValueChangesOnlyItsLine_data() { corpus(); }
  void editedValueChangesOnlyItsLine() {
    SkinDocument document;
    QByteArray original;
    LoadCorpus(document, original);
    // Each corpus file is expected to hold <X>10</X> on a line of its own. The new value contains
    // '<', so the saved line must show it escaped.
    WriteValue(FirstNamed(document, "X").parent(), "X", "7<8");
    const QList<QByteArray> before = Lines(original.toStdString());
    const QList<QByteArray> after = Lines(document.SavedBytes());
    // The edit replaces text inside one line and adds no line end, so the line counts must match
    // before any pairwise comparison.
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
    // The page has no HEIGHT, so this write creates the element; that is the one extra line the
    // test looks for.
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
    // The text before the first '<' is a line's indentation; the new line must take exactly the
    // indentation of the X line beside it.
    QCOMPARE(added->left(added->indexOf('<')), xLine.left(xLine.indexOf('<')));
    // With the added line removed, every other line must equal the original line for line.
    after.erase(added);
    QCOMPARE(after, before);
  }

  // The corpus files read as the host reads them.
  void valuesReadAsWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    // Each row names a corpus file and the UTF-8 text its element must read as, whatever encoding,
    // entity or reference the file uses for it.
    const QString cafe = QString::fromUtf8("Caf\xc3\xa9");
    const QString note = QString::fromUtf8("Caf\xc3\xa9 \xf0\x9f\x8e\xb5");
    QTest::newRow("utf-16 le") << "utf16-le.xml"
                               << "FONTNAME" << note;
    QTest::newRow("utf-16 be") << "utf16-be.xml"
                               << "FONTNAME" << note;
    QTest::newRow("latin-1 after a blank line") << "latin1-after-blank-line.xml"
                                                << "FONTNAME" << cafe;
    QTest::newRow("entity of the document type") << "doctype.xml"
                                                 << "FONTNAME"
                                                 << "&font;";
    QTest::newRow("reference") << "decimal-reference.xml"
                               << "FONTNAME" << cafe;
    QTest::newRow("null reference ends the text") << "null-reference.xml"
                                                  << "TEXT"
                                                  << "Pavona";
  }
  void valuesReadAsWritten() {
    QFETCH(QString, element);
    QFETCH(QString, text);
    SkinDocument document;
    QByteArray original;
    LoadCorpus(document, original);
    const pugi::xml_node page = FirstNamed(document, "X").parent();
    // ReadValue returns UTF-8, hence the fromUtf8 before comparing with the expected QString.
    QCOMPARE(QString::fromUtf8(ReadValue(page, element.toStdString()).c_str()), text);
  }

  // Nesting as deep as the file likes: saving walks it without recursion.
  void deepNestingSaves() {
    // Fifty thousand nested D elements wrap a CDATA section holding a byte of the declared
    // ISO-8859-1 code page. Saving must pass both through unchanged while changing X.
    const int depth = 50000;
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
      open += "<D>";
      close += "</D>";
    }
    const std::string before =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SKIN>\n\t<MAIN>\n"
        "\t\t<X>10</X>\n\t\t" +
        open + "<![CDATA[Caf\xe9]]>" + close + "\n\t</MAIN>\n</SKIN>\n";
    const std::string file = folder_.write(before);
    SkinDocument document;
    document.Load(file);
    WriteValue(ResolveElementPath(document, "MAIN"), "X", "11");
    document.SaveWorking(file);
    std::string expected = before;
    // "<X>10" is five characters long, so the replace swaps exactly that run for "<X>11". The
    // expected bytes differ from the input in that one digit only.
    expected.replace(expected.find("<X>10"), 5, "<X>11");
    QCOMPARE(Bytes(folder_.read()), Bytes(expected));
  }

  // One line far to the right is no indentation unit for the elements the editor adds.
  void farIndentedLineIsNoUnit() {
    const std::string before = "<SKIN>\n" + std::string(100000, ' ') +
                               "<A>1</A>\n\t<MAIN>\n\t\t<X>1</X>\n\t</MAIN>\n</SKIN>\n";
    const std::string file = folder_.write(before);
    SkinDocument document;
    document.Load(file);
    // The indentation unit is taken from the tab-indented lines, not from the 100000 spaces before
    // A.
    QCOMPARE(Bytes(document.WorkingStyle().indent), QByteArray("\t"));
    // Resolving MAIN_RADIO creates RADIO inside MAIN, and reading the absent WIDTH adds an empty
    // WIDTH there, as the expected bytes show. Each new level is one tab deeper than its parent.
    ReadValue(ResolveElementPath(document, "MAIN_RADIO"), "WIDTH");
    std::string expected = before;
    // The new lines go just before MAIN's closing tag, so they follow X, the last child MAIN had.
    expected.insert(expected.find("\t</MAIN>"), "\t\t<RADIO>\n\t\t\t<WIDTH />\n\t\t</RADIO>\n");
    QCOMPARE(Bytes(document.SavedBytes()), Bytes(expected));
  }

  // An element made elsewhere (an imported template) stands where the one it replaces stood,
  // indented like it; everything around stays.
  void replacementTakesThePlaceOfTheOld() {
    // The file uses CRLF, a blank line and two-space indentation. The imported element has no
    // whitespace at all, so every line end and indent in the result comes from the file's layout.
    const std::string file = folder_.write(
        "<SKIN>\r\n\r\n  <MAIN>\r\n    <X>1</X>\r\n  </MAIN>\r\n  <RADIO/>\r\n</SKIN>");
    SkinDocument document;
    document.Load(file);
    pugi::xml_document imported;
    imported.load_string("<MAIN><X>2</X><BUTTONS><B1><Y>3</Y></B1></BUTTONS></MAIN>");
    // The copy is detached from imported and swapped in for MAIN. MAIN's own indentation sets the
    // indentation of every level below it, two spaces per level, with CRLF after each line.
    SwapElement(ResolveElementPath(document, "MAIN"), *DetachCopy(imported.first_child()));
    QCOMPARE(Bytes(document.SavedBytes()),
             QByteArray("<SKIN>\r\n\r\n  <MAIN>\r\n    <X>2</X>\r\n    <BUTTONS>\r\n"
                        "      <B1>\r\n        <Y>3</Y>\r\n      </B1>\r\n    </BUTTONS>\r\n"
                        "  </MAIN>\r\n  <RADIO/>\r\n</SKIN>"));
  }

  // Every change taken back through the change functions: texts set back and created
  // elements removed; then a replaced and a removed element put back.
  void revertedChangesSaveAsOpened_data() { corpus(); }
  void revertedChangesSaveAsOpened() {
    SkinDocument document;
    QByteArray original;
    LoadCorpus(document, original);
    // The log is created after loading, so only the edits below are recorded.
    ChangeLog log(document);
    const pugi::xml_node page = FirstNamed(document, "X").parent();
    WriteValue(page, "X", "");
    WriteValue(page, "X", "99");
    ResolveElementPath(document, "SCREENS_RADIO_BUTTONS");
    WriteValue(page, "WIDTH", "800");
    // Every change the four calls reported must be in the log, or RevertAll cannot bring the bytes
    // back to the original.
    QCOMPARE(log.size(), 7);
    QVERIFY(Bytes(document.SavedBytes()) != original);
    log.RevertAll();
    QCOMPARE(Bytes(document.SavedBytes()), original);

    pugi::xml_document replacement;
    replacement.load_string("<MAIN><X>1</X><NEW/></MAIN>");
    // The replacement is reverted through its ElementReplaced record, which holds the element that
    // was swapped out.
    SwapElement(page, *DetachCopy(replacement.first_child()));
    QVERIFY(Bytes(document.SavedBytes()) != original);
    log.RevertAll();
    QCOMPARE(Bytes(document.SavedBytes()), original);

    // X is a leaf and MAIN holds other elements. Each removal is one change, and reinserting it
    // must give the original bytes.
    for (const char* name : {"X", "MAIN"}) {
      RemoveElement(FirstNamed(document, name));
      QCOMPARE(log.size(), 1);
      QVERIFY(Bytes(document.SavedBytes()) != original);
      log.RevertAll();
      QCOMPARE(Bytes(document.SavedBytes()), original);
    }
  }
  // A save writes only the elements marked changed and copies the rest whole; it must give
  // the bytes of comparing every node with the file's text, after each kind of edit and after
  // the edit is taken back.
  void quickSaveEqualsFullComparison_data() {
    // One row for each pair of corpus file and edit kind, so each kind is checked on every file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("edit");
    const QDir dir(QFINDTESTDATA("corpus"));
    for (const QString& name : dir.entryList({"*.xml"}, QDir::Files))
      for (const char* edit : {"every text", "shorter text", "created", "removed", "replaced",
                               "made past the edit functions"})
        QTest::newRow(qPrintable(name + ", " + edit)) << name << QString(edit);
  }
  void quickSaveEqualsFullComparison() {
    QFETCH(QString, edit);
    SkinDocument document;
    QByteArray original;
    LoadCorpus(document, original);
    ChangeLog log(document);
    pugi::xml_node page = FirstNamed(document, "X").parent();
    if (edit == "every text") {
      // The text elements are gathered first and only then changed, so the set of elements edited
      // is exactly the set found in the unedited tree.
      std::vector<pugi::xml_node> texts;
      for (pugi::xpath_node found : document.Working().select_nodes("//*"))
        if (IsTextElement(found.node()))
          texts.push_back(found.node());
      for (pugi::xml_node element : texts)
        SetElementText(element, "a&b");
    } else if (edit == "shorter text") {
      WriteValue(page, "X", "1");  // pugixml overwrites the value where it was read
    } else if (edit == "created") {
      // Creates every element on the path that the file lacks.
      ResolveElementPath(document, "SCREENS_RADIO_BUTTONS_BUTTON1");
    } else if (edit == "removed") {
      RemoveElement(FirstNamed(document, "X"));
    } else if (edit == "replaced") {
      pugi::xml_document replacement;
      replacement.load_string("<MAIN><X>1</X><NEW/></MAIN>");
      SwapElement(page, *DetachCopy(replacement.first_child()));
    } else {
      // These edits go straight through pugixml, so the document gets no change report and the log
      // records nothing. The quick render must still match the full comparison.
      page.append_child("ROW").text().set("5");
      page.remove_child("X");
    }
    // Compare::All checks every node against the file's text; the default Render writes only the
    // elements marked changed. The two must give the same bytes.
    const auto full = [&document] {
      return Bytes(document.Source().Render(document.Working(), SourceLayout::Compare::All));
    };
    const QByteArray edited = full();
    QVERIFY(edited != original);
    QCOMPARE(Bytes(document.Source().Render(document.Working())), edited);
    // After the revert, the tree need not be as loaded (the pugixml edits remain), so the quick
    // render is compared with a fresh full render, not with the original.
    log.RevertAll();
    QCOMPARE(Bytes(document.Source().Render(document.Working())), full());
  }
};

QTEST_MAIN(SourceLayoutTest)
#include "test_source_layout.moc"
