// Halving averages each two by two of pixels, rounded, counting an odd last column or row
// twice; thumbnails shrunk by halving first look as Qt's smooth scaling of the whole picture
// makes them: the same size and format, solid colours exact, structure within a few levels.
#include <QPainter>
#include <QTest>
#include <cmath>
#include <cstdlib>

#include "shell/picture_halving.h"
#include "shell/thumbnail_pictures.h"
#include "support/noise_picture.h"

using namespace pavona;

namespace {

// The average of one channel (shift) over the two by two at (x, y), edges counted twice.
int ChannelAverage(const QImage& image, int x, int y, int shift) {
  int sum = 0;
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      const int px = std::min(2 * x + dx, image.width() - 1);
      const int py = std::min(2 * y + dy, image.height() - 1);
      sum += (reinterpret_cast<const quint32*>(image.constScanLine(py))[px] >> shift) & 0xff;
    }
  return (sum + 2) / 4;
}

// Bars, a gradient and a circle: structure a shrinking can blur or shift.
QImage Drawing(const QSize& size, QImage::Format format) {
  QImage image(size, format);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, size.width(), 0);
  gradient.setColorAt(0, QColor(20, 200, 90, 255));
  gradient.setColorAt(1, QColor(230, 40, 160, 120));
  painter.fillRect(image.rect().adjusted(0, 0, 0, -size.height() / 3), gradient);
  for (int x = 0; x < size.width(); x += 40)
    painter.fillRect(x, 0, 17, size.height(), QColor(250, 250, 250));
  painter.setBrush(QColor(10, 30, 200));
  painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), size.height() / 3,
                      size.height() / 3);
  return image;
}

// The largest and the mean difference of a channel between two pictures of one size.
struct Differences {
  int largest = 0;
  double mean = 0;
};
Differences ChannelDifferences(const QImage& a, const QImage& b) {
  Differences found;
  long long sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        const int difference = std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff));
        found.largest = std::max(found.largest, difference);
        sum += difference;
      }
    }
  found.mean = double(sum) / (4.0 * a.width() * a.height());
  return found;
}

// Each pixel of the picture shrunk to size, the average of the source area it covers with
// partly covered pixels weighed by their part, in premultiplied channels.
QImage ExactAreaAverage(const QImage& picture, const QSize& size) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage shrunk(size, QImage::Format_ARGB32_Premultiplied);
  const double across = double(source.width()) / size.width();
  const double down = double(source.height()) / size.height();
  for (int ty = 0; ty < size.height(); ++ty)
    for (int tx = 0; tx < size.width(); ++tx) {
      double sums[4] = {0, 0, 0, 0};
      double area = 0;
      for (int y = int(ty * down); y < std::min(source.height(), int(std::ceil((ty + 1) * down)));
           ++y)
        for (int x = int(tx * across);
             x < std::min(source.width(), int(std::ceil((tx + 1) * across))); ++x) {
          const double weight =
              (std::min(x + 1.0, (tx + 1) * across) - std::max(double(x), tx * across)) *
              (std::min(y + 1.0, (ty + 1) * down) - std::max(double(y), ty * down));
          const QRgb pixel = reinterpret_cast<const QRgb*>(source.constScanLine(y))[x];
          for (int c = 0; c < 4; ++c)
            sums[c] += weight * ((pixel >> (8 * c)) & 0xff);
          area += weight;
        }
      QRgb out = 0;
      for (int c = 0; c < 4; ++c)
        out |= QRgb(std::lround(sums[c] / area)) << (8 * c);
      reinterpret_cast<QRgb*>(shrunk.scanLine(ty))[tx] = out;
    }
  return shrunk;
}

}  // namespace

class PictureHalvingTest : public QObject {
  Q_OBJECT

