// Undoing PNG rows' filters gives back the very bytes the encoder filtered, for every pair of
// filter types on two rows in a row and both pixel sizes of the plain pictures.
#include <QTest>

#include "shell/png_unfilter.h"
#include "support/inflating_png.h"

using namespace pavona;

namespace {

// Bytes come from a multiply-add generator on a 32-bit state, each byte taking bits 16 to 23 of
// the new state; a seed always gives the same row, so a failing data row repeats, and the rows of
// one data row differ by seed.
QByteArray Noise(int length, quint32 seed) {
  QByteArray bytes(length, '\0');
  for (char& byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = char(seed >> 16);
  }
  return bytes;
}

// Non-const data() detaches a shared array first, so unfiltering in place writes only this copy
// and leaves the array it was copied from as it was.
uchar* Bytes(QByteArray& bytes) {
  return reinterpret_cast<uchar*>(bytes.data());
}

}  // namespace

class PngUnfilterTest : public QObject {
  Q_OBJECT

 private slots:
  // Every pair of the five filter types, for three and four bytes a pixel, over five kinds of
  // rows: 5 × 5 × 2 × 5 = 250 data rows, each row 40 pixels long except in the one-pixel rows.
  void givesBackTheRawRows_data() {
    QTest::addColumn<int>("topType");
    QTest::addColumn<int>("bottomType");
    QTest::addColumn<int>("bytesPerPixel");
    QTest::addColumn<QByteArray>("prior");
    QTest::addColumn<QByteArray>("top");
    QTest::addColumn<QByteArray>("bottom");
    const char* names[] = {"none", "sub", "up", "average", "Paeth"};
    for (int topType = 0; topType <= 4; ++topType)
      for (int bottomType = 0; bottomType <= 4; ++bottomType)
        for (int bpp : {3, 4}) {
          const int length = 40 * bpp;
          const QByteArray tag = QByteArray(names[topType]) + " over " + names[bottomType] + ", " +
                                 QByteArray::number(bpp) + " bytes";
          QTest::newRow(tag + ", noise") << topType << bottomType << bpp << Noise(length, 1)
                                         << Noise(length, 2) << Noise(length, 3);
          // A prior of zeros is the row a decoder takes above a picture's first row.
          QTest::newRow(tag + ", first rows")
              << topType << bottomType << bpp << QByteArray(length, '\0') << Noise(length, 4)
              << Noise(length, 5);
          // Equal distances everywhere: the predictor's ties decide.
          const QByteArray flat(length, '\x40');
          QTest::newRow(tag + ", flat") << topType << bottomType << bpp << flat << flat << flat;
          // A row of 0xff between rows of zero makes the sums and differences the filters take
          // wrap past 255 or below 0.
          QTest::newRow(tag + ", extremes")
              << topType << bottomType << bpp << QByteArray(length, '\0')
              << QByteArray(length, '\xff') << QByteArray(length, '\0');
          // One pixel a row: no byte has a left neighbour, so sub, average and Paeth see only the
          // row above.
          QTest::newRow(tag + ", one pixel")
              << topType << bottomType << bpp << Noise(bpp, 6) << Noise(bpp, 7) << Noise(bpp, 8);
        }
  }
  void givesBackTheRawRows() {
    QFETCH(int, topType);
    QFETCH(int, bottomType);
    QFETCH(int, bytesPerPixel);
    QFETCH(QByteArray, prior);
    QFETCH(QByteArray, top);
    QFETCH(QByteArray, bottom);
    // The lower row is filtered against the raw top row, so unfiltering must restore the top row
    // before the bottom one reads it; the one call undoes both rows in place.
    QByteArray upper = PngFiltered(topType, top, prior, bytesPerPixel);
    QByteArray lower = PngFiltered(bottomType, bottom, top, bytesPerPixel);
    QVERIFY(UnfilterPngRows(topType, Bytes(upper), bottomType, Bytes(lower),
                            reinterpret_cast<const uchar*>(prior.constData()),
                            std::size_t(top.size()), bytesPerPixel));
    QCOMPARE(upper, top);
    QCOMPARE(lower, bottom);
  }

  void refusesAnUndefinedFilterType_data() {
    QTest::addColumn<int>("topType");
    QTest::addColumn<int>("bottomType");
    QTest::newRow("top") << 5 << 0;
    QTest::newRow("bottom") << 4 << 255;
  }
  void refusesAnUndefinedFilterType() {
    QFETCH(int, topType);
    QFETCH(int, bottomType);
    const QByteArray filtered = Noise(12, 9);
    QByteArray upper = filtered;
    QByteArray lower = filtered;
    const QByteArray prior = Noise(12, 10);
    QVERIFY(!UnfilterPngRows(topType, Bytes(upper), bottomType, Bytes(lower),
                             reinterpret_cast<const uchar*>(prior.constData()), 12, 3));
    // Both rows stay as they were, even the top one whose type 4 is valid when only the bottom's
    // type is refused: the types are checked before either row changes.
    QCOMPARE(upper, filtered);
    QCOMPARE(lower, filtered);
  }
};

QTEST_MAIN(PngUnfilterTest)
#include "test_png_unfilter.moc"
