// Loading a skin into the two documents and saving the working one: all or nothing.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <filesystem>

#include "document/markup_count.h"
#include "document/regular_file.h"
#include "document/skin_document.h"
#include "skin_fixture.h"
#include "support/file_size_limit.h"
#include "support/limited_child.h"

using namespace pavona;

namespace {

const char kSkin[] =
    "<SKIN>\n\t<SCREENS>\n\t\t<MAIN>\n\t\t\t<X>1</X>\n\t\t</MAIN>\n\t</SCREENS>\n</SKIN>\n";
const char kOtherSkin[] = "<OTHER>\n\t<SCREENS />\n</OTHER>\n";

std::string MainX(const SkinDocument& document) {
  return ReadValue(ResolveElementPath(document, "SCREENS_MAIN"), "X");
}

void SetMainX(const SkinDocument& document, const std::string& value) {
  WriteValue(ResolveElementPath(document, "SCREENS_MAIN"), "X", value);
}

// Loads file into document, or bytes standing for it unless null; then MAIN's X is edited to 5
// when edited, and newBytes (unless null) written over the file.
void LoadThenChange(SkinDocument& document, SkinFolder& folder, const std::string& file,
                    const std::string* bytes, bool edited, const QByteArray& newBytes) {
  if (bytes)
    document.LoadBytes(*bytes, file);
  else
    document.Load(file);
  if (edited)
    SetMainX(document, "5");
  if (!newBytes.isNull())
    folder.write(newBytes.toStdString());
}

QStringList FolderEntries(const std::string& file) {
  return QFileInfo(QString::fromStdString(file)).dir().entryList(QDir::Files | QDir::Hidden);
}

// Makes path what kind names: a named pipe, a link to a device, a socket, or a sparse file of
// size bytes (which takes no room on disk). Returns whether it could.
bool MakeHostileFile(const std::string& path, const QString& kind, qint64 size) {
  if (kind == "pipe")
    return ::mkfifo(path.c_str(), 0600) == 0;
  if (kind == "device")
    return ::symlink("/dev/zero", path.c_str()) == 0;
  if (kind == "socket") {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
      return false;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
  }
  std::ofstream(path).close();
  return ::truncate(path.c_str(), size) == 0;
}

}  // namespace

class SkinDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void loadFillsBothDocuments() {
    SkinFolder folder;
    const std::string file = folder.write(kSkin);
    SkinDocument document;
    document.Load(file);
    QVERIFY(document.IsLoaded());
    QCOMPARE(Bytes(document.WorkingFileName()), Bytes(file));
    QCOMPARE(Bytes(document.OpenedFileName()), Bytes(file));
    QCOMPARE(Bytes(MainX(document)), QByteArray("1"));
  }

  // A failed load of another file leaves the document saving in its file's own layout, whether
  // or not it was edited before, and whether it was read from its file or from bytes. An
  // unedited document's tree is parsed again from the text it was read from, so a file
  // another program changed meanwhile makes no difference.
  void failedLoadKeepsTheFileLayout_data() {
    QTest::addColumn<bool>("editedBefore");
    QTest::addColumn<bool>("fromBytes");
    QTest::addColumn<QByteArray>("fileMeanwhile");  // written over the file unless null
    QTest::newRow("unedited") << false << false << QByteArray();
    QTest::newRow("edited") << true << false << QByteArray();
    QTest::newRow("read from bytes, unedited") << false << true << QByteArray("<OTHER/>");
    QTest::newRow("edited, its file changed") << true << false << QByteArray("<OTHER/>");
    QTest::newRow("unedited, its file changed") << false << false << QByteArray("<OTHER/>");
  }
  void failedLoadKeepsTheFileLayout() {
    QFETCH(bool, editedBefore);
    QFETCH(bool, fromBytes);
    QFETCH(QByteArray, fileMeanwhile);
    const std::string irregular =
        "<SKIN>\n  <SCREENS>\n   <MAIN>  <X>1</X>\n </MAIN><!-- - --></SCREENS>\n</SKIN>";
    SkinFolder folder;
    const std::string file = folder.write(irregular);
    const std::string broken = folder.write("<SKIN><SCREENS>", "broken.xml");
    SkinDocument document;
    LoadThenChange(document, folder, file, fromBytes ? &irregular : nullptr, editedBefore,
                   fileMeanwhile);
    QVERIFY(!ErrorFrom([&] { document.Load(broken); }).isEmpty());
    SetMainX(document, "7");
    std::string expected = irregular;
    expected.replace(expected.find("<X>1"), 4, "<X>7");
    QCOMPARE(Bytes(document.SavedBytes()), Bytes(expected));
  }

  // While another file is parsed, an unedited document's text is set aside when its file still
  // holds it byte for byte, and read back from there should the parse fail; any other text
  // stays. A file another program writes during the parse makes the document what the file
  // holds then, or no document when that does not parse.
  void textIsSetAsideWhileItsFileHoldsIt_data() {
    QTest::addColumn<bool>("editedBefore");
    QTest::addColumn<bool>("fromBytes");
    QTest::addColumn<QByteArray>("fileBefore");  // written over the file before the load
    QTest::addColumn<QByteArray>("fileDuring");  // written over the file during the parse
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<QByteArray>("mainX");  // after the failed load; null: no document
    const QByteArray none;
    const QByteArray nine = QByteArray(kSkin).replace("<X>1", "<X>9");
    QTest::newRow("unedited") << false << false << none << none << true << QByteArray("1");
    QTest::newRow("edited") << true << false << none << none << false << QByteArray("5");
    QTest::newRow("read from other bytes")
        << false << true << none << none << false << QByteArray("3");
    QTest::newRow("its file changed before")
        << false << false << nine << none << false << QByteArray("1");
    QTest::newRow("its file written during the parse")
        << false << false << none << nine << true << QByteArray("9");
    QTest::newRow("its file broken during the parse")
        << false << false << none << QByteArray("<SKIN>") << true << none;
  }
  void textIsSetAsideWhileItsFileHoldsIt() {
    QFETCH(bool, editedBefore);
    QFETCH(bool, fromBytes);
    QFETCH(QByteArray, fileBefore);
    QFETCH(QByteArray, fileDuring);
    QFETCH(bool, setAside);
    QFETCH(QByteArray, mainX);
    SkinFolder folder;
    const std::string file = folder.write(kSkin);
    const std::string broken = folder.write("<SKIN><SCREENS>", "broken.xml");
    const std::string otherBytes = QByteArray(kSkin).replace("<X>1", "<X>3").toStdString();
    SkinDocument document;
    LoadThenChange(document, folder, file, fromBytes ? &otherBytes : nullptr, editedBefore,
                   fileBefore);
    bool textGone = false;
    const auto duringParse = [&](std::string_view) {
      textGone = document.Source().text().empty();
      if (!fileDuring.isNull())
        folder.write(fileDuring.toStdString());
    };
    QVERIFY(!ErrorFrom([&] { document.Load(broken, duringParse); }).isEmpty());
    QCOMPARE(textGone, setAside);
    QCOMPARE(document.IsLoaded(), !mainX.isNull());
    if (!mainX.isNull())
      QCOMPARE(Bytes(MainX(document)), mainX);
  }

  // The fingerprint of the file is taken from the bytes the load read, whatever their encoding,
  // while the parse goes on; it has ended when the load does, also when the parse fails.
  void bytesReadSeesTheFileAsRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("parses");
    QTest::newRow("UTF-8") << QByteArray(kSkin) << true;
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + kSkin << true;
    QTest::newRow("windows-1252")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><SKIN>\xE9</SKIN>") << true;
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0S\0/\0>\0", 10) << true;
    QTest::newRow("malformed") << QByteArray("<SKIN><A></SKIN>") << false;
  }
  void bytesReadSeesTheFileAsRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, parses);
    SkinFolder folder;
    const std::string file = folder.write(bytes.toStdString());
    QByteArray seen;
    int calls = 0;
    const auto see = [&](std::string_view read) {
      ++calls;
      // Slower than the parse of so small a file: the load waits for it.
      QThread::msleep(50);
      seen = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
    };
    SkinDocument document;
    const QString error = ErrorFrom([&] { document.Load(file, see); });
    QCOMPARE(error.isEmpty(), parses);
    QCOMPARE(calls, 1);
    QCOMPARE(seen, bytes);
  }

  // The file both documents hold is not read again: unsaved edits stay.
  void loadingTheHeldFileKeepsEdits() {
    SkinFolder folder;
    const std::string file = folder.write(kSkin);
    SkinDocument document;
    document.Load(file);
    SetMainX(document, "42");
    folder.write(kOtherSkin);
    document.Load(file);
    QCOMPARE(Bytes(MainX(document)), QByteArray("42"));
    QCOMPARE(QString(document.WorkingRoot().name()), QString("SKIN"));
  }

  void loadingAnotherFileReplacesBoth() {
    SkinFolder folder;
    SkinDocument document;
    document.Load(folder.write(kSkin));
    SetMainX(document, "42");
    const std::string other = folder.write(kOtherSkin, "other.xml");
    document.Load(other);
    QCOMPARE(QString(document.WorkingRoot().name()), QString("OTHER"));
    QCOMPARE(Bytes(document.WorkingFileName()), Bytes(other));
    QCOMPARE(Bytes(document.OpenedFileName()), Bytes(other));
  }

  void failedLoadChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // written as name unless null
    QTest::addColumn<QString>("reason");    // what follows the file name in the message
    QTest::newRow("missing") << "missing.xml" << QByteArray()
                             << "Cannot open file \"%1\". No such file or directory";
    QTest::newRow("folder") << "Screens" << QByteArray()
                            << "Cannot open file \"%1\". It is a folder, not a file";
    QTest::newRow("malformed") << "bad.xml" << QByteArray("<SKIN><A></SKIN>")
                               << "Error reading \"%1\": Start-end tags mismatch at line 1";
    QTest::newRow("declaration ended by a slash")
        << "slash.xml" << QByteArray("<?xml version=\"1.0\" /><SKIN><A>?></A></SKIN>")
        << "Error reading \"%1\": The XML declaration does not end with \"?>\" at line 1";
    QTest::newRow("declaration after the root ended by a slash")
        << "slash.xml" << QByteArray("<SKIN>\n</SKIN>\n<?xml />\n<?pi ?>\n?>\n")
        << "Error reading \"%1\": The XML declaration does not end with \"?>\" at line 3";
    QTest::newRow("declaration in capitals ended by a slash")
        << "slash.xml" << QByteArray("<?XML /><SKIN>?></SKIN>")
        << "Error reading \"%1\": The XML declaration does not end with \"?>\" at line 1";
    QTest::newRow("declaration's \"?>\" inside a quoted value")
        << "quoted.xml" << QByteArray("<?xml a=\"?>\" b=\"?><X c=\" d=\"1\"/><SKIN/>")
        << "Error reading \"%1\": The XML declaration does not end with \"?>\" at line 1";
    QTest::newRow("empty") << "empty.xml" << QByteArray("")
                           << "Error reading \"%1\": No document element found at line 1";
  }
  void failedLoadChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    SkinFolder folder;
    const std::string good = folder.write(kSkin);
    const std::string bad = folder.path(name.toStdString());
    if (name == "Screens")
      QVERIFY(QDir().mkdir(QString::fromStdString(bad)));
    if (!bytes.isNull())
      folder.write(bytes.toStdString(), name.toStdString());

    SkinDocument document;
    document.Load(good);
    SetMainX(document, "42");
    const pugi::xml_node root = document.WorkingRoot();
    QCOMPARE(ErrorFrom([&] { document.Load(bad); }), reason.arg(QString::fromStdString(bad)));
    QVERIFY(document.IsLoaded());
    QCOMPARE(document.WorkingRoot(), root);
    QCOMPARE(Bytes(MainX(document)), QByteArray("42"));
    QCOMPARE(Bytes(document.WorkingFileName()), Bytes(good));
    QCOMPARE(Bytes(document.OpenedFileName()), Bytes(good));
  }

  // Each load runs in a child that may take 256 MB more than the test: reading a device or a
  // file of gigabytes, or parsing millions of elements, would fail there at once, and waiting
  // on a pipe would end the child.
  void refusesWhatIsNoSkinFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");  // %1: the file
    const QString cannotOpen("Cannot open file \"%1\". ");
    const qint64 limit = static_cast<qint64>(kMaxSkinFileBytes);
    QTest::newRow("named pipe") << "pipe" << qint64{0}
                                << cannotOpen + "It is a named pipe (FIFO), not a file";
    QTest::newRow("device behind a link")
        << "device" << qint64{0} << cannotOpen + "It is a character device, not a file";
    QTest::newRow("socket") << "socket" << qint64{0} << cannotOpen + "It is a socket, not a file";
    QTest::newRow("a byte over the limit")
        << "large" << limit + 1
        << cannotOpen + "It is 257 MB, more than the 256 MB a skin file may be";
    QTest::newRow("2 GB") << "large" << (qint64{2} << 30)
                          << cannotOpen + "It is 2048 MB, more than the 256 MB a skin file may be";
    QTest::newRow("a tag over the limit")
        << "tags" << static_cast<qint64>(kMaxMarkupTags)
        << "Error reading \"%1\": It holds more than the 2000000 tags a skin file may "
           "hold";
  }
  void refusesWhatIsNoSkinFile() {
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    SkinFolder folder;
    const std::string good = folder.write(kSkin);
    const std::string bad = folder.path("hostile.xml");
    if (kind == "tags") {  // the root's two tags around size - 1 empty elements: one too many
      const QByteArray empties = QByteArray("<A/>").repeated(static_cast<int>(size) - 1);
      folder.write("<SKIN>" + empties.toStdString() + "</SKIN>", "hostile.xml");
    } else {
      QVERIFY(MakeHostileFile(bad, kind, size));
    }

    const std::string outcome = RunInLimitedChild(256 << 20, [&] {
      SkinDocument document;
      document.Load(good);
      SetMainX(document, "42");
      const QString error = ErrorFrom([&] { document.Load(bad); });
      // The edit is still there, and the document still stands for the good file.
      return error.toStdString() + "|" + MainX(document) + "|" + document.OpenedFileName();
    });
    QCOMPARE(QString::fromStdString(outcome),
             message.arg(QString::fromStdString(bad)) + "|42|" + QString::fromStdString(good));
  }

  void failedFirstLoadLeavesNoDocument() {
    SkinFolder folder;
    SkinDocument document;
    QVERIFY(!ErrorFrom([&] { document.Load(folder.write("<SKIN>", "bad.xml")); }).isEmpty());
    QVERIFY(!document.IsLoaded());
    QCOMPARE(ErrorFrom([&] { document.WorkingRoot(); }), QString("No active document"));
  }

  // Elements that lookups created are part of the document and reach the file.
  void saveWritesTheWorkingDocument() {
    SkinFolder folder;
    const std::string file = folder.write(kSkin);
    SkinDocument document;
    document.Load(file);
    SetMainX(document, "7");
    ReadValue(ResolveElementPath(document, "SCREENS_MAIN"), "WIDTH");
    document.SaveWorking(file);
    QCOMPARE(Bytes(folder.read()),
             QByteArray("<SKIN>\n\t<SCREENS>\n\t\t<MAIN>\n\t\t\t<X>7</X>\n\t\t\t<WIDTH />\n"
                        "\t\t</MAIN>\n\t</SCREENS>\n</SKIN>\n"));
    QCOMPARE(FolderEntries(file), QStringList{"skin.xml"});
  }

  // Save As: the opened document follows the new file, the working one keeps its own name, so
  // opening the first file again keeps the unsaved edits and only re-reads the opened one.
  void saveAsKeepsTheWorkingFileName() {
    SkinFolder folder;
    const std::string file = folder.write(kSkin);
    const std::string copy = folder.path("copy.xml");
    SkinDocument document;
    document.Load(file);
    SetMainX(document, "7");
    document.SaveWorking(copy);
    QCOMPARE(Bytes(document.OpenedFileName()), Bytes(copy));
    QCOMPARE(Bytes(document.WorkingFileName()), Bytes(file));
    QCOMPARE(Bytes(folder.read()), QByteArray(kSkin));
    QVERIFY(Bytes(folder.read("copy.xml")).contains("<X>7</X>"));

    SetMainX(document, "8");
    document.Load(file);
    QCOMPARE(Bytes(document.OpenedFileName()), Bytes(file));
    QCOMPARE(Bytes(MainX(document)), QByteArray("8"));
  }

  void saveFailingHalfWayKeepsTheOldFile() {
    SkinFolder folder;
    const std::string file = folder.write(kSkin);
    const std::string other = folder.write(kOtherSkin, "other.xml");
    SkinDocument document;
    document.Load(file);
    document.SaveWorking(other);  // the opened document now holds other.xml
    pugi::xml_node main = ResolveElementPath(document, "SCREENS_MAIN");
    for (int i = 0; i < 500; ++i)
      main.append_child("ROW").text().set(i);
    QString error;
    {
      FileSizeLimit limit(4096);
      error = ErrorFrom([&] { document.SaveWorking(file); });
    }
    QCOMPARE(error, "Cannot write file \"" + QString::fromStdString(file) + "\". File too large");
    QCOMPARE(Bytes(folder.read()), QByteArray(kSkin));
    QCOMPARE(FolderEntries(file), (QStringList{"other.xml", "skin.xml"}));
    QCOMPARE(Bytes(document.OpenedFileName()), Bytes(other));

    // Nothing was lost: with room again the same document saves.
    document.SaveWorking(file);
    QVERIFY(folder.read().size() > 4096);
    QCOMPARE(Bytes(document.OpenedFileName()), Bytes(file));
  }

  void saveIntoMissingFolderFails() {
    SkinFolder folder;
    SkinDocument document;
    document.Load(folder.write(kSkin));
    const std::string target = folder.path("gone/skin.xml");
    QCOMPARE(
        ErrorFrom([&] { document.SaveWorking(target); }),
        "Cannot create file \"" + QString::fromStdString(target) + "\". No such file or directory");
    QCOMPARE(Bytes(document.OpenedFileName()), Bytes(folder.path()));
  }

  void saveKeepsPermissionsAndLinks() {
    SkinFolder folder;
    const std::string real = folder.write(kSkin, "real.xml");
    const std::string link = folder.path("skin.xml");
    std::filesystem::create_symlink("real.xml", link);
    QCOMPARE(::chmod(real.c_str(), 0640), 0);

    SkinDocument document;
    document.Load(link);
    SetMainX(document, "9");
    document.SaveWorking(link);
    QVERIFY(std::filesystem::is_symlink(link));
    QVERIFY(Bytes(folder.read("real.xml")).contains("<X>9</X>"));
    struct stat info;
    QCOMPARE(::stat(real.c_str(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(FolderEntries(link), (QStringList{"real.xml", "skin.xml"}));
  }
};

QTEST_MAIN(SkinDocumentTest)
#include "support/file_size_limit.h"
#include "test_skin_document.moc"
