// The label placement rule, StyleText reading, the text enable state and label fonts.
#include <QTemporaryDir>
#include <QTest>

#include "document/skin_document.h"
#include "document/skin_error.h"
#include "overlay/label_placement.h"
#include "overlay/label_values.h"
#include "overlay/object_names.h"
#include "overlay/overlay_model.h"

using namespace pavona;

namespace {

// A one-element document for reading ENABLETEXT.
struct OneElement {
  // Writes inner between the <SKIN><E> and </E></SKIN> tags into skin.xml in the temporary
  // directory, then loads that file. The write result is not checked, so a failed write shows up
  // only through Load.
  explicit OneElement(const QString& inner) {
    const QString fileName = dir.filePath("skin.xml");
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    file.write(("<SKIN><E>" + inner + "</E></SKIN>").toUtf8());
    file.close();
    document.Load(fileName.toStdString());
  }
  // Resolves the single element E, so each test reads only the children that inner put there.
  ElementValues values() const { return ElementValues(ResolveElementPath(document, "E")); }
  // Members are destroyed in reverse order, so document is torn down before the temporary
  // directory and its file are removed.
  QTemporaryDir dir;
  SkinDocument document;
};

}  // namespace

class LabelValuesTest : public QObject {
  Q_OBJECT

 private slots:
  // The expected left is shape.left + width div 2 - label width div 2 when centred. Left alignment
  // adds 5, and right alignment gives right edge - 5 - label width. With width 101 and label 40
  // that is 10 + 50 - 20 = 40 centred, 15 left and 10 + 101 - 5 - 40 = 66 right.
  void labelPlacement_data() {
    QTest::addColumn<QRect>("shape");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("align");
    QTest::addColumn<QPoint>("placed");
    // Tops: 0 + 0 + 20 div 2 - 14 div 2 = 3 unless stated.
    QTest::newRow("31 wide on 100, centred")
        << QRect(10, 0, 100, 20) << QSize(31, 14) << 0 << 0 << "" << QPoint(45, 3);
    QTest::newRow("width 101 centred")
        << QRect(10, 0, 101, 20) << QSize(40, 14) << 0 << 0 << "center" << QPoint(40, 3);
    QTest::newRow("width 101 left")
        << QRect(10, 0, 101, 20) << QSize(40, 14) << 0 << 0 << "left" << QPoint(15, 3);
    QTest::newRow("width 101 right")
        << QRect(10, 0, 101, 20) << QSize(40, 14) << 0 << 0 << "right" << QPoint(66, 3);
    QTest::newRow("left in any case")
        << QRect(10, 0, 101, 20) << QSize(40, 14) << 0 << 0 << "LeFt" << QPoint(15, 3);
    QTest::newRow("misspelt centre centres")
        << QRect(10, 0, 101, 20) << QSize(40, 14) << 0 << 0 << "centre" << QPoint(40, 3);
    // Top 20 + 31 div 2 - 14 div 2 = 28, and dy -3 gives 25. Left 0 + 5 - 2 = 3.
    QTest::newRow("top 20 height 31 label 14 dy -3")
        << QRect(0, 20, 10, 31) << QSize(4, 14) << 0 << -3 << "" << QPoint(3, 25);
    // XOFFSET 10 with right: the label's right edge is the shape's right edge - 5 + 10.
    QTest::newRow("right with x offset") << QRect(100, 0, 80, 20) << QSize(30, 14) << 10 << 0
                                         << "right" << QPoint(100 + 80 - 5 + 10 - 30, 3);
    // Left alignment gives 10 + 5 = 15, and dx -7 moves it to 8. The top 3 plus dy 4 gives 7.
    QTest::newRow("offsets add to left")
        << QRect(10, 0, 101, 20) << QSize(40, 14) << -7 << 4 << "left" << QPoint(8, 7);
    // div truncates toward zero: -5 div 2 = -2, not -3.
    QTest::newRow("negative width truncates")
        << QRect(0, 0, -5, 20) << QSize(4, 14) << 0 << 0 << "" << QPoint(-4, 3);
  }
  // The label starts at (999, 999) so that a passing row shows PlaceLabel replaced the position.
  // The second compare shows it kept the size.
  void labelPlacement() {
    QFETCH(QRect, shape);
    QFETCH(QSize, label);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, align);
    QFETCH(QPoint, placed);
    OverlayModel model;
    OverlayObject* s = model.Create(ObjectKind::ButtonShape, "Screen_1");
    OverlayObject* l = model.Create(ObjectKind::ObjectLabel, "Screen_1_Label", s);
    s->bounds = shape;
    l->bounds = QRect(QPoint(999, 999), label);
    PlaceLabel(*s, *l, dx, dy, align);
    QCOMPARE(l->bounds.topLeft(), placed);
    QCOMPARE(l->bounds.size(), label);
  }

  // Every input sits at the int maximum. Both label edges are expected to land exactly on
  // kCoordinateLimit.
  void placementOfHugeValuesStaysInRange() {
    OverlayModel model;
    OverlayObject* s = model.Create(ObjectKind::ButtonShape, "Screen_1");
    OverlayObject* l = model.Create(ObjectKind::ObjectLabel, "Screen_1_Label", s);
    s->bounds = ClampedRect(2147483647LL, 2147483647LL, 2147483647LL, 2147483647LL);
    PlaceLabel(*s, *l, 2147483647, 2147483647, "right");
    QCOMPARE(l->bounds.left(), kCoordinateLimit);
    QCOMPARE(l->bounds.top(), kCoordinateLimit);
  }

  // Words are split at bars and matched regardless of case. "BOLD| ITALIC" shows that a leading
  // blank stops a word matching. Unknown words and empty pieces between bars change nothing.
  void styleText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    QTest::newRow("bold italic") << "BOLD|ITALIC" << true << true << false << false;
    QTest::newRow("lower case") << "bold|italic" << true << true << false << false;
    QTest::newRow("blank after bar") << "BOLD| ITALIC" << true << false << false << false;
    QTest::newRow("all four") << "STRIKEOUT|UNDERLINE|ITALIC|BOLD" << true << true << true << true;
    QTest::newRow("unknown words ignored") << "HEAVY||Underline" << false << false << true << false;
    QTest::newRow("empty") << "" << false << false << false << false;
  }
  // Starts from CanvasFont, so each flag a row expects false must also be false in that font.
  void styleText() {
    QFETCH(QString, text);
    QFont font = CanvasFont();
    AddStyleText(font, text.toStdString());
    QTEST(font.bold(), "bold");
    QTEST(font.italic(), "italic");
    QTEST(font.underline(), "underline");
    QTEST(font.strikeOut(), "strikeOut");
  }

  // True/false words and numbers give the enable or no-enable state, with 0 as false and 7 as
  // true. An empty or missing ENABLETEXT gives the void state but still counts as enabled.
  void textEnableState_data() {
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("true") << "<ENABLETEXT>True</ENABLETEXT>" << kTextEnable << true;
    QTest::newRow("FALSE") << "<ENABLETEXT>FALSE</ENABLETEXT>" << kTextNoEnable << false;
    QTest::newRow("number 0") << "<ENABLETEXT>0</ENABLETEXT>" << kTextNoEnable << false;
    QTest::newRow("number 7") << "<ENABLETEXT>7</ENABLETEXT>" << kTextEnable << true;
    QTest::newRow("empty") << "<ENABLETEXT></ENABLETEXT>" << kTextVoidEnable << true;
    QTest::newRow("absent") << "<X>1</X>" << kTextVoidEnable << true;
  }
  void textEnableState() {
    QFETCH(QString, inner);
    const OneElement skin(inner);
    const TextEnable enable = ReadTextEnable(skin.values());
    QTEST(enable.state, "state");
    QTEST(enable.enabled, "enabled");
  }

  // A value that is neither a truth word nor a number throws SkinError. The check covers the exact
  // message text.
  void badTruthValueFails() {
    const OneElement skin("<ENABLETEXT>maybe</ENABLETEXT>");
    try {
      ReadTextEnable(skin.values());
      QFAIL("no error");
    } catch (const SkinError& e) {
      QCOMPARE(QString(e.what()), "'maybe' is not a valid boolean value");
    }
  }

  // The size text "14" is expected to become pixel size 19. The wider bounds show that changing
  // the font re-measures the label.
  void labelFontTakesFamilyAndPixelSize() {
    OverlayModel model;
    OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "L");
    label->setText("SPEED");
    const int canvasWidth = label->bounds.width();
    ApplyLabelFont(*label, "Arial", "14");
    QCOMPARE(label->font().family(), QString("Arial"));
    QCOMPARE(label->font().pixelSize(), 19);
    QVERIFY(label->bounds.width() > canvasWidth);
    // An empty size is the default height; an empty name keeps the family.
    ApplyLabelFont(*label, "", "");
    QCOMPARE(label->font().family(), QString("Arial"));
    QCOMPARE(label->font().pixelSize(), kCanvasFontPixels);
    QVERIFY_THROWS_EXCEPTION(SkinError, ApplyLabelFont(*label, "", "12pt"));
  }

  // Hex colour text is read red, green, blue in that order, with or without a leading '#'.
  void colourTextIsRedFirst() {
    QCOMPARE(ToQColor(TextToColour("#FF8000")), QColor(255, 128, 0));
    QCOMPARE(ToQColor(TextToColour("0000FF")), QColor(0, 0, 255));
  }
};

// QTEST_MAIN supplies main. Because the Q_OBJECT class is declared in this .cpp file, its moc
// output must be included at the end.
QTEST_MAIN(LabelValuesTest)
#include "test_label_values.moc"
