// The strips' pictures read on the thread pool: every picture read once, in its strip's order,
// failures reported in place, and the reads handed to the window a batch an event.
#include <zlib.h>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtEndian>
#include <set>

#include "session/available_pages.h"
#include "shell/picture_halving.h"
#include "shell/png_halved_read.h"
#include "shell/thumbnail_pictures.h"
#include "support/inflating_png.h"
#include "support/noise_picture.h"

using namespace pavona;

namespace {

// Counts the calls queued to the object it watches.
class QueuedCallCounter : public QObject {
 public:
  int calls = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MetaCall)
      ++calls;
    return QObject::eventFilter(watched, event);
  }
};

// A skin folder of `screens` screen pictures, each a solid colour, and one dialog picture that
// is no picture at all.
struct PictureFolder {
  QTemporaryDir root;
  PageList screens;
  PageList dialogs;
  std::string folder;

  explicit PictureFolder(int count) {
    folder = QDir(root.path()).absolutePath().toStdString() + "/";
    QDir(root.path()).mkpath("Screens");
    QDir(root.path()).mkpath("Dialogs");
    for (int n = 0; n < count; ++n) {
      const std::string name = "screen" + std::to_string(n) + ".png";
      QImage picture(800, 480, QImage::Format_RGB32);
      picture.fill(QColor(n * 20, 0, 0));
      picture.save(QString::fromStdString(ScreensFolder(folder) + name));
      screens.imageFiles.push_back(name);
    }
    QFile broken(QString::fromStdString(DialogsFolder(folder) + "broken.png"));
    broken.open(QIODevice::WriteOnly);
    broken.write("not a picture");
    dialogs.imageFiles.push_back("broken.png");
  }
};

QByteArray PngOf(const QImage& picture) {
  QByteArray file;
  QBuffer out(&file);
  out.open(QIODevice::WriteOnly);
  picture.save(&out, "PNG");
  return file;
}

// What Qt's reader makes of the file.
QImage ReadByQt(const QByteArray& file) {
  QBuffer in;
  in.setData(file);
  in.open(QIODevice::ReadOnly);
  return QImageReader(&in).read();
}

// A PNG chunk: length, type, data and CRC.
QByteArray Chunk(const char* type, const QByteArray& data) {
  QByteArray chunk(4, '\0');
  qToBigEndian(quint32(data.size()), chunk.data());
  chunk += QByteArray(type, 4) + data;
  QByteArray sum(4, '\0');
  qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4),
                             uInt(chunk.size() - 4))),
               sum.data());
  return chunk + sum;
}

// file with a chunk of type and data put in after its header chunk.
QByteArray WithChunkAfterHeader(const QByteArray& file, const char* type, const QByteArray& data) {
  // The signature, then the header chunk: its length, type, 13 bytes of data and its CRC.
  return file.left(8 + 25) + Chunk(type, data) + file.mid(8 + 25);
}

// file (with one image data chunk) with data in that chunk.
QByteArray WithImageData(const QByteArray& file, const QByteArray& data) {
  const qsizetype at = file.indexOf("IDAT") - 4;
  const qsizetype length = qFromBigEndian<quint32>(file.constData() + at);
  return file.left(at) + Chunk("IDAT", data) + file.mid(at + 12 + length);
}

// The data of file's one image data chunk.
QByteArray ImageData(const QByteArray& file) {
  const qsizetype at = file.indexOf("IDAT") - 4;
  return file.mid(at + 8, qFromBigEndian<quint32>(file.constData() + at));
}

// file (with one image data chunk) with that chunk cut in two, and a chunk of type between them
// unless type is null.
QByteArray WithImageDataSplit(const QByteArray& file, const char* type) {
  const qsizetype at = file.indexOf("IDAT") - 4;
  const qsizetype length = qFromBigEndian<quint32>(file.constData() + at);
  const QByteArray data = file.mid(at + 8, length);
  return file.left(at) + Chunk("IDAT", data.left(length / 2)) +
         (type ? Chunk(type, "Title\0Page") : QByteArray()) + Chunk("IDAT", data.mid(length / 2)) +
         file.mid(at + 12 + length);
}

// file with one byte of the first chunk of type changed; its CRC no longer matches.
QByteArray WithByteChanged(QByteArray file, const char* type) {
  const qsizetype at = file.indexOf(type) + 4;
  file[at] = char(file[at] ^ 0x01);
  return file;
}

QImage ReadHalved(const QByteArray& file, bool halve = true) {
  QBuffer in;
  in.setData(file);
  in.open(QIODevice::ReadOnly);
  return ReadPngHalved(in, [halve](const QSize&) { return halve; });
}

}  // namespace

class ThumbnailPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void readsEveryPictureInItsStripsPlace() {
    const PictureFolder skin(5);
    const StripPictures pictures = LoadStripPictures(skin.folder, skin.screens, skin.dialogs, true);
    QCOMPARE(pictures.screens.size(), std::size_t{5});
    for (int n = 0; n < 5; ++n) {
      const QImage& thumbnail = pictures.screens[std::size_t(n)];
      QVERIFY(!thumbnail.isNull());
      QCOMPARE(thumbnail.pixelColor(thumbnail.rect().center()), QColor(n * 20, 0, 0));
      QVERIFY(pictures.screenFailures[std::size_t(n)].empty());
    }
    QCOMPARE(pictures.dialogs.size(), std::size_t{1});
    QVERIFY(pictures.dialogs.front().isNull());
    QVERIFY(!pictures.dialogFailures.front().empty());
    QCOMPARE(pictures.firstPagePicture.size(), QSize(800, 480));
    QCOMPARE(pictures.Failures(), pictures.dialogFailures);
  }

  // A plain PNG is halved as it is decoded, to the very pixels the reader's picture halves to;
  // every other file is left to the reader.
  void plainPngsAreHalvedAsTheyAreDecoded_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("halve");
    QTest::addColumn<bool>("halved");
    const QByteArray noise = PngOf(NoisePicture(QSize(800, 480), 7));
    QTest::newRow("page picture") << noise << true << true;
    QTest::newRow("made byte by byte") << MakePng({64, 48, 2, 8, false}).file << true << true;
    QTest::newRow("compressed data past the rows")
        << MakePng({64, 48, 2, 8, false}, 1).file << true << true;
    QTest::newRow("every filter type") << MakePng({64, 48, 2, 8, false, true}).file << true << true;
    QTest::newRow("alpha, every filter type")
        << MakePng({64, 48, 6, 8, false, true}).file << true << true;
    QTest::newRow("not to be halved") << noise << false << false;
    QTest::newRow("odd width") << MakePng({63, 48, 2, 8, false}).file << true << false;
    QTest::newRow("odd height") << MakePng({64, 47, 2, 8, false}).file << true << false;
    QTest::newRow("alpha, made byte by byte")
        << MakePng({64, 48, 6, 8, false}).file << true << true;
    QTest::newRow("alpha, page picture")
        << PngOf(NoisePicture(QSize(800, 480), 9, QImage::Format_ARGB32_Premultiplied)
                     .convertToFormat(QImage::Format_ARGB32))
        << true << true;
    QTest::newRow("grey and alpha") << MakePng({64, 48, 4, 8, false}).file << true << false;
    QTest::newRow("grey") << MakePng({64, 48, 0, 8, false}).file << true << false;
    QTest::newRow("sixteen bits") << MakePng({64, 48, 2, 16, false}).file << true << false;
    QTest::newRow("interlaced") << MakePng({64, 48, 2, 8, true}).file << true << false;
    QTest::newRow("cut short") << noise.left(noise.size() * 3 / 5) << true << false;
    QTest::newRow("header only") << noise.left(33) << true << false;
    const QByteArray made = MakePng({64, 48, 2, 8, false, true}).file;
    // Sound or not, a file with anything unusual is the reader's to judge.
    QTest::newRow("image data with a broken CRC") << WithByteChanged(made, "IDAT") << true << false;
    QTest::newRow("a chunk to pass over, with a broken CRC")
        << WithByteChanged(WithChunkAfterHeader(made, "tEXt", "Title\0Page"), "tEXt") << true
        << false;
    QTest::newRow("a palette") << WithChunkAfterHeader(made, "PLTE", QByteArray(6, '\x20')) << true
                               << false;
    QTest::newRow("a transparent colour")
        << WithChunkAfterHeader(made, "tRNS", QByteArray(6, '\0')) << true << false;
    QTest::newRow("a chunk to pass over")
        << WithChunkAfterHeader(made, "tEXt", "Title\0Page") << true << true;
    QTest::newRow("image data in two chunks") << WithImageDataSplit(made, nullptr) << true << true;
    QTest::newRow("image data broken in the middle")
        << WithImageDataSplit(made, "IDAT") << true << false;
    QTest::newRow("image data split by another chunk")
        << WithImageDataSplit(made, "tEXt") << true << false;
    // The rows end before the compressed stream does: its last, empty block and its check sum.
    const QByteArray data = ImageData(made);
    QTest::newRow("image data that stops before its stream ends")
        << WithImageData(made, data.chopped(6)) << true << false;
    QByteArray wrongSum = data;
    wrongSum[wrongSum.size() - 1] = char(wrongSum.back() ^ 0x01);
    QTest::newRow("a wrong check sum") << WithImageData(made, wrongSum) << true << false;
    QTest::newRow("no end chunk") << made.left(made.size() - 12) << true << false;
    QTest::newRow("no PNG") << QByteArray("BM not a PNG at all, but long enough") << true << false;
    // A few megabytes that inflate to far more than the rows: the usual read cuts them off.
    QTest::newRow("runs on far past its rows")
        << MakePng({64, 48, 2, 8, false}, 512).file << true << false;
  }
  void plainPngsAreHalvedAsTheyAreDecoded() {
    QFETCH(QByteArray, file);
    QFETCH(bool, halve);
    QFETCH(bool, halved);
    const QImage read = ReadHalved(file, halve);
    if (!halved) {
      QVERIFY(read.isNull());
      return;
    }
    // The reader gives a picture with alpha unpremultiplied; a thumbnail halves it premultiplied.
    const QImage byQt = ReadByQt(file);
    const bool alpha = byQt.hasAlphaChannel();
    QCOMPARE(byQt.format(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QCOMPARE(read, HalvedPicture(alpha ? byQt.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                       : byQt));
  }

  // The strips' thumbnails are those of the pictures as Qt reads them, either way they are read.
  void thumbnailsAreThoseOfThePicturesRead() {
    const PictureFolder skin(0);
    const QImage plain = NoisePicture(QSize(800, 480), 3);
    const QImage translucent =
        NoisePicture(QSize(800, 480), 5, QImage::Format_ARGB32_Premultiplied);
    PageList screens;
    for (const auto& [name, picture] :
         {std::pair{"plain.png", plain}, {"translucent.png", translucent}}) {
      QVERIFY(picture.save(QString::fromStdString(ScreensFolder(skin.folder) + name)));
      screens.imageFiles.push_back(name);
    }
    const StripPictures pictures = LoadStripPictures(skin.folder, screens, PageList(), false);
    const QSize box(ScreensStripGeometry().thumbWidth, ScreensStripGeometry().thumbHeight);
    for (std::size_t n = 0; n < screens.imageFiles.size(); ++n) {
      const QImage read(QString::fromStdString(ScreensFolder(skin.folder) + screens.imageFiles[n]));
      QCOMPARE(pictures.screens[n], ThumbnailOf(read, box));
    }
  }

  // Reads done before the window hears of them come to it together, in one queued call: a
  // window busy with a paint is not called once a picture.
  void readsDoneMeanwhileComeInOneCall_data() {
    QTest::addColumn<bool>("waitFirst");
    QTest::newRow("all done before the hand-over") << true;
    QTest::newRow("handed over as they are done") << false;
  }
  void readsDoneMeanwhileComeInOneCall() {
    QFETCH(bool, waitFirst);
    const PictureFolder skin(6);
    QObject window;
    QueuedCallCounter counter;
    window.installEventFilter(&counter);
    std::vector<std::size_t> handed;
    StripPicturesReading reading(skin.folder, skin.screens, skin.dialogs, false);
    if (waitFirst)
      reading.WaitForAll();
    reading.HandOver(&window, [&handed](std::size_t read) { handed.push_back(read); });
    reading.WaitForAll();
    QCoreApplication::sendPostedEvents(&window);
    const std::set<std::size_t> once(handed.begin(), handed.end());
    QCOMPARE(handed.size(), reading.Count());
    QCOMPARE(once.size(), reading.Count());
    if (waitFirst)
      QCOMPARE(counter.calls, 1);
    else
      QVERIFY(counter.calls >= 1 && counter.calls <= int(reading.Count()));
    // Nothing more comes afterwards.
    QCoreApplication::sendPostedEvents(&window);
    QCOMPARE(handed.size(), reading.Count());
  }

  // A reading dropped while its pictures are read waits for the reads running: none of them
  // hands anything over afterwards.
  void aDroppedReadingHandsNothingOverAfterwards() {
    const PictureFolder skin(8);
    QObject window;
    std::vector<std::size_t> handed;
    {
      StripPicturesReading reading(skin.folder, skin.screens, skin.dialogs, false);
      reading.HandOver(&window, [&handed](std::size_t read) { handed.push_back(read); });
    }
    QCoreApplication::sendPostedEvents(&window);
    const std::size_t atTheDrop = handed.size();
    QVERIFY(atTheDrop < std::size_t{9});
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(&window);
    QCOMPARE(handed.size(), atTheDrop);
  }
};

QTEST_MAIN(ThumbnailPicturesTest)
#include "test_thumbnail_pictures.moc"
