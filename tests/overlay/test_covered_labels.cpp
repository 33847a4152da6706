// Which labels lie wholly under a later object of the same box that paints all of it: later
// labels and pictures that are not transparent, shown and touching the painted area, over an
// opaque canvas colour; earlier objects, larger boxes and pictures never count, and only labels
// are left out.
#include <QTest>

#include "overlay/covered_labels.h"
#include "overlay/object_names.h"
#include "overlay/overlay_model.h"

using namespace pavona;

namespace {

const QRect kBox(10, 10, 40, 20);
const QRegion kWholePage(0, 0, 100, 60);

enum class Kind { Label, OpaquePicture, TransparentPicture };

OverlayObject* Add(OverlayModel& model, Kind kind, const QRect& box) {
  OverlayObject* object = kind == Kind::Label
                              ? model.Create(ObjectKind::ObjectLabel, "Screen_1" + kLabelSuffix)
                              : model.Create(ObjectKind::OverlayImage, "Icon_1");
  if (kind != Kind::Label) {
    object->setPicture(QImage(box.size(), QImage::Format_ARGB32));
    object->transparent = kind == Kind::TransparentPicture;
  }
  object->bounds = box;
  model.Place(object);
  return object;
}

}  // namespace

class CoveredLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  // A label with kBox, then one object over it; whether the label is marked.
  void aLabelUnderOneLaterObject_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QRegion>("area");
    QTest::addColumn<QColor>("canvas");
    QTest::addColumn<bool>("covered");
    const QColor canvas(0x2B, 0x2D, 0x31);
    QTest::newRow("a label of the same box")
        << int(Kind::Label) << kBox << false << kWholePage << canvas << true;
    QTest::newRow("an opaque picture of the same box")
        << int(Kind::OpaquePicture) << kBox << false << kWholePage << canvas << true;
    QTest::newRow("a transparent picture")
        << int(Kind::TransparentPicture) << kBox << false << kWholePage << canvas << false;
    QTest::newRow("a hidden label")
        << int(Kind::Label) << kBox << true << kWholePage << canvas << false;
    QTest::newRow("a larger box") << int(Kind::Label) << kBox.adjusted(-1, 0, 0, 0) << false
                                  << kWholePage << canvas << false;
    QTest::newRow("a box moved by a pixel")
        << int(Kind::Label) << kBox.translated(0, 1) << false << kWholePage << canvas << false;
    QTest::newRow("an area beside both")
        << int(Kind::Label) << kBox << false << QRegion(60, 0, 40, 60) << canvas << false;
    QTest::newRow("an area through both")
        << int(Kind::Label) << kBox << false << QRegion(20, 0, 5, 60) << canvas << true;
    QTest::newRow("a translucent canvas") << int(Kind::Label) << kBox << false << kWholePage
                                          << QColor(0x2B, 0x2D, 0x31, 200) << false;
  }
  void aLabelUnderOneLaterObject() {
    QFETCH(int, kind);
    QFETCH(QRect, box);
    QFETCH(bool, hidden);
    QFETCH(QRegion, area);
    QFETCH(QColor, canvas);
    QFETCH(bool, covered);
    OverlayModel model;
    Add(model, Kind::Label, kBox);
    Add(model, static_cast<Kind>(kind), box)->hidden = hidden;
    const std::vector<bool> marks = LabelsUnderLaterBoxes(model.StackingOrder(), area, canvas);
    QCOMPARE(marks, (std::vector<bool>{covered, false}));
  }

  // Of a stack, all but the last label are marked; a picture under a label never is, and a
  // label over the stack is not marked for those below it.
  void aStackMarksAllButTheTop() {
    OverlayModel model;
    Add(model, Kind::OpaquePicture, kBox);
    Add(model, Kind::Label, kBox);
    Add(model, Kind::Label, kBox);
    Add(model, Kind::Label, QRect(0, 0, 5, 5));
    Add(model, Kind::Label, kBox);
    const std::vector<bool> marks =
        LabelsUnderLaterBoxes(model.StackingOrder(), kWholePage, QColor(Qt::black));
    QCOMPARE(marks, (std::vector<bool>{false, true, true, false, false}));
  }
};

QTEST_MAIN(CoveredLabelsTest)
#include "test_covered_labels.moc"
