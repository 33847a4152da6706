// The page's paint gives the same pixels as the painter's plain drawing of the picture and the
// objects: shapes written straight into the pixels (inside the page and over its edges, cut by
// the painted area, of one pixel, empty or negative, at the coordinate limit), labels and
// pictures among them, at the page area's origin and at the render's; labels stacked under
// others of the same box, which the paint leaves out where that changes no pixel; labels drawn
// from the pixels kept from an earlier paint of them.
#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <algorithm>

#include "overlay/label_layout.h"
#include "overlay/label_text.h"
#include "overlay/object_names.h"
#include "overlay/page_paint.h"
#include "support/noise_picture.h"

using namespace pavona;

namespace {

// Text colour for labels without a valid textColour, passed to PaintPage as well so both paints
// agree.
const QColor kTextColour(200, 210, 220);

// The page as the painter draws it, object by object, into image.
void PaintWithThePainter(QImage& image, const QPoint& origin, const QRegion& area,
                         const QImage& picture, const OverlayModel& model,
                         const QColor& canvasColour) {
  QPainter painter(&image);
  // Shifting by -origin puts page coordinate origin at image pixel (0, 0); the clip region is then
  // given in page coordinates.
  painter.translate(-origin);
  painter.setClipRegion(area);
  const QRect pictureArea(QPoint(kPictureLeft, kPictureTop), picture.size());
  // Each part of the area is first filled with the canvas colour, then the part of the page
  // picture at (kPictureLeft, kPictureTop) that falls inside it is copied over.
  for (const QRect& r : area) {
    painter.fillRect(r, canvasColour);
    const QRect shown = r & pictureArea;
    if (!shown.isEmpty())
      painter.drawImage(shown, picture, shown.translated(-kPictureLeft, -kPictureTop));
  }
  for (const OverlayObject* object : model.StackingOrder()) {
    const QRect r = object->bounds;
    // The bounds are normalized so a negative-size rectangle is tested against the area by the
    // span it covers.
    if (!object->isShown() || !area.intersects(r.normalized()))
      continue;
    // Empty and negative-size shapes draw nothing here. Otherwise a white source under
    // RasterOp_SourceAndNotDestination inverts each colour bit, so two overlapping shapes restore
    // the pixels they share. The one-pixel pen on r shrunk by one covers exactly r's border
    // pixels: for (5, 8, 20, 12) the frame runs over x 5 to 24 and y 8 to 19.
    if (object->isShape() && !r.isEmpty()) {
      painter.save();
      painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
      painter.fillRect(r, Qt::white);
      painter.restore();
      painter.save();
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(r.adjusted(0, 0, -1, -1));
      painter.restore();
    } else if (object->isLabel()) {
      // A label clears its whole box to the canvas colour, then draws one top-left-aligned line of
      // its shown text, clipped by the area.
      painter.fillRect(r, canvasColour);
      painter.setFont(object->font());
      painter.setPen(object->textColour.isValid() ? object->textColour : kTextColour);
      painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       ShownLabelText(object->text()));
    } else if (object->isImage()) {
      // Only non-transparent images get the canvas fill first; a transparent one blends with
      // whatever lies below.
      if (!object->transparent)
        painter.fillRect(r, canvasColour);
      painter.drawImage(r.topLeft(), object->picture());
    }
  }
}

// Paints model over picture both ways onto the same noise and compares.
void ComparePaints(const QSize& size, const QPoint& origin, const QRegion& area,
                   const OverlayModel& model, const QImage& picture,
                   const QColor& canvasColour = kCanvasColour) {
  // Both images start from the same noise, so any pixel outside the area that either paint touches
  // shows up as a mismatch.
  QImage painted = NoisePicture(size, 99);
  QImage expected = painted;
  PaintPage(painted, origin, area, picture, &model, canvasColour, kTextColour);
  PaintWithThePainter(expected, origin, area, picture, model, canvasColour);
  QCOMPARE(painted, expected);
}

// The same over a picture that fills the page below the canvas's strip at its top.
void ComparePaints(const QSize& size, const QPoint& origin, const QRegion& area,
                   const OverlayModel& model) {
  // The picture is kPictureTop pixels shorter than the page, so placed at kPictureTop it ends at
  // the page's bottom edge.
  ComparePaints(size, origin, area, model, NoisePicture(size - QSize(0, kPictureTop), 7));
}

OverlayObject* AddShape(OverlayModel& model, const QRect& bounds) {
  OverlayObject* shape = model.Create(ObjectKind::ButtonShape, "Screen_1");
  shape->bounds = bounds;
  // Only placed objects reach StackingOrder, which the reference paint walks.
  model.Place(shape);
  return shape;
}

