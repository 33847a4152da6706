// A PNG's image data read no further than its rows: what the check leaves as it is, and the
// copy it cuts after the rows, which reads as the same picture with nothing after them.
#include <zlib.h>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "overlay/png_bounds.h"
#include "support/inflating_png.h"

using namespace pavona;

namespace {

QByteArray CutOf(QByteArray file) {
  QBuffer device(&file);
  device.open(QIODevice::ReadOnly);
  device.seek(5);
  const QByteArray cut = PngCutAfterItsRows(device);
  if (device.pos() != 0)
    qFatal("the check left the device at %lld", device.pos());
  return cut;
}

QImage Read(QByteArray file) {
  QBuffer device(&file);
  device.open(QIODevice::ReadOnly);
  return QImageReader(&device, "png").read();
}

quint32 BigEndian32(const QByteArray& bytes, qsizetype at) {
  return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 |
         quint32(uchar(bytes[at + 2])) << 8 | uchar(bytes[at + 3]);
}

// The image data of a PNG inflated, and whether its stream ended right after it.
QByteArray InflatedImageData(const QByteArray& file, bool& ended) {
  QByteArray data;
  for (qsizetype at = 8; at + 12 <= file.size();) {
    const quint32 length = BigEndian32(file, at);
    if (file.mid(at + 4, 4) == "IDAT")
      data += file.mid(at + 8, length);
    at += 12 + length;
  }
  QByteArray out(64 << 20, '\0');
  uLongf size = uLongf(out.size());
  uLong used = uLong(data.size());
  const int result = uncompress2(reinterpret_cast<Bytef*>(out.data()), &size,
                                 reinterpret_cast<const Bytef*>(data.constData()), &used);
  ended = result == Z_OK && used == uLong(data.size());
  out.resize(qsizetype(size));
  return out;
}

}  // namespace

class PngBoundsTest : public QObject {
  Q_OBJECT

 private slots:
  void fileIsReadAsItIs_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("written by the toolkit") << [] {
      QImage picture(30, 20, QImage::Format_ARGB32);
      picture.fill(QColor(10, 200, 30, 128));
      QByteArray file;
      QBuffer device(&file);
      device.open(QIODevice::WriteOnly);
      picture.save(&device, "PNG");
      return file;
    }();
    QTest::newRow("made byte by byte") << MakePng({37, 11, 2, 8, false}).file;
    QTest::newRow("interlaced") << MakePng({37, 11, 6, 16, true}).file;
    QTest::newRow("not a picture") << QByteArray("not a picture at all");
    QTest::newRow("no image data") << MakePng({4, 4}, 2).file.left(33);
    QTest::newRow("image data cut short") << MakePng({300, 300}, 0).file.left(200);
    // About 200 KB inflating to 200 MB: a few tenths of a second's work at the most.
    QTest::newRow("extra data too small to matter") << MakePng({4, 4}, 200).file;
  }
  void fileIsReadAsItIs() {
    QFETCH(QByteArray, file);
    QCOMPARE(CutOf(file), QByteArray());
  }

  // Every kind of row: the cut keeps exactly the bytes the rows take, however many bits a
  // pixel has and however the rows are interlaced, so the picture is the one without the
  // extra data.
  void extraDataIsCutAfterTheRows_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colourType");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("interlaced");
    QTest::newRow("red green blue") << 800 << 48 << 2 << 8 << false;
    QTest::newRow("grey, one bit, odd width") << 13 << 7 << 0 << 1 << false;
    QTest::newRow("grey and alpha, 16 bits") << 9 << 5 << 4 << 16 << false;
    QTest::newRow("interlaced, alpha") << 37 << 11 << 6 << 8 << true;
    QTest::newRow("interlaced, narrower than a pass") << 3 << 2 << 0 << 4 << true;
    QTest::newRow("rows beyond one uncompressed block") << 300 << 300 << 6 << 8 << false;
  }
  void extraDataIsCutAfterTheRows() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colourType);
    QFETCH(int, depth);
    QFETCH(bool, interlaced);
    const PngShape shape{width, height, colourType, depth, interlaced};
    const MadePng plain = MakePng(shape);
    const MadePng inflating = MakePng(shape, 512);

    const QByteArray cut = CutOf(inflating.file);
    QVERIFY(!cut.isEmpty());
    bool ended = false;
    QCOMPARE(quint64(InflatedImageData(cut, ended).size()), inflating.rowBytes);
    QVERIFY(ended);
    const QImage expected = Read(plain.file);
    QVERIFY(!expected.isNull());
    QCOMPARE(Read(cut), expected);
  }

  // A picture the reader refuses for its size is left to it: checking it would inflate as
  // much as the refusal saves.
  void pictureTooLargeToReadIsNotChecked() {
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const QByteArray cut = CutOf(MakePng({1000, 1000}, 512).file);
    QImageReader::setAllocationLimit(limit);
    QCOMPARE(cut, QByteArray());
  }
};

QTEST_MAIN(PngBoundsTest)
#include "test_png_bounds.moc"
