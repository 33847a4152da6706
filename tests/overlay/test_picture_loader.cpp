// Loading a skin picture: what the failure says about a missing file, a folder, a named pipe
// or a device, a file that cannot be read, a picture too large to decode and a file that is
// not a picture; a picture whose image data inflates to gigabytes is read from its rows alone.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include "document/skin_error.h"
#include "overlay/picture_loader.h"
#include "support/cpu_time_limit.h"
#include "support/inflating_png.h"
#include "support/limited_child.h"

using namespace pavona;

class PictureLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  void readsAPicture();
  void failureSaysWhatIsWrong_data();
  void failureSaysWhatIsWrong();
  void noWaitOnPipesOrDevices_data();
  void noWaitOnPipesOrDevices();
  void pictureInflatingToGigabytesIsReadFromItsRows();
};

void PictureLoaderTest::readsAPicture() {
  QTemporaryDir dir;
  QImage written(7, 5, QImage::Format_RGB32);
  written.fill(Qt::red);
  QVERIFY(written.save(dir.filePath("Logo.Png"), "PNG"));
  // Found ignoring letter case.
  const QImage read = LoadSkinPicture(dir.filePath("logo.png").toStdString());
  QCOMPARE(read.size(), written.size());
  QCOMPARE(read.pixelColor(3, 2), QColor(Qt::red));
}

void PictureLoaderTest::failureSaysWhatIsWrong_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<int>("limitMegabytes");  // the reader's allocation limit; 0 keeps Qt's
  QTest::addColumn<QString>("reason");
  QTest::newRow("missing") << "missing" << 0 << "No such file or directory";
  QTest::newRow("a folder") << "folder" << 0 << "It is a folder, not a picture";
  QTest::newRow("no permission") << "unreadable" << 0 << "Permission denied";
  QTest::newRow("not a picture") << "garbage" << 0 << "Unsupported image format";
  // 1000 x 1000 pixels take about 4 MB decoded.
  QTest::newRow("too large") << "large" << 1
                             << "The picture is too large: 1000 x 1000 pixels, more than the 1 MB "
                                "a picture may take";
}

void PictureLoaderTest::failureSaysWhatIsWrong() {
  QFETCH(QString, fault);
  QFETCH(int, limitMegabytes);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  const QString file = dir.filePath("radio_off.png");
  QImage picture(fault == "large" ? QSize(1000, 1000) : QSize(4, 4), QImage::Format_RGB32);
  picture.fill(Qt::blue);
  if (fault == "folder")
    QVERIFY(QDir().mkpath(file));
  if (fault == "unreadable" || fault == "large")
    QVERIFY(picture.save(file, "PNG"));
  if (fault == "garbage") {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("not a picture");
  }
  if (fault == "unreadable") {
    QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    QFile probe(file);
    if (probe.open(QIODevice::ReadOnly))
      QSKIP("this user reads files without read permission");
  }

  const int limit = QImageReader::allocationLimit();
  if (limitMegabytes > 0)
    QImageReader::setAllocationLimit(limitMegabytes);
  QString message;
  try {
    LoadSkinPicture(file.toStdString());
  } catch (const SkinError& error) {
    message = error.what();
  }
  QImageReader::setAllocationLimit(limit);
  QCOMPARE(message, "Cannot open file \"" + file + "\". " + reason);
}

// A logo or an icon that is a named pipe would wait for a writer forever, a device would be
// read without end: both are refused before the reader starts. The load runs in a child that
// may take 256 MB more than the test, so such a wait or read ends the child, not the test.
void PictureLoaderTest::noWaitOnPipesOrDevices_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("reason");
  QTest::newRow("named pipe") << "pipe"
                              << "It is a named pipe (FIFO), not a picture";
  QTest::newRow("device behind a link") << "device"
                                        << "It is a character device, not a picture";
}

void PictureLoaderTest::noWaitOnPipesOrDevices() {
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  const QString file = dir.filePath("logo.png");
  const std::string name = file.toStdString();
  QVERIFY(kind == "pipe" ? ::mkfifo(name.c_str(), 0600) == 0
                         : ::symlink("/dev/urandom", name.c_str()) == 0);
  const std::string outcome = RunInLimitedChild(256 << 20, [&] {
    LoadSkinPicture(name);
    return std::string("read");
  });
  QCOMPARE(QString::fromStdString(outcome), "error: Cannot open file \"" + file + "\". " + reason);
}

void PictureLoaderTest::pictureInflatingToGigabytesIsReadFromItsRows() {
  QTemporaryDir dir;
  const PngShape shape{800, 480};
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile out(dir.filePath(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  };
  write("plain.png", MakePng(shape).file);
  write("inflating.png", MakePng(shape, kSixteenGigabytes).file);
  const QImage plain = LoadSkinPicture(dir.filePath("plain.png").toStdString());

  const CpuTimeLimit limit(5);
  QCOMPARE(LoadSkinPicture(dir.filePath("inflating.png").toStdString()), plain);
}

QTEST_MAIN(PictureLoaderTest)
#include "test_picture_loader.moc"
