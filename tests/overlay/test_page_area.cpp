// The canvas: painting objects over the page picture in stacking order, hit-testing the
// topmost object, pointer capture from press to release, and tooltips.
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include "overlay/object_names.h"
#include "overlay/widgets/page_area.h"

using namespace pavona;

namespace {

const QColor kPage(10, 200, 30);
const QColor kInverted(245, 55, 225);

// Where a point of the page picture lands on the panel.
QPoint OnPanel(int x, int y) {
  return {x + PageArea::kPictureLeft, y + PageArea::kPictureTop};
}

struct Canvas {
  Canvas() : panel(model) {
    panel.resize(200, 150);
    QImage page(200, 140, QImage::Format_RGB32);
    page.fill(kPage);
    panel.setPagePicture(page);
    panel.onObjectMouse = [this](OverlayObject& object, MouseHandler handler, QMouseEvent&) {
      calls << object.name + ":" + QString::number(static_cast<int>(handler));
      if (onCall)
        onCall(object, handler);
    };
  }
  OverlayObject* shape(const QString& name, const QRect& bounds) {
    OverlayObject* o = model.Create(ObjectKind::ButtonShape, name);
    o->bounds = bounds;
    o->bindings = kShapeBindings;
    model.Place(o);
    return o;
  }
  OverlayObject* label(OverlayObject& owner, const QString& text) {
    OverlayObject* o = model.Create(ObjectKind::ObjectLabel, owner.name + kLabelSuffix, &owner);
    o->setText(text);
    o->bounds.moveTo(owner.bounds.topLeft() + QPoint(2, 2));
    model.Place(o);
    return o;
  }
  static QString call(const char* name, MouseHandler handler) {
    return QString(name) + ":" + QString::number(static_cast<int>(handler));
  }
  QColor canvasColour() const { return panel.palette().color(QPalette::Window); }

  OverlayModel model;
  PageArea panel;
  QStringList calls;
  std::function<void(OverlayObject&, MouseHandler)> onCall;
};

}  // namespace

class PageAreaTest : public QObject {
  Q_OBJECT

 private slots:
  void shapeInvertsThePageWithABlackOutline() {
    Canvas canvas;
    canvas.shape("Screen_1", QRect(OnPanel(20, 20), QSize(40, 30)));
    const QImage image = canvas.panel.render();
    QCOMPARE(image.pixelColor(OnPanel(30, 30)), kInverted);
    for (const QPoint& edge : {OnPanel(20, 20), OnPanel(59, 49), OnPanel(40, 20), OnPanel(20, 35)})
      QCOMPARE(image.pixelColor(edge), QColor(Qt::black));
    QCOMPARE(image.pixelColor(OnPanel(60, 30)), kPage);
    QCOMPARE(image.pixelColor(OnPanel(10, 10)), kPage);
    // The page picture starts 4 pixels down; above it is the canvas colour.
    QCOMPARE(image.pixelColor(100, 1), canvas.canvasColour());
  }

  void shapesStackInOrder() {
    Canvas canvas;
    canvas.shape("Screen_1", QRect(OnPanel(20, 20), QSize(40, 30)));
    OverlayObject* second = canvas.shape("Screen_2", QRect(OnPanel(30, 25), QSize(50, 10)));
    // Inverted twice where they overlap.
    QCOMPARE(canvas.panel.render().pixelColor(OnPanel(40, 30)), kPage);
    second->visible = false;
    QCOMPARE(canvas.panel.render().pixelColor(OnPanel(40, 30)), kInverted);
  }

  void labelPaintsItsBackgroundAndText() {
    Canvas canvas;
    OverlayObject* shape = canvas.shape("Screen_1", QRect(OnPanel(10, 10), QSize(150, 60)));
    OverlayObject* label = canvas.label(*shape, "WWW");
    QFont font = label->font();
    font.setPixelSize(30);
    label->setFont(font);
    label->textColour = QColor(0, 0, 255);
    const QImage image = canvas.panel.render();
    // The top row of the label lies above the letters: the canvas colour, not the page.
    QCOMPARE(image.pixelColor(label->bounds.topLeft() + QPoint(1, 0)), canvas.canvasColour());
    int textPixels = 0;
    for (int y = label->bounds.top(); y <= label->bounds.bottom(); ++y)
      for (int x = label->bounds.left(); x <= label->bounds.right(); ++x)
        textPixels += image.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY(textPixels > 20);
  }

  void recordsAreNeverDrawn() {
    Canvas canvas;
    OverlayObject* shape = canvas.shape("Screen_1", QRect(OnPanel(10, 10), QSize(5, 5)));
    OverlayObject* record = canvas.model.Create(ObjectKind::OffsetRecord, "Screen_1_OffSet", shape);
    record->setText("10");
    record->bounds = QRect(OnPanel(50, 50), QSize(40, 40));
    canvas.model.Place(record);
    QCOMPARE(canvas.panel.render().pixelColor(OnPanel(60, 60)), kPage);
  }

