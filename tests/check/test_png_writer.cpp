// The rendered pages' PNG writer: what it writes reads back pixel for pixel, at any size.
#include <QTest>

#include "check/png_writer.h"

using namespace pavona;

class PngWriterTest : public QObject {
  Q_OBJECT

 private slots:
  void readsBackPixelForPixel_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::newRow("one pixel") << QSize(1, 1) << int(QImage::Format_RGB32);
    QTest::newRow("odd width") << QSize(7, 3) << int(QImage::Format_RGB32);
    QTest::newRow("a page") << QSize(800, 480) << int(QImage::Format_RGB32);
    QTest::newRow("from ARGB") << QSize(5, 4) << int(QImage::Format_ARGB32);
  }

  void readsBackPixelForPixel() {
    QFETCH(QSize, size);
    QFETCH(int, format);
    QImage image(size, static_cast<QImage::Format>(format));
    // Every byte value in every channel, and runs of one colour as pages have.
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        image.setPixel(x, y,
                       x % 50 < 25 ? qRgba((x * 7 + y) % 256, (y * 13) % 256, (x ^ y) % 256, 255)
                                   : qRgba(0x2B, 0x2D, 0x31, 255));
    const QImage read = QImage::fromData(EncodePagePng(image), "PNG");
    QVERIFY(!read.isNull());
    QCOMPARE(read.size(), size);
    QVERIFY(!read.hasAlphaChannel());
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32),
             image.convertToFormat(QImage::Format_RGB32));
  }

  void nullImageGivesNothing() { QVERIFY(EncodePagePng(QImage()).isEmpty()); }
};

QTEST_MAIN(PngWriterTest)
#include "test_png_writer.moc"
