// A label's text shaped once measures exactly what the font's metrics measure and draws
// exactly what the painter's drawText draws at the label's box: Latin text with kerning and
// ligatures, combining marks, right-to-left and mixed scripts, characters from other fonts,
// italic overhangs, letter spacing and boxes narrower than the text; the texts drawText would
// change or break are left to it. Where it says it draws only within a box, it does; once it
// has read its ink, it says so exactly when it does.
#include <QPainter>
#include <QTest>

#include "overlay/label_layout.h"
#include "overlay/overlay_object.h"

using namespace pavona;

namespace {

const QColor kBackground(0x2B, 0x2D, 0x31);
const QColor kText(0xE8, 0xEA, 0xED);

QFont LabelFont(int pixels, bool bold, bool italic, qreal spacing) {
  QFont font = CanvasFont();
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  if (spacing != 0)
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

// An image with room around box, so that what a line draws beyond it shows.
QImage Canvas(const QRect& box) {
  QImage image(box.adjusted(-20, -20, 20, 20).size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(kBackground);
  return image;
}

QImage DrawnByThePainter(const QString& text, const QFont& font, const QRect& box) {
  QImage image = Canvas(box);
  QPainter painter(&image);
  painter.translate(20 - box.left(), 20 - box.top());
  painter.setFont(font);
  painter.setPen(kText);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  return image;
}

// Whether image, drawn with box 20 pixels in from its top left, is the background around box.
bool UntouchedAround(const QImage& image, const QRect& box) {
  const QRect inside(QPoint(20, 20), box.size());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!inside.contains(x, y) && image.pixel(x, y) != kBackground.rgb())
        return false;
  return true;
}

QImage DrawnFromTheLayout(const LabelLayout& layout, const QRect& box) {
  QImage image = Canvas(box);
  QPainter painter(&image);
  painter.translate(20 - box.left(), 20 - box.top());
  painter.setPen(kText);
  if (!layout.Draw(painter, box))
    return QImage();
  return image;
}

}  // namespace

class LabelLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void measuresAndDrawsAsThePainter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<qreal>("spacing");
    QTest::newRow("plain") << "HOTEL" << 13 << false << false << 0.0;
    QTest::newRow("kerning pairs") << "AVAWAY To Ty" << 29 << false << false << 0.0;
    QTest::newRow("ligatures") << "office fluff" << 35 << false << false << 0.0;
    QTest::newRow("descenders and bars") << "Wg|jy_Q" << 11 << false << false << 0.0;
    QTest::newRow("leading spaces") << "  0:24" << 17 << false << false << 0.0;
    QTest::newRow("inner spaces") << "ITEM  1 2" << 21 << true << false << 0.0;
    QTest::newRow("one character") << "W" << 64 << false << false << 0.0;
    QTest::newRow("italic overhang") << "fff jjj" << 40 << false << true << 0.0;
    QTest::newRow("bold italic") << "Radio 104.5" << 23 << true << true << 0.0;
    QTest::newRow("letter spacing") << "SPACED" << 15 << false << false << 2.5;
    QTest::newRow("negative spacing") << "TIGHT" << 15 << false << false << -1.25;
    QTest::newRow("combining marks") << "e\u0301a\u0308o\u0302" << 25 << false << false << 0.0;
    QTest::newRow("hebrew") << "\u05e9\u05dc\u05d5\u05dd" << 19 << false << false << 0.0;
    QTest::newRow("arabic") << "\u0645\u0631\u062d\u0628\u0627" << 22 << false << false << 0.0;
    QTest::newRow("mixed directions")
        << "abc \u05d0\u05d1\u05d2 123 def" << 16 << false << false << 0.0;
    QTest::newRow("characters of other fonts")
        << "\u2192\u2605 \u65e5\u672c \U0001F600" << 18 << false << false << 0.0;
    QTest::newRow("joiners and soft hyphens")
        << "a\u200db\u00adc\u00a0d" << 14 << false << false << 0.0;
    QTest::newRow("long") << QString("SCREENS_GPS_MAINGPS_SEARCH_GAS ").repeated(20) + "END" << 11
                          << false << false << 0.0;
  }
  void measuresAndDrawsAsThePainter() {
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(qreal, spacing);
    const QFont font = LabelFont(pixels, bold, italic, spacing);
    const std::unique_ptr<LabelLayout> layout = LabelLayout::Make(text, font);
    QVERIFY(layout);
    const QFontMetrics metrics(font);
    QCOMPARE(layout->width(), metrics.horizontalAdvance(text));
    // The label's own box, boxes that cut the line and one with room to spare.
    const QSize measured(layout->width(), metrics.height());
    for (const QRect& box : {QRect(QPoint(7, 5), measured),
                             QRect(QPoint(-3, 2), measured - QSize(measured.width() / 2, 0)),
                             QRect(QPoint(4, 4), measured - QSize(0, 3)),
                             QRect(QPoint(1, 1), measured + QSize(9, 9))}) {
      const QImage drawn = DrawnFromTheLayout(*layout, box);
      QVERIFY(!drawn.isNull());
      QCOMPARE(drawn, DrawnByThePainter(text, font, box));
      QImage image(1, 1, QImage::Format_RGB32);
      QPainter painter(&image);
      // From the outlines it may not know; once it has read its ink it knows exactly.
      if (layout->DrawsWithin(painter, box))
        QVERIFY(UntouchedAround(drawn, box));
      layout->ReadInk();
      QCOMPARE(layout->DrawsWithin(painter, box), UntouchedAround(drawn, box));
    }
  }

  // Texts whose glyphs reach out of their own box, one well inside, and lines cut to the box.
  void tellsWhetherItDrawsWithinItsBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QMargins>("room");
    QTest::addColumn<bool>("within");
    QTest::newRow("room around") << "HOTEL" << false << QMargins(3, 0, 3, 0) << true;
    QTest::newRow("italic overhang, the line cut")
        << "jjj fff" << true << QMargins(0, 0, 1, 1) << true;
    QTest::newRow("a glyph reaching left of its advance")
        << "jolly" << false << QMargins(0, 0, 1, 1) << false;
    QTest::newRow("the line cut at the right")
        << "HOTEL" << false << QMargins(0, 0, -20, 0) << true;
    QTest::newRow("the line cut at the bottom")
        << "gjpqy" << false << QMargins(3, 0, 3, -4) << true;
  }
  void tellsWhetherItDrawsWithinItsBox() {
    QFETCH(QString, text);
    QFETCH(bool, italic);
    QFETCH(QMargins, room);
    QFETCH(bool, within);
    const QFont font = LabelFont(40, false, italic, 0);
    const std::unique_ptr<LabelLayout> layout = LabelLayout::Make(text, font);
    QVERIFY(layout);
    const QRect measured(QPoint(5, 5), QSize(layout->width(), QFontMetrics(font).height()));
    const QRect box = measured.marginsAdded(room);
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    // From the outlines alone it says so only where it does.
    QVERIFY(within || !layout->DrawsWithin(painter, box));
    layout->ReadInk();
    QCOMPARE(layout->DrawsWithin(painter, box), within);
    // Those that say they reach out do.
    QCOMPARE(UntouchedAround(DrawnFromTheLayout(*layout, box), box), within);
    painter.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(!layout->DrawsWithin(painter, box));
  }

  void leavesToThePainterWhatItWouldChange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    const QFont plain = LabelFont(13, false, false, 0);
    QFont underlined = plain;
    underlined.setUnderline(true);
    QFont struck = plain;
    struck.setStrikeOut(true);
    QFont inPoints = CanvasFont();
    inPoints.setPointSize(10);
    QTest::newRow("empty") << QString() << plain;
    QTest::newRow("line break") << "TWO\nLINES" << plain;
    QTest::newRow("carriage return") << "A\rB" << plain;
    QTest::newRow("tab") << "A\tB" << plain;
    QTest::newRow("length variants") << "LONG\u009cSHORT" << plain;
    QTest::newRow("line separator") << "A\u2028B" << plain;
    QTest::newRow("trailing space") << "HOTEL " << plain;
    QTest::newRow("object stand-in") << "A\ufffcB" << plain;
    QTest::newRow("underline") << "HOTEL" << underlined;
    QTest::newRow("strike-out") << "HOTEL" << struck;
    QTest::newRow("size in points") << "HOTEL" << inPoints;
  }
  void leavesToThePainterWhatItWouldChange() {
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QVERIFY(!LabelLayout::Make(text, font));
  }

  // A painter on a widget lays text out in the widget's direction, not the text's.
  void drawsNothingInAnotherDirection() {
    const std::unique_ptr<LabelLayout> layout =
        LabelLayout::Make("HOTEL", LabelFont(13, false, false, 0));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(kBackground);
    const QImage untouched = image;
    QPainter painter(&image);
    painter.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(!layout->Draw(painter, QRect(0, 0, 40, 20)));
    painter.end();
    QCOMPARE(image, untouched);
  }

  // Labels measure with the shaped text where they have one, with the metrics where not.
  void labelsTakeTheirWidthFromTheShapedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shaped");
    QTest::newRow("plain") << "HOTEL" << true;
    QTest::newRow("tab") << "A\tB" << false;
    QTest::newRow("cut to the shown length") << QString(1500, QChar('W')) << true;
  }
  void labelsTakeTheirWidthFromTheShapedText() {
    QFETCH(QString, text);
    QFETCH(bool, shaped);
    OverlayObject label(ObjectKind::ObjectLabel, nullptr, 1);
    label.setText(text);
    QCOMPARE(label.textLayout() != nullptr, shaped);
    const QFontMetrics metrics(label.font());
    QCOMPARE(label.bounds.size(),
             QSize(metrics.horizontalAdvance(text.left(1000)), metrics.height()));
    label.setText(QString());
    QVERIFY(!label.textLayout());
  }

  // While a hold puts off the measuring, the paint draws the label's own text, not the shape
  // of the text it had.
  void aHeldLabelHasNoShapeOfItsOldText() {
    OverlayObject label(ObjectKind::ObjectLabel, nullptr, 1);
    label.setText("HOTEL");
    {
      const OverlayObject::SizingHold hold(label);
      label.setText("RADIO");
      QVERIFY(!label.textLayout());
    }
    QVERIFY(label.textLayout());
    QCOMPARE(label.textLayout()->width(), QFontMetrics(label.font()).horizontalAdvance("RADIO"));
  }
};

QTEST_MAIN(LabelLayoutTest)
#include "test_label_layout.moc"
