// Recording the changes of the working document and putting them back: undo restores the
// exact markup, redo replays it, and a value set many times keeps one entry.
#include <QTest>
#include <functional>

#include "document/change_journal.h"
#include "document/document_edit.h"
#include "document/skin_document.h"
#include "skin_fixture.h"

using namespace pavona;

namespace {

// Checks a change journal that watches a loaded skin document. Edits made between Open and Close
// come back as a ChangeSet, and Undo and Redo of that set must bring back the saved bytes exactly.
// Every test starts from kSkin, whose WIDTH, CDATA NOTE and blank-only EMPTY cover a plain value,
// a CDATA section and whitespace content. The tests also pin entry counts, how repeated sets fold
// into one entry, and how nested actions, loose changes and RecordApart split the recording. A
// last test checks the error when a set no longer fits the document.
const char kSkin[] =
    "<SKIN>\n"
    "  <SCREENS>\n"
    "    <MAIN>\n"
    "      <WIDTH>800</WIDTH>\n"
    "      <NOTE><![CDATA[a<b]]></NOTE>\n"
    "      <EMPTY> </EMPTY>\n"
    "    </MAIN>\n"
    "  </SCREENS>\n"
    "</SKIN>\n";

using Edit = std::function<void(const SkinDocument&)>;

// Resolves path first, so any element missing along it is created and recorded, then writes the
// value element name beneath it; the entry counts below include those creations.
void Write(const SkinDocument& document, const std::string& path, const std::string& name,
           const std::string& text) {
  WriteValue(ResolveElementPath(document, path), name, text);
}

// The whole file as a save writes it.
std::string Saved(const SkinDocument& document) {
  // Compared as bytes, so undo must restore spacing and CDATA form, not only equal values.
  return document.SavedBytes();
}

}  // namespace

// Lets the data columns below hold Edit and EmptyText values.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(EmptyText)

class ChangeJournalTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;
  SkinDocument document_;
  // Attached afresh in init to each newly loaded document.
  ChangeJournal journal_;

 private slots:
  // Runs before every test function, so each starts from unedited kSkin with the journal watching
  // that document and no action open.
  void init() {
    document_ = SkinDocument();
    document_.Load(folder_.write(kSkin));
    journal_.Watch(document_);
  }

  void undoRestoresAndRedoReplays_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("entries");
    QTest::newRow("value set") << Edit([](auto& d) { Write(d, "SCREENS_MAIN", "WIDTH", "640"); })
                               << 1;
    QTest::newRow("value cleared")
        << Edit([](auto& d) { Write(d, "SCREENS_MAIN", "WIDTH", ""); }) << 1;
    QTest::newRow("cdata value set")
        << Edit([](auto& d) { Write(d, "SCREENS_MAIN", "NOTE", "plain"); }) << 1;
    // Two entries: HEIGHT is created, then its text is set.
    QTest::newRow("missing value created and set")
        << Edit([](auto& d) { Write(d, "SCREENS_MAIN", "HEIGHT", "480"); }) << 2;
    // Reading a missing value creates it empty, and that creation is one recorded change.
    QTest::newRow("missing value read")
        << Edit([](auto& d) { ReadValue(ResolveElementPath(d, "SCREENS_MAIN"), "X"); }) << 1;
    // Five entries: DIALOGS, OKBOX and BUTTON are created, then X is created and its text set.
    QTest::newRow("path created three deep")
        << Edit([](auto& d) { Write(d, "DIALOGS_OKBOX_BUTTON", "X", "5"); }) << 5;
    // Three entries: the blank text of EMPTY goes, X is created and its text is set.
    QTest::newRow("blank content gives way to an element")
        << Edit([](auto& d) { Write(d, "SCREENS_MAIN_EMPTY", "X", "1"); }) << 3;
    // Two entries: the second WIDTH set folds into the first, even with the AUDIO creation between
    // them.
    QTest::newRow("set, a sibling created after it, set again") << Edit([](auto& d) {
      Write(d, "SCREENS_MAIN", "WIDTH", "1");
      ResolveElementPath(d, "SCREENS_AUDIO");
      Write(d, "SCREENS_MAIN", "WIDTH", "2");
    }) << 2;
  }

  void undoRestoresAndRedoReplays() {
    QFETCH(Edit, edit);
    QFETCH(int, entries);
    const std::string before = Saved(document_);
    journal_.Open();
    edit(document_);
    const std::optional<ChangeSet> changes = journal_.Close();
    QVERIFY(changes);
    QCOMPARE(static_cast<int>(changes->size()), entries);
    const std::string after = Saved(document_);
    // Fails an edit that changed nothing, which would let the undo checks below pass trivially.
    QVERIFY(after != before);

    journal_.Undo(*changes);
    QCOMPARE(Bytes(Saved(document_)), Bytes(before));
    journal_.Redo(*changes);
    QCOMPARE(Bytes(Saved(document_)), Bytes(after));
    // A second undo after redo shows one ChangeSet can be applied back and forth more than once.
    journal_.Undo(*changes);
    QCOMPARE(Bytes(Saved(document_)), Bytes(before));
  }

  void valuesSetAgainKeepOneEntry() {
    const std::string before = Saved(document_);
    const char* names[] = {"X", "Y", "WIDTH", "HEIGHT", "XOFFSET", "YOFFSET"};
    journal_.Open();
    // 200 rounds of six writes: 1200 writes fold into six text entries, and the last value, 200,
    // is what redo gives back.
    for (int move = 1; move <= 200; ++move)
      for (const char* name : names)
        Write(document_, "SCREENS_MAIN_VOLUME", name, std::to_string(move));
    const std::optional<ChangeSet> changes = journal_.Close();
    // VOLUME and its six values created, then one text entry per value.
    QCOMPARE(static_cast<int>(changes->size()), 1 + 6 + 6);
    const std::string after = Saved(document_);
    QVERIFY(after.find("<XOFFSET>200</XOFFSET>") != std::string::npos);
    journal_.Undo(*changes);
    QCOMPARE(Bytes(Saved(document_)), Bytes(before));
    journal_.Redo(*changes);
    QCOMPARE(Bytes(Saved(document_)), Bytes(after));
  }

  void sameTextWrittenAgainIsNoChange() {
    journal_.Open();
    Write(document_, "SCREENS_MAIN", "WIDTH", "800");
    // Writing the text the element already holds records nothing, so Close gives an empty set
    // rather than no set.
    QVERIFY(journal_.Close()->empty());
  }

  void laterSetsFoldIntoEarlierOnes() {
    const std::string before = Saved(document_);
    journal_.Open();
    Write(document_, "SCREENS_MAIN", "WIDTH", "1");
    ChangeSet first = *journal_.Close();
    journal_.Open();
    Write(document_, "SCREENS_MAIN", "WIDTH", "2");
    // Append folds the second set into the first: both touch the text of WIDTH, so one entry
    // remains, and undoing it goes straight back to 800.
    first.Append(*journal_.Close());
    QCOMPARE(static_cast<int>(first.size()), 1);
    journal_.Undo(first);
    QCOMPARE(Bytes(Saved(document_)), Bytes(before));

    // Back where it started: nothing to undo.
    journal_.Open();
    Write(document_, "SCREENS_MAIN", "WIDTH", "1");
    ChangeSet there = *journal_.Close();
    journal_.Open();
    Write(document_, "SCREENS_MAIN", "WIDTH", "800");
    there.Append(*journal_.Close());
    // Going to 1 and back to 800 folds into one entry whose old and new text are both 800, so the
    // set changes nothing.
    QVERIFY(there.ChangesNothing());
  }

  // A value emptied by a global change keeps an empty text, so the next change finds a value
  // element; undo and redo give each side back in its own form, not only its bytes.
  void emptiedTextsComeBackInTheirForm_data() {
    QTest::addColumn<EmptyText>("form");
    QTest::newRow("kept") << EmptyText::Kept;
    QTest::newRow("removed") << EmptyText::Removed;
  }

  void emptiedTextsComeBackInTheirForm() {
    QFETCH(EmptyText, form);
    const pugi::xml_node width = ResolveElementPath(document_, "SCREENS_MAIN").child("WIDTH");
    // True while the first child of WIDTH is a text node, which is how an emptied but kept text
    // shows.
    const auto holds = [&width] { return width.first_child().type() == pugi::node_pcdata; };
    journal_.Open();
    // Kept leaves an empty text node under WIDTH; Removed leaves it with no child.
    SetElementText(width, "", form);
    const ChangeSet emptied = *journal_.Close();
    QCOMPARE(static_cast<int>(emptied.size()), 1);
    QCOMPARE(holds(), form == EmptyText::Kept);
    journal_.Open();
    SetElementText(width, "12");
    const ChangeSet typed = *journal_.Close();

    // Undoing typed must bring back the emptied form of the row, not only the empty string.
    journal_.Undo(typed);
    QCOMPARE(holds(), form == EmptyText::Kept);
    QCOMPARE(width.text().get(), "");
    journal_.Undo(emptied);
    QCOMPARE(width.text().get(), "800");
    journal_.Redo(emptied);
    QCOMPARE(holds(), form == EmptyText::Kept);
    journal_.Redo(typed);
    QCOMPARE(width.text().get(), "12");
  }

  void nestedActionsJoinTheOutermost() {
    journal_.Open();
    Write(document_, "SCREENS_MAIN", "WIDTH", "1");
    journal_.Open();
    Write(document_, "SCREENS_MAIN", "HEIGHT", "2");
    // The inner Close gives no set and leaves the action open, so its changes stay in the outer
    // action.
    QVERIFY(!journal_.Close());
    QVERIFY(journal_.IsOpen());
    // Three entries: the text of WIDTH, plus HEIGHT created and its text.
    QCOMPARE(static_cast<int>(journal_.Close()->size()), 3);
    QVERIFY(!journal_.IsOpen());
  }

  void changesOutsideAnActionArriveOneByOne() {
    std::vector<std::size_t> sizes;
    journal_.onLooseChange = [&sizes](ChangeSet&& changes) { sizes.push_back(changes.size()); };
    Write(document_, "SCREENS_MAIN", "HEIGHT", "2");
    // With no action open, creating HEIGHT and setting its text reach onLooseChange as two
    // one-entry sets.
    QCOMPARE(sizes, (std::vector<std::size_t>{1, 1}));
  }

  void changesRecordedApartStayOutOfTheAction() {
    const std::string before = Saved(document_);
    journal_.Open();
    Write(document_, "SCREENS_MAIN", "WIDTH", "1");
    ChangeSet apart;
    const QString error = ErrorFrom([&] {
      // RecordApart fills apart even though its function throws, and none of those changes land in
      // the open action.
      journal_.RecordApart(
          [&] {
            Write(document_, "SCREENS_MAIN", "HEIGHT", "2");
            ResolveElementPath(document_, "A__B");  // fails after creating A
          },
          apart);
    });
    QVERIFY(!error.isEmpty());
    // HEIGHT created, its text, and A created before the empty name failed.
    QCOMPARE(static_cast<int>(apart.size()), 3);
    // Apart is undone while the action is still open; the action then holds only the WIDTH entry.
    journal_.Undo(apart);
    const ChangeSet action = *journal_.Close();
    QCOMPARE(static_cast<int>(action.size()), 1);
    journal_.Undo(action);
    QCOMPARE(Bytes(Saved(document_)), Bytes(before));
  }

  void replacedTreesComeBack() {
    // An element replaced by another with children, as an import does.
    const std::string before = Saved(document_);
    pugi::xml_document incoming;
    incoming.load_string("<MAIN a=\"1\"><X>5</X><LIST><ITEM>t</ITEM></LIST></MAIN>");
    journal_.Open();
    // DetachCopy gives a copy of the MAIN from incoming, and SwapElement puts it where the working
    // MAIN was.
    SwapElement(ResolveElementPath(document_, "SCREENS_MAIN"), *DetachCopy(incoming.first_child()));
    Write(document_, "SCREENS_MAIN_LIST", "ITEM", "u");
    RemoveElement(ResolveElementPath(document_, "SCREENS_MAIN_X"));
    const ChangeSet changes = *journal_.Close();
    // One entry each for the swap, the ITEM text and the removal.
    QCOMPARE(static_cast<int>(changes.size()), 3);
    const std::string after = Saved(document_);
    journal_.Undo(changes);
    QCOMPARE(Bytes(Saved(document_)), Bytes(before));
    journal_.Redo(changes);
    QCOMPARE(Bytes(Saved(document_)), Bytes(after));
  }

  void undoOfADocumentThatNoLongerMatchesFails() {
    journal_.Open();
    Write(document_, "SCREENS_RADIO", "X", "1");
    const ChangeSet changes = *journal_.Close();
    // SCREENS is removed after Close, so the recorded set refers to elements no longer in the
    // document.
    document_.WorkingRoot().remove_child("SCREENS");
    QCOMPARE(ErrorFrom([&] { journal_.Undo(changes); }),
             QStringLiteral("The undo history no longer matches the document"));
  }
};

QTEST_GUILESS_MAIN(ChangeJournalTest)
#include "test_change_journal.moc"