  void picturesHonourTransparencyExceptTheMenu_data() {
    QTest::addColumn<bool>("transparent");
    QTest::newRow("icon") << true;
    QTest::newRow("menu picture") << false;
  }
  void picturesHonourTransparencyExceptTheMenu() {
    QFETCH(bool, transparent);
    Canvas canvas;
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
      for (int x = 10; x < 20; ++x)
        picture.setPixelColor(x, y, Qt::transparent);
    OverlayObject* image = canvas.model.Create(ObjectKind::OverlayImage, "Icon_1");
    image->setPicture(picture);
    image->bounds.moveTo(OnPanel(40, 40));
    image->transparent = transparent;
    canvas.model.Place(image);
    const QImage shown = canvas.panel.render();
    QCOMPARE(shown.pixelColor(OnPanel(42, 45)), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(OnPanel(55, 45)), transparent ? kPage : canvas.canvasColour());
  }

  void pressGoesToTheTopmostObjectAndCapturesThePointer() {
    Canvas canvas;
    OverlayObject* shape = canvas.shape("Screen_1", QRect(10, 10, 100, 60));
    OverlayObject* label = canvas.label(*shape, "BUTTON1");
    label->bindings = shape->bindings;
    const QPoint onLabel = label->bounds.center();
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, onLabel);
    QTest::mouseMove(&canvas.panel, QPoint(190, 140));
    QTest::mouseRelease(&canvas.panel, Qt::LeftButton, {}, QPoint(190, 140));
    QTest::mouseMove(&canvas.panel, QPoint(20, 60));
    QCOMPARE(canvas.calls, QStringList({Canvas::call("Screen_1_Label", MouseHandler::PressObject),
                                        Canvas::call("Screen_1_Label", MouseHandler::DragShape),
                                        Canvas::call("Screen_1_Label", MouseHandler::EndDrag)}));
    canvas.calls.clear();
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, QPoint(100, 65));
    QCOMPARE(canvas.calls, QStringList({Canvas::call("Screen_1", MouseHandler::PressObject)}));
  }

  void unboundLabelTakesThePressButDoesNothing() {
    Canvas canvas;
    OverlayObject* shape = canvas.shape("MENU_1", QRect(10, 10, 100, 60));
    OverlayObject* label = canvas.label(*shape, "MEDIA");
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, label->bounds.center());
    QTest::mouseRelease(&canvas.panel, Qt::LeftButton, {}, label->bounds.center());
    QVERIFY(canvas.calls.isEmpty());
  }

  void releaseHandlerMayDestroyTheObject() {
    Canvas canvas;
    OverlayObject* menu = canvas.model.Create(ObjectKind::OverlayImage, kMenuPictureName);
    QImage picture(50, 20, QImage::Format_ARGB32);
    picture.fill(Qt::gray);
    menu->setPicture(picture);
    menu->bindings = kMenuPictureBindings;
    canvas.model.Place(menu);
    canvas.onCall = [&canvas](OverlayObject&, MouseHandler handler) {
      if (handler == MouseHandler::EndMenuDrag)
        canvas.model.RemoveObjectsNamed(kMenuMark);
    };
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&canvas.panel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&canvas.panel, QPoint(6, 6));
    QCOMPARE(canvas.calls.size(), 2);
    QCOMPARE(canvas.calls.last(), Canvas::call("MENU_0", MouseHandler::EndMenuDrag));
    QVERIFY(canvas.model.CanvasOwned().empty());
  }

  void objectDestroyedDuringADragGetsNoMoreEvents() {
    Canvas canvas;
    canvas.shape("Screen_1", QRect(10, 10, 50, 50));
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, QPoint(20, 20));
    canvas.model.Clear();
    QTest::mouseMove(&canvas.panel, QPoint(30, 30));
    QTest::mouseRelease(&canvas.panel, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(canvas.calls.size(), 1);
  }

  void tooltipShowsTheDisplayName() {
    Canvas canvas;
    canvas.panel.show();
    OverlayObject* shape = canvas.shape("Screen_1", QRect(10, 10, 50, 50));
    shape->title = "BUTTON1";
    shape->showTooltip = true;
    QHelpEvent help(QEvent::ToolTip, QPoint(20, 20), canvas.panel.mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&canvas.panel, &help);
    QCOMPARE(QToolTip::text(), QString("BUTTON1"));
    QHelpEvent nothing(QEvent::ToolTip, QPoint(150, 120),
                       canvas.panel.mapToGlobal(QPoint(150, 120)));
    QApplication::sendEvent(&canvas.panel, &nothing);
    QTRY_VERIFY(QToolTip::text().isEmpty());  // the tip fades out
  }

  void modelOutlivesThePanel() {
    OverlayModel model;
    { PageArea panel(model); }
    model.Place(model.Create(ObjectKind::ButtonShape, "Screen_1"));
    QCOMPARE(model.StackingOrder().size(), std::size_t{1});
  }
};

QTEST_MAIN(PageAreaTest)
#include "test_page_area.moc"