const QSize kPageSize(40, 34);
const QRegion kWholePage(0, 0, 40, 34);

// What changes between the two paints of the kept-pixels cases.
enum class Between { Nothing, Moved, Recoloured, Resized, AnotherAlike };

// What lies over a label in the stacked-labels cases.
enum class Over { Label, HiddenLabel, OpaquePicture, TransparentPicture, ShapeThenLabel };

OverlayObject* AddLabel(OverlayModel& model, const QString& text, const QRect& box,
                        bool italic = false) {
  // Named after Screen_1 with the label suffix; the italic 24-pixel font makes glyphs such as j
  // and f reach past their box.
  OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "Screen_1" + kLabelSuffix);
  label->setText(text);
  if (italic) {
    QFont font = label->font();
    font.setItalic(true);
    font.setPixelSize(24);
    label->setFont(font);
  }
  label->bounds = box;
  model.Place(label);
  return label;
}

}  // namespace

class PagePaintTest : public QObject {
  Q_OBJECT

 private slots:
  void shapes_data() {
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QRegion>("area");
    QTest::newRow("inside") << QRect(5, 8, 20, 12) << kWholePage;
    QTest::newRow("one pixel") << QRect(7, 7, 1, 1) << kWholePage;
    QTest::newRow("one pixel wide") << QRect(7, 3, 1, 9) << kWholePage;
    QTest::newRow("one pixel high") << QRect(2, 7, 9, 1) << kWholePage;
    QTest::newRow("two by two") << QRect(7, 7, 2, 2) << kWholePage;
    // Zero-width and negative-size shapes are skipped by the reference, so PaintPage must leave
    // them invisible too.
    QTest::newRow("empty") << QRect(7, 7, 0, 5) << kWholePage;
    QTest::newRow("negative size") << QRect(20, 20, -8, -6) << kWholePage;
    QTest::newRow("the whole page") << QRect(0, 0, 40, 34) << kWholePage;
    QTest::newRow("over the top left edges") << QRect(-5, -3, 12, 10) << kWholePage;
    QTest::newRow("over the bottom right edges") << QRect(33, 25, 12, 10) << kWholePage;
    QTest::newRow("around the page") << QRect(-2, -2, 44, 38) << kWholePage;
    QTest::newRow("beside the page") << QRect(50, 5, 10, 10) << kWholePage;
    QTest::newRow("cut by an area of two parts")
        << QRect(3, 3, 30, 20) << (QRegion(0, 0, 12, 34) + QRegion(20, 10, 20, 5));
    QTest::newRow("area inside the shape") << QRect(3, 3, 30, 20) << QRegion(10, 8, 5, 5);
    QTest::newRow("area on its frame") << QRect(3, 3, 30, 20) << QRegion(0, 0, 10, 4);
    QTest::newRow("area beyond the page") << QRect(3, 3, 30, 20) << QRegion(-10, -10, 70, 70);
    // The rectangle spans from -kCoordinateLimit to x 19 and y 14, so only the page's top-left 20
    // x 15 pixels lie inside it.
    QTest::newRow("at the coordinate limit")
        << QRect(-kCoordinateLimit, -kCoordinateLimit, kCoordinateLimit + 20, kCoordinateLimit + 15)
        << kWholePage;
  }
  void shapes() {
    QFETCH(QRect, bounds);
    QFETCH(QRegion, area);
    // Each case runs at the page origin and at the picture's, with the area moved along so it
    // covers the same page pixels.
    for (const QPoint& origin : {QPoint(0, 0), QPoint(kPictureLeft, kPictureTop)}) {
      OverlayModel model;
      AddShape(model, bounds);
      AddShape(model, bounds.translated(3, 2));  // overlapping: inverted twice
      ComparePaints(kPageSize, origin, area.translated(origin), model);
    }
  }

  // Every shape of up to 5 x 5 pixels at every place in and around a small page.
  void shapesEverywhere() {
    const QSize size(12, 10);
    OverlayModel model;
    // One shape is reused; only its bounds change inside the loops.
    OverlayObject* shape = AddShape(model, QRect());
    // 25 sizes at 19 x 17 positions give 8075 comparisons, from wholly outside through every edge
    // crossing.
    for (int width = 1; width <= 5; ++width)
      for (int height = 1; height <= 5; ++height)
        for (int y = -6; y <= size.height(); ++y)
          for (int x = -6; x <= size.width(); ++x) {
            shape->bounds = QRect(x, y, width, height);
            ComparePaints(size, QPoint(0, 0), QRegion(QRect(QPoint(0, 0), size)), model);
            // A failed QCOMPARE inside ComparePaints only returns from that helper, so the loop
            // checks for it and stops with the shape that failed.
            if (QTest::currentTestFailed())
              QFAIL(qPrintable(
                  QString("a shape of %1 x %2 at %3, %4").arg(width).arg(height).arg(x).arg(y)));
          }
  }

