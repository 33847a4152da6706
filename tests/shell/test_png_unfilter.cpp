// Undoing a PNG row's filter gives back the very bytes the encoder filtered, for every filter
// type and both pixel sizes of the plain pictures.
#include <QTest>

#include "shell/png_unfilter.h"
#include "support/inflating_png.h"

using namespace pavona;

namespace {

QByteArray Noise(int length, quint32 seed) {
  QByteArray bytes(length, '\0');
  for (char& byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = char(seed >> 16);
  }
  return bytes;
}

}  // namespace

class PngUnfilterTest : public QObject {
  Q_OBJECT

 private slots:
  void givesBackTheRawRow_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bytesPerPixel");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("prior");
    const char* names[] = {"none", "sub", "up", "average", "Paeth"};
    for (int type = 0; type <= 4; ++type)
      for (int bpp : {3, 4}) {
        const int length = 40 * bpp;
        const QByteArray tag = QByteArray(names[type]) + ", " + QByteArray::number(bpp) + " bytes";
        QTest::newRow(tag + ", noise") << type << bpp << Noise(length, 1) << Noise(length, 2);
        QTest::newRow(tag + ", first row")
            << type << bpp << Noise(length, 3) << QByteArray(length, '\0');
        // Equal distances everywhere: the predictor's ties decide.
        QTest::newRow(tag + ", flat")
            << type << bpp << QByteArray(length, '\x40') << QByteArray(length, '\x40');
        QTest::newRow(tag + ", extremes")
            << type << bpp << QByteArray(length, '\xff') << QByteArray(length, '\0');
        QTest::newRow(tag + ", one pixel") << type << bpp << Noise(bpp, 4) << Noise(bpp, 5);
      }
  }
  void givesBackTheRawRow() {
    QFETCH(int, type);
    QFETCH(int, bytesPerPixel);
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, prior);
    QByteArray row = PngFiltered(type, raw, prior, bytesPerPixel);
    QVERIFY(UnfilterPngRow(type, reinterpret_cast<uchar*>(row.data()),
                           reinterpret_cast<const uchar*>(prior.constData()), size_t(row.size()),
                           bytesPerPixel));
    QCOMPARE(row, raw);
  }

  void refusesAnUndefinedFilterType() {
    const QByteArray filtered = Noise(12, 6);
    QByteArray row = filtered;
    const QByteArray prior = Noise(12, 7);
    QVERIFY(!UnfilterPngRow(5, reinterpret_cast<uchar*>(row.data()),
                            reinterpret_cast<const uchar*>(prior.constData()), 12, 3));
    QCOMPARE(row, filtered);
  }
};

QTEST_MAIN(PngUnfilterTest)
#include "test_png_unfilter.moc"
