// The page picture cache: a kept picture is used while its file is unchanged, read again once
// the file changed or is gone, and only the latest few (and the pinned one) are kept.
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "document/skin_error.h"
#include "overlay/page_picture_cache.h"

using namespace pavona;

namespace {

// Writes a 4 x 4 picture of colour, as a bitmap: its size does not depend on the colour. With
// keepTime the file keeps the modification time it had.
void WritePicture(const QString& file, Qt::GlobalColor colour, bool keepTime = false) {
  struct stat before;
  const bool existed = ::stat(file.toLocal8Bit().constData(), &before) == 0;
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(colour);
  QVERIFY(picture.save(file, "BMP"));
  if (keepTime && existed) {
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, file.toLocal8Bit().constData(), times, 0), 0);
  }
}

QColor ColourOf(const QImage& picture) {
  return picture.pixelColor(1, 1);
}

}  // namespace

class PagePictureCacheTest : public QObject {
  Q_OBJECT

 private slots:
  void showsThePictureOnDisk_data();
  void showsThePictureOnDisk();
  void keepsTheLatestAndThePinned();
  void aMissingFileFailsAsARead();
};

void PagePictureCacheTest::showsThePictureOnDisk_data() {
  QTest::addColumn<bool>("keepTime");
  QTest::addColumn<QColor>("shown");
  // Same size and time: taken for the kept picture (which shows it is not read again).
  QTest::newRow("unchanged file") << true << QColor(Qt::red);
  QTest::newRow("file changed") << false << QColor(Qt::blue);
}

void PagePictureCacheTest::showsThePictureOnDisk() {
  QFETCH(bool, keepTime);
  QFETCH(QColor, shown);
  QTemporaryDir dir;
  const QString file = dir.filePath("Main_Off.png");
  WritePicture(file, Qt::red);
  PagePictureCache cache;
  const std::string path = dir.filePath("main_off.png").toStdString();  // any letter case
  QCOMPARE(ColourOf(cache.Load(path)), QColor(Qt::red));
  if (!keepTime) {
    // A later modification time, whatever the file system's clock resolution.
    struct stat info;
    QCOMPARE(::stat(file.toLocal8Bit().constData(), &info), 0);
    WritePicture(file, Qt::blue);
    const struct timespec times[2] = {info.st_atim, {info.st_mtim.tv_sec + 2, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, file.toLocal8Bit().constData(), times, 0), 0);
  } else {
    WritePicture(file, Qt::blue, true);
  }
  QCOMPARE(ColourOf(cache.Load(path)), shown);
}

void PagePictureCacheTest::keepsTheLatestAndThePinned() {
  QTemporaryDir dir;
  const auto name = [&dir](int n) { return dir.filePath(QString("page%1.png").arg(n)); };
  PagePictureCache cache;
  WritePicture(name(0), Qt::red);
  QImage pinned(4, 4, QImage::Format_RGB32);
  pinned.fill(Qt::green);  // as an open read it: the file is red, so a read shows red
  cache.Pin(name(0).toStdString(), pinned);
  for (int n = 1; n <= int(PagePictureCache::kKept) + 1; ++n) {
    WritePicture(name(n), Qt::red);
    cache.Load(name(n).toStdString());
  }
  // Every file turns blue without a change of size or time: only a read shows blue.
  for (int n = 0; n <= int(PagePictureCache::kKept) + 1; ++n)
    WritePicture(name(n), Qt::blue, true);
  QCOMPARE(ColourOf(cache.Load(name(0).toStdString())), QColor(Qt::green));
  QCOMPARE(ColourOf(cache.Load(name(int(PagePictureCache::kKept) + 1).toStdString())),
           QColor(Qt::red));
  // Page 1 was the least recently used of more than kKept.
  QCOMPARE(ColourOf(cache.Load(name(1).toStdString())), QColor(Qt::blue));
}

void PagePictureCacheTest::aMissingFileFailsAsARead() {
  QTemporaryDir dir;
  const QString file = dir.filePath("gone.png");
  WritePicture(file, Qt::red);
  PagePictureCache cache;
  cache.Load(file.toStdString());
  QVERIFY(QFile::remove(file));
  QVERIFY_THROWS_EXCEPTION(SkinError, cache.Load(file.toStdString()));
}

QTEST_MAIN(PagePictureCacheTest)
#include "test_page_picture_cache.moc"