  void pagePictures_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QRegion>("area");
    // Filled with 100-alpha blue after conversion to ARGB32, so the picture must blend over the
    // canvas fill instead of replacing it.
    QImage translucent = NoisePicture(QSize(30, 20), 3).convertToFormat(QImage::Format_ARGB32);
    translucent.fill(QColor(0, 0, 255, 100));
    QTest::newRow("opaque, smaller than the page") << NoisePicture(QSize(30, 20), 3) << kWholePage;
    QTest::newRow("opaque, larger than the page") << NoisePicture(QSize(60, 50), 3) << kWholePage;
    QTest::newRow("opaque, cut by the area")
        << NoisePicture(QSize(30, 20), 3) << (QRegion(0, 0, 10, 34) + QRegion(25, 20, 15, 5));
    QTest::newRow("translucent") << translucent << kWholePage;
  }
  void pagePictures() {
    QFETCH(QImage, picture);
    QFETCH(QRegion, area);
    OverlayModel model;
    AddShape(model, QRect(20, 15, 15, 10));
    ComparePaints(kPageSize, QPoint(0, 0), area, model, picture);
  }

  void labelsAndPicturesAmongShapes() {
    OverlayModel model;
    OverlayObject* shape = AddShape(model, QRect(2, 6, 30, 20));
    // The label sits inside the shape, and the last shape overlaps the half-transparent icon, so
    // inversion must act on the blended pixels.
    OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "Screen_1" + kLabelSuffix, shape);
    label->setText("Wg");
    label->bounds.moveTo(4, 8);
    model.Place(label);
    OverlayObject* icon = model.Create(ObjectKind::OverlayImage, "Icon_1");
    QImage picture(8, 6, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0, 128));
    icon->setPicture(picture);
    icon->bounds.moveTo(20, 20);
    icon->transparent = true;
    model.Place(icon);
    AddShape(model, QRect(18, 18, 15, 12));
    ComparePaints(kPageSize, QPoint(0, 0), kWholePage, model);
  }

  void labelsUnderLaterBoxes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("over");
    QTest::addColumn<QRegion>("area");
    const QRect box(12, 10, 60, 30);
    const QRegion whole(0, 0, 120, 60);
    QTest::newRow("under a label") << "Wg" << false << box << int(Over::Label) << whole;
    QTest::newRow("under a hidden label")
        << "Wg" << false << box << int(Over::HiddenLabel) << whole;
    QTest::newRow("under an opaque picture")
        << "Wg" << false << box << int(Over::OpaquePicture) << whole;
    QTest::newRow("under a transparent picture")
        << "Wg" << false << box << int(Over::TransparentPicture) << whole;
    QTest::newRow("a shape between") << "Wg" << false << box << int(Over::ShapeThenLabel) << whole;
    // Ten W's overflow the 60-pixel box and must be cut at its edge.
    QTest::newRow("its line cut to the box")
        << "WWWWWWWWWW" << false << box << int(Over::Label) << whole;
    QTest::newRow("its glyphs reaching out of the box")
        << "jjj fff" << true << QRect(12, 10, 75, 29) << int(Over::Label) << whole;
    // The area splits the label's box, so the hidden parts of the lower label must match the
    // reference only where it shows.
    QTest::newRow("the area cut through it") << "Wg" << false << box << int(Over::Label)
                                             << QRegion(0, 0, 30, 60) + QRegion(50, 20, 70, 5);
  }
  void labelsUnderLaterBoxes() {
    QFETCH(QString, text);
    QFETCH(bool, italic);
    QFETCH(QRect, box);
    QFETCH(int, over);
    QFETCH(QRegion, area);
    OverlayModel model;
    AddLabel(model, text, box, italic);
    switch (static_cast<Over>(over)) {
      case Over::Label:
        AddLabel(model, "AB", box);
        break;
      case Over::HiddenLabel:
        AddLabel(model, "AB", box)->hidden = true;
        break;
      case Over::OpaquePicture:
      case Over::TransparentPicture: {
        OverlayObject* icon = model.Create(ObjectKind::OverlayImage, "Icon_1");
        QImage picture(box.size(), QImage::Format_ARGB32);
        picture.fill(QColor(255, 0, 0, 128));
        icon->setPicture(picture);
        icon->bounds.moveTo(box.topLeft());
        icon->transparent = static_cast<Over>(over) == Over::TransparentPicture;
        model.Place(icon);
        break;
      }
      case Over::ShapeThenLabel:
        // A shape shifted down 8 lies between the two labels, so the lower label's pixels under
        // the shape stay visible through the inversion.
        AddShape(model, box.adjusted(-5, 8, 5, 8));
        AddLabel(model, "AB", box);
        break;
    }
    ComparePaints(QSize(120, 60), QPoint(0, 0), area, model);
  }

  // A label painted whole keeps its pixels, and the next paint of it, or of a label alike,
  // draws them: the same pixels as drawing it again, wherever it lies, in whatever colours.
  void keptLabelPixels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRegion>("firstArea");
    QTest::addColumn<QColor>("canvas");
    QTest::addColumn<int>("between");
    QTest::addColumn<int>("paintsToKeep");  // 0: never kept
    const QRegion whole(0, 0, 120, 60);
    const QColor canvas = kCanvasColour;
    // Canvas colour with alpha 120; the row expects its pixels never to be kept.
    const QColor translucent(0x2B, 0x2D, 0x31, 120);
    const QRect box(12, 10, 60, 30);
    QTest::newRow("painted again")
        << "Wg" << false << box << whole << canvas << int(Between::Nothing) << 2;
    QTest::newRow("moved by an odd step")
        << "Wg" << false << box << whole << canvas << int(Between::Moved) << 2;
    QTest::newRow("its colour changed")
        << "Wg" << false << box << whole << canvas << int(Between::Recoloured) << 2;
    QTest::newRow("its box made larger")
        << "Wg" << false << box << whole << canvas << int(Between::Resized) << 2;
    QTest::newRow("another label alike, in another colour")
        << "Wg" << false << box << whole << canvas << int(Between::AnotherAlike) << 2;
    QTest::newRow("its line cut to the box") << "WWWWWWWWWW" << false << QRect(12, 10, 40, 30)
                                             << whole << canvas << int(Between::Moved) << 1;
    QTest::newRow("first painted in part")
        << "Wg" << false << box << QRegion(0, 0, 20, 60) << canvas << int(Between::Nothing) << 0;
    QTest::newRow("its glyphs reaching out of the box")
        << "jjj fff" << true << QRect(12, 10, 75, 29) << whole << canvas << int(Between::Moved)
        << 0;
    QTest::newRow("on a translucent canvas colour")
        << "Wg" << false << box << whole << translucent << int(Between::Nothing) << 0;
  }
  void keptLabelPixels() {
    QFETCH(QString, text);
    QFETCH(bool, italic);
    QFETCH(QRect, box);
    QFETCH(QRegion, firstArea);
    QFETCH(QColor, canvas);
    QFETCH(int, between);
    QFETCH(int, paintsToKeep);
    const QImage picture = NoisePicture(QSize(120, 60 - kPictureTop), 7);
    OverlayModel model;
    OverlayObject* label = AddLabel(model, text, box, italic);
    if (box.isEmpty())
      label->bounds = QRect(
          box.topLeft(), QSize(label->textLayout()->width(), QFontMetrics(label->font()).height()));
    // A fixed colour, since KeptPixels is looked up by text colour, canvas colour and box size.
    label->textColour = QColor(250, 200, 40);
    const LabelLayout* layout = label->textLayout();
    QVERIFY(layout);
    // The label is painted max(paintsToKeep, 1) times; kept pixels must appear exactly after paint
    // number paintsToKeep, so with 2 the first paint keeps nothing, and with 0 none of the single
    // paint's pixels are kept.
    for (int paint = 1; paint <= std::max(paintsToKeep, 1); ++paint) {
      ComparePaints(QSize(120, 60), QPoint(0, 0), firstArea, model, picture, canvas);
      QCOMPARE(!layout->KeptPixels(label->textColour, canvas, label->bounds.size()).isNull(),
               paint == paintsToKeep);
    }
    switch (static_cast<Between>(between)) {
      case Between::Nothing:
        break;
      case Between::Moved:
        label->bounds.translate(7, 3);
        break;
      case Between::Recoloured:
        label->textColour = QColor(20, 250, 90);
        break;
      case Between::Resized:
        label->bounds.adjust(0, 0, 5, 2);
        break;
      case Between::AnotherAlike: {
        // A second label with the same text, font and size must share the first one's layout, so
        // it may be painted from the kept pixels.
        OverlayObject* alike = AddLabel(model, text, QRect(50, 30, 60, 30), italic);
        alike->bounds.setSize(label->bounds.size());
        QCOMPARE(alike->textLayout(), layout);
        break;
      }
    }
    // The final whole-page paint must match the reference whether or not kept pixels were drawn.
    ComparePaints(QSize(120, 60), QPoint(0, 0), QRegion(0, 0, 120, 60), model, picture, canvas);
  }
};

QTEST_MAIN(PagePaintTest)
#include "test_page_paint.moc"