 private slots:
  void averagesEachTwoByTwo_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::newRow("even") << QSize(8, 6) << int(QImage::Format_RGB32);
    QTest::newRow("odd both ways") << QSize(7, 5) << int(QImage::Format_RGB32);
    QTest::newRow("one pixel") << QSize(1, 1) << int(QImage::Format_RGB32);
    QTest::newRow("one column") << QSize(1, 6) << int(QImage::Format_RGB32);
    QTest::newRow("one row") << QSize(9, 1) << int(QImage::Format_RGB32);
    QTest::newRow("wide, odd") << QSize(23, 4) << int(QImage::Format_RGB32);
    QTest::newRow("premultiplied, odd") << QSize(5, 7) << int(QImage::Format_ARGB32_Premultiplied);
  }
  void averagesEachTwoByTwo() {
    QFETCH(QSize, size);
    QFETCH(int, format);
    const QImage picture = NoisePicture(size, 17, static_cast<QImage::Format>(format));
    const QImage halved = HalvedPicture(picture);
    QCOMPARE(halved.format(), picture.format());
    QCOMPARE(halved.size(), QSize((size.width() + 1) / 2, (size.height() + 1) / 2));
    for (int y = 0; y < halved.height(); ++y)
      for (int x = 0; x < halved.width(); ++x) {
        const quint32 pixel = reinterpret_cast<const quint32*>(halved.constScanLine(y))[x];
        for (int shift = 0; shift < 32; shift += 8)
          QCOMPARE(int((pixel >> shift) & 0xff), ChannelAverage(picture, x, y, shift));
      }
  }

  // Pictures halved first come within a few levels of the exact area average at sharp edges,
  // and within one on the whole; solid ones exactly as the smooth scaling makes them. Others
  // (odd sides, too small, formats the halving leaves alone) are the smooth scaling's own.
  void thumbnailsLookAsTheSmoothScalingMakesThem_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("halved");
    QImage solid(800, 480, QImage::Format_RGB32);
    solid.fill(QColor(12, 160, 33));
    QImage translucent(600, 600, QImage::Format_ARGB32);
    translucent.fill(QColor(90, 20, 250, 77));
    QImage indexed(QSize(640, 480), QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(200, 10, 10), qRgb(5, 6, 7)});
    indexed.fill(1);
    QTest::newRow("solid screen") << solid << QSize(85, 35) << true;
    QTest::newRow("solid, translucent") << translucent << QSize(60, 60) << true;
    QTest::newRow("drawing, screen")
        << Drawing(QSize(800, 480), QImage::Format_RGB32) << QSize(85, 35) << true;
    QTest::newRow("drawing with alpha, dialog")
        << Drawing(QSize(500, 420), QImage::Format_ARGB32) << QSize(60, 60) << true;
    QTest::newRow("premultiplied drawing")
        << Drawing(QSize(640, 480), QImage::Format_ARGB32_Premultiplied) << QSize(60, 60) << true;
    QTest::newRow("odd size") << Drawing(QSize(777, 333), QImage::Format_RGB32) << QSize(85, 35)
                              << false;
    QTest::newRow("too small to halve")
        << Drawing(QSize(200, 100), QImage::Format_RGB32) << QSize(85, 35) << false;
    QTest::newRow("indexed") << indexed << QSize(85, 35) << false;
    QTest::newRow("sixteen bits a channel")
        << Drawing(QSize(800, 480), QImage::Format_RGBA64) << QSize(85, 35) << false;
  }
  void thumbnailsLookAsTheSmoothScalingMakesThem() {
    QFETCH(QImage, picture);
    QFETCH(QSize, box);
    QFETCH(bool, halved);
    const QImage expected = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage thumbnail = ThumbnailOf(picture, box);
    QCOMPARE(thumbnail.size(), expected.size());
    QCOMPARE(thumbnail.format(), expected.format());
    const Differences fromQt = ChannelDifferences(thumbnail, expected);
    if (!halved || fromQt.largest == 0) {
      QCOMPARE(fromQt.largest, 0);
      return;
    }
    const auto premultiplied = [](const QImage& image) {
      return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const Differences fromExact =
        ChannelDifferences(premultiplied(thumbnail), ExactAreaAverage(picture, expected.size()));
    QVERIFY2(fromExact.largest <= 12 && fromExact.mean <= 1.0,
             qPrintable(QStringLiteral("%1 %2").arg(fromExact.largest).arg(fromExact.mean)));
  }
};

QTEST_MAIN(PictureHalvingTest)
#include "test_picture_halving.moc"
