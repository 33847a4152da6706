// What the editor remembers of the skin file on disk: the bytes of a regular file, and nothing
// of a named pipe, a device or a folder standing in its place (reading them would wait for a
// writer or never end).
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shell/disk_state.h"
#include "support/limited_child.h"

using namespace pavona;

namespace {

// The path of a skin.xml holding bytes in dir; empty when it cannot be written.
QString WrittenSkin(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString file = dir.filePath("skin.xml");
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
    return QString();
  return file;
}

// The XXH3-128 hash of bytes, its bytes in their canonical (big-endian) order.
QByteArray Xxh3Of(const QByteArray& bytes) {
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical,
                           XXH3_128bits(bytes.constData(), static_cast<size_t>(bytes.size())));
  return QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
}

}  // namespace

class DiskStateTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheBytesOfARegularFile() {
    QTemporaryDir dir;
    const QString file = WrittenSkin(dir, "<SKIN/>\n");
    QVERIFY(!file.isEmpty());
    const DiskState state = ReadDiskState(file);
    QVERIFY(state.exists);
    QCOMPARE(state.size, qint64{8});
    QCOMPARE(state.hash, Xxh3Of("<SKIN/>\n"));
  }

  // Recovery files keep the hash of the file their changes were made on; those of earlier
  // versions hold a BLAKE2b-256 hash, which still tells whether the file changed since.
  void tellsWhetherAFileMatchesAFingerprint_data() {
    QTest::addColumn<QByteArray>("fingerprint");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("matches");
    const QByteArray bytes = "<SKIN/>\n";
    const QByteArray other = "<SKIN />\n";
    const auto blake = [](const QByteArray& of) {
      return QCryptographicHash::hash(of, QCryptographicHash::Blake2b_256);
    };
    QTest::newRow("same bytes") << Xxh3Of(bytes) << true << true;
    QTest::newRow("other bytes") << Xxh3Of(other) << true << false;
    QTest::newRow("earlier hash, same bytes") << blake(bytes) << true << true;
    QTest::newRow("earlier hash, other bytes") << blake(other) << true << false;
    QTest::newRow("file gone") << Xxh3Of(bytes) << false << false;
    QTest::newRow("file gone, earlier hash") << blake(bytes) << false << false;
    QTest::newRow("no file then, none now") << QByteArray() << false << true;
    QTest::newRow("no file then, one now") << QByteArray() << true << false;
  }
  void tellsWhetherAFileMatchesAFingerprint() {
    QFETCH(QByteArray, fingerprint);
    QFETCH(bool, fileThere);
    QFETCH(bool, matches);
    QTemporaryDir dir;
    const QString file = fileThere ? WrittenSkin(dir, "<SKIN/>\n") : dir.filePath("skin.xml");
    QVERIFY(!file.isEmpty());
    QCOMPARE(FileMatchesFingerprint(file, fingerprint), matches);
  }

  // An open keeps the state of the bytes it parsed instead of reading the file once more.
  void theBytesJustReadGiveTheSameState() {
    QTemporaryDir dir;
    const QString file = WrittenSkin(dir, "<SKIN>\r\n</SKIN>");
    QVERIFY(!file.isEmpty());
    const DiskState read = ReadDiskState(file);
    const DiskState given = DiskStateOfBytes(file, "<SKIN>\r\n</SKIN>");
    QVERIFY(given.exists);
    QCOMPARE(given.size, read.size);
    QCOMPARE(given.modified, read.modified);
    QCOMPARE(given.hash, read.hash);
    QVERIFY(given.SameBytesAs(read));
    QVERIFY(!DiskStateOfBytes(file, "<SKIN>\n</SKIN>").SameBytesAs(read));
  }

  // Read in a child that may take 256 MB more than the test: a wait on the pipe or an endless
  // read of the device ends the child, not the test.
  void noFileStandsForWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("device behind a link") << "device";
    QTest::newRow("folder") << "folder";
  }
  void noFileStandsForWhatIsNoRegularFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString file = dir.filePath("skin.xml");
    const std::string name = file.toStdString();
    if (kind == "pipe")
      QVERIFY(::mkfifo(name.c_str(), 0600) == 0);
    if (kind == "device")
      QVERIFY(::symlink("/dev/zero", name.c_str()) == 0);
    if (kind == "folder")
      QVERIFY(QDir().mkdir(file));
    const std::string outcome = RunInLimitedChild(256 << 20, [&] {
      const DiskState state = ReadDiskState(file);
      return std::string(state.exists ? "exists" : "none") + " " + std::to_string(state.size);
    });
    QCOMPARE(QString::fromStdString(outcome), QString("none 0"));
  }
};

QTEST_MAIN(DiskStateTest)
#include "test_disk_state.moc"
