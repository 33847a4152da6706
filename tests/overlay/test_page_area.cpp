// The canvas: painting objects over the page picture in stacking order, hit-testing the
// topmost object, pointer capture from press to release, and tooltips.
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <QScrollBar>
#include <QWheelEvent>

#include "overlay/object_names.h"
#include "overlay/selection_handles.h"
#include "overlay/widgets/page_area.h"

using namespace pavona;

namespace {

// kInverted is kPage with each channel subtracted from 255: 255 - 10 = 245, 255 - 200 = 55, 255 -
// 30 = 225. That is the colour a shape's inverting fill shows over the page.
const QColor kPage(10, 200, 30);
const QColor kInverted(245, 55, 225);

// A page of black and white pixels in a checkerboard, the size of the test panel's picture.
QImage Checkerboard() {
  // Pixel (0,0) is black, and neighbours alternate, so any smoothing between two pixels shows as
  // grey rather than black or white.
  QImage page(200, 140, QImage::Format_RGB32);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      page.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
  return page;
}

// Whether every device pixel of image's top-left corner (size device pixels square) shows its
// page pixel's own colour, blocks of factor device pixels each.
bool ShowsSharpPixels(const QImage& image, double factor, int size) {
  // Each device pixel is divided by the factor to find the page pixel it should show. At factor 2,
  // device pixels 0 and 1 both map to page column 0. Rows above the picture's top are skipped.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int pageX = static_cast<int>(x / factor);
      const int pageY = static_cast<int>(y / factor) - PageArea::kPictureTop;
      if (pageY < 0)
        continue;
      const QColor expected = (pageX + pageY) % 2 ? Qt::white : Qt::black;
      if (image.pixelColor(x, y) != expected)
        return false;
    }
  return true;
}

// The wheel event carries the delta as a vertical angle delta. In Qt, 120 is one notch, so each
// call is one step.
void Wheel(PageArea& panel, const QPointF& at, int delta, Qt::KeyboardModifiers modifiers) {
  QWheelEvent event(at, panel.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&panel, &event);
}

// Where a point of the page picture lands on the panel.
QPoint OnPanel(int x, int y) {
  // Test coordinates are page pixels; adding the picture's offset gives the panel pixel they are
  // drawn at, at 100% zoom.
  return {x + PageArea::kPictureLeft, y + PageArea::kPictureTop};
}

// model is declared before panel, so it is built first and destroyed last. The panel(model)
// initialiser depends on that order.
struct Canvas {
  Canvas() : panel(model) {
    panel.resize(200, 150);
    QImage page(200, 140, QImage::Format_RGB32);
    page.fill(kPage);
    panel.setPagePicture(page);
    // Every object mouse call is logged as "name:handler number" before onCall runs, so onCall may
    // change the model after the call is already recorded.
    panel.onObjectMouse = [this](OverlayObject& object, MouseHandler handler, QMouseEvent&) {
      calls << object.name + ":" + QString::number(static_cast<int>(handler));
      if (onCall)
        onCall(object, handler);
    };
  }
  // The shape gets kShapeBindings so the panel routes presses and drags to it. Place puts it on
  // top of the stack.
  OverlayObject* shape(const QString& name, const QRect& bounds) {
    OverlayObject* o = model.Create(ObjectKind::ButtonShape, name);
    o->bounds = bounds;
    o->bindings = kShapeBindings;
    model.Place(o);
    return o;
  }
  // The label is named after its owner plus the label suffix and set 2 pixels inside the owner's
  // top-left corner. setText has already sized it, so moveTo keeps that size. It gets no bindings
  // of its own.
  OverlayObject* label(OverlayObject& owner, const QString& text) {
    OverlayObject* o = model.Create(ObjectKind::ObjectLabel, owner.name + kLabelSuffix, &owner);
    o->setText(text);
    o->bounds.moveTo(owner.bounds.topLeft() + QPoint(2, 2));
    model.Place(o);
    return o;
  }
  // Builds the same string onObjectMouse logs, so expected calls can be compared as text.
  static QString call(const char* name, MouseHandler handler) {
    return QString(name) + ":" + QString::number(static_cast<int>(handler));
  }
  // The palette's Window colour is what shows where neither the page picture nor an object is
  // painted.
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
  // A 40×30 shape at page (20,20) spans x 20 to 59 and y 20 to 49. Its outline lies on those edge
  // pixels, and (60,30), just outside, still shows the page.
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

  // Each change of the model shows at the next paint of the panel, however many come between
  // two paints.
  void modelChangesRepaintThePage() {
    // grab paints the widget for real, so each check shows that changes made since the previous
    // paint, two of them between the first and second grabs, all reach the next one.
    Canvas canvas;
    const QImage before = canvas.panel.grab().toImage();
    QCOMPARE(before.pixelColor(OnPanel(30, 30)), kPage);
    canvas.shape("Screen_1", QRect(OnPanel(20, 20), QSize(40, 30)));
    canvas.shape("Screen_2", QRect(OnPanel(100, 20), QSize(40, 30)));
    const QImage two = canvas.panel.grab().toImage();
    QCOMPARE(two.pixelColor(OnPanel(30, 30)), kInverted);
    QCOMPARE(two.pixelColor(OnPanel(110, 30)), kInverted);
    canvas.shape("Screen_3", QRect(OnPanel(20, 80), QSize(40, 30)));
    const QImage three = canvas.panel.grab().toImage();
    QCOMPARE(three.pixelColor(OnPanel(30, 90)), kInverted);
    QCOMPARE(three.pixelColor(OnPanel(110, 30)), kInverted);
  }

  // The shapes overlap at (40,30): the first spans x 20 to 59, y 20 to 49; the second x 30 to 79,
  // y 25 to 34. Two inversions there give back the page colour.
  void shapesStackInOrder() {
    Canvas canvas;
    canvas.shape("Screen_1", QRect(OnPanel(20, 20), QSize(40, 30)));
    OverlayObject* second = canvas.shape("Screen_2", QRect(OnPanel(30, 25), QSize(50, 10)));
    // Inverted twice where they overlap.
    QCOMPARE(canvas.panel.render().pixelColor(OnPanel(40, 30)), kPage);
    second->visible = false;
    QCOMPARE(canvas.panel.render().pixelColor(OnPanel(40, 30)), kInverted);
  }

  // A 30-pixel font makes the label tall enough that its top row is clear of the glyphs. More than
  // 20 pixels in textColour shows the text itself was drawn.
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

  // A placed record with bounds and text is still not painted: the page colour shows inside its
  // bounds.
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
  // The right half of the picture (x 10 to 19) is transparent. Page (55,45) falls on picture
  // column 15: it shows the page when transparency is honoured, otherwise the canvas colour behind
  // the picture.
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

  // The label is given the shape's bindings so it takes the drag itself. These coordinates are
  // panel pixels, not page pixels.
  void pressGoesToTheTopmostObjectAndCapturesThePointer() {
    Canvas canvas;
    OverlayObject* shape = canvas.shape("Screen_1", QRect(10, 10, 100, 60));
    OverlayObject* label = canvas.label(*shape, "BUTTON1");
    label->bindings = shape->bindings;
    const QPoint onLabel = label->bounds.center();
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, onLabel);
    // The move and release lie far outside the label, yet both still go to it because the press
    // captured the pointer. The later move, with no button held, adds no call.
    QTest::mouseMove(&canvas.panel, QPoint(190, 140));
    QTest::mouseRelease(&canvas.panel, Qt::LeftButton, {}, QPoint(190, 140));
    QTest::mouseMove(&canvas.panel, QPoint(20, 60));
    QCOMPARE(canvas.calls, QStringList({Canvas::call("Screen_1_Label", MouseHandler::PressObject),
                                        Canvas::call("Screen_1_Label", MouseHandler::DragShape),
                                        Canvas::call("Screen_1_Label", MouseHandler::EndDrag)}));
    canvas.calls.clear();
    // (100,65) lies inside the shape (x 10 to 109, y 10 to 69) but away from the label, so the
    // shape gets the press.
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, QPoint(100, 65));
    QCOMPARE(canvas.calls, QStringList({Canvas::call("Screen_1", MouseHandler::PressObject)}));
  }

  // The label has no bindings, yet as the topmost object it still takes the press, so the shape
  // beneath gets nothing either.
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
    // The release handler removes the menu picture while the panel is still handling the release.
    // The panel must not use the object after the handler returns, and the following move must
    // find no capture.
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

  // Clearing the model while the pointer is captured must end the capture: only the press is
  // logged, and the move and release reach nothing.
  void objectDestroyedDuringADragGetsNoMoreEvents() {
    Canvas canvas;
    canvas.shape("Screen_1", QRect(10, 10, 50, 50));
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, QPoint(20, 20));
    canvas.model.Clear();
    QTest::mouseMove(&canvas.panel, QPoint(30, 30));
    QTest::mouseRelease(&canvas.panel, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(canvas.calls.size(), 1);
  }

  // The tip shows the object's title, not its name, because showTooltip is set. A help event over
  // empty page hides it again.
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
    // QTRY_VERIFY polls, since the tip fades rather than vanishing at once.
    QTRY_VERIFY(QToolTip::text().isEmpty());  // the tip fades out
  }

  // From 200% the skin's pixels show as sharp blocks; shrunk, the picture is smoothed.
  void zoomedPictureSampling_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("sharp");
    QTest::newRow("50%") << 0.5 << false;
    QTest::newRow("200%") << 2.0 << true;
    QTest::newRow("400%") << 4.0 << true;
  }
  // Only a 40×40 device-pixel corner is checked. At 50%, pixel (20,20) blends black and white, so
  // its red channel must fall strictly between 40 and 215.
  void zoomedPictureSampling() {
    QFETCH(double, zoom);
    QFETCH(bool, sharp);
    Canvas canvas;
    canvas.panel.setPagePicture(Checkerboard());
    canvas.panel.setZoom(zoom, QPointF(0, 0));
    const QImage shown = canvas.panel.render();
    QCOMPARE(ShowsSharpPixels(shown, zoom, 40), sharp);
    if (!sharp) {
      // Black and white pixels smoothed together are grey.
      const QColor grey = shown.pixelColor(20, 20);
      QVERIFY(grey.red() > 40 && grey.red() < 215);
    }
  }

  // On a screen of device pixel ratio 2 the page at 100% is drawn crisp.
  void actualSizeIsCrispOnAHighDensityScreen() {
    Canvas canvas;
    canvas.panel.setPagePicture(Checkerboard());
    // The image is twice the panel's size with a device pixel ratio of 2, so each page pixel at
    // 100% must fill a 2×2 block of its own colour.
    QImage shown(canvas.panel.size() * 2, QImage::Format_RGB32);
    shown.setDevicePixelRatio(2);
    canvas.panel.renderArea(shown, QRegion(canvas.panel.rect()));
    QVERIFY(ShowsSharpPixels(shown, 2.0, 40));
  }

  // The frame around the selected object is one panel pixel wide at any zoom, just outside it,
  // and its handles stand outside the frame.
  void selectionMarkIsOnePixelWide_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("400%") << 4.0;
  }
  void selectionMarkIsOnePixelWide() {
    QFETCH(double, zoom);
    Canvas canvas;
    OverlayObject* shape = canvas.shape("Screen_1", QRect(OnPanel(10, 10), QSize(20, 16)));
    canvas.panel.setZoom(zoom, QPointF(0, 0));
    const QRect onPanel = canvas.panel.toPanel(shape->bounds);
    const QImage unmarked = canvas.panel.render();
    canvas.model.setSelected(shape);
    const QImage marked = canvas.panel.render();
    // Comparing the marked and unmarked renders column by column: the shape's own left column is
    // unchanged, the column just outside it changes, and the one beyond is unchanged again. That
    // makes the frame one pixel wide at either zoom.
    const int y = onPanel.top() + 1;  // clear of the corner and side handles
    QCOMPARE(marked.pixel(onPanel.left(), y), unmarked.pixel(onPanel.left(), y));
    QVERIFY(marked.pixel(onPanel.left() - 1, y) != unmarked.pixel(onPanel.left() - 1, y));
    QCOMPARE(marked.pixel(onPanel.left() - 2, y), unmarked.pixel(onPanel.left() - 2, y));
    // No handle overlaps the shape's panel rectangle, and each handle's centre is white.
    for (const SelectionHandle& handle : SelectionHandles(onPanel)) {
      QVERIFY(!handle.area.intersects(onPanel));
      QCOMPARE(marked.pixelColor(handle.area.center()), QColor(Qt::white));
    }
  }

  // A press on a handle of the selected shape goes to the handle's callback with its edges,
  // as do the drag's moves and release; the pointer shows the handle's direction.
  void handleTakesThePressAndShowsItsDirection() {
    Canvas canvas;
    OverlayObject* shape = canvas.shape("Screen_1", QRect(40, 40, 60, 40));
    canvas.model.setSelected(shape);
    canvas.panel.setZoom(2.0, QPointF(0, 0));
    QList<int> edges;
    canvas.panel.onHandleMouse = [&edges](OverlayObject&, int handleEdges, QMouseEvent&) {
      edges << handleEdges;
    };
    // handles[7] is the handle on the left edge: it reports kLeftEdge and shows the horizontal
    // sizing cursor. handles[0] shows the diagonal cursor running top-left to bottom-right.
    const auto handles = SelectionHandles(canvas.panel.toPanel(shape->bounds));
    const QPoint left = handles[7].area.center();
    // The move is sent with no button held, so it is a hover that only updates the cursor.
    const auto hover = [&canvas](const QPoint& at) {
      QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas.panel.mapToGlobal(QPointF(at)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&canvas.panel, &move);
    };
    hover(left);
    QCOMPARE(canvas.panel.cursor().shape(), Qt::SizeHorCursor);
    hover(handles[0].area.center());
    QCOMPARE(canvas.panel.cursor().shape(), Qt::SizeFDiagCursor);
    hover(QPoint(5, 5));
    QCOMPARE(canvas.panel.cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {}, left);
    QTest::mouseMove(&canvas.panel, left - QPoint(10, 0));
    QTest::mouseRelease(&canvas.panel, Qt::LeftButton, {}, left - QPoint(10, 0));
    // Press, move and release each reach the handle callback with kLeftEdge, and none of them
    // reaches the object callback.
    QCOMPARE(edges, QList<int>({kLeftEdge, kLeftEdge, kLeftEdge}));
    QVERIFY(canvas.calls.isEmpty());
    // Inside the shape a press is the shape's.
    QTest::mousePress(&canvas.panel, Qt::LeftButton, {},
                      canvas.panel.toPanel(shape->bounds).center());
    QCOMPARE(canvas.calls, QStringList({Canvas::call("Screen_1", MouseHandler::PressObject)}));
  }

  // Ctrl+wheel zooms in and out a step at a time, keeping the page pixel under the pointer.
  // A drag from a part of the page without objects is a rubber band: drawn while it lasts and
  // handed over in page pixels at any zoom, with the modifiers of the release. A click on the
  // page alone hands nothing over.
  void rubberBandInPagePixels_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("200%") << 2.0;
  }
  void rubberBandInPagePixels() {
    QFETCH(double, zoom);
    Canvas canvas;
    canvas.shape("Screen_1", QRect(60, 60, 20, 20));
    canvas.panel.setZoom(zoom, QPointF(0, 0));
    canvas.panel.setScrollOffset(QPoint(0, 0));
    QList<QPair<QRect, int>> bands;
    canvas.panel.onRubberBand = [&](const QRect& r, Qt::KeyboardModifiers modifiers) {
      bands << qMakePair(r, int(modifiers));
    };
    const auto send = [&](QEvent::Type type, const QPoint& page, Qt::KeyboardModifiers held) {
      // A page pixel is hit at its centre, scaled by the zoom: at 200%, page (10,20) becomes panel
      // (21,41). The scroll offset is set to zero so nothing else shifts it.
      const QPointF at = (QPointF(page) + QPointF(0.5, 0.5)) * zoom;
      QMouseEvent event(type, at, canvas.panel.mapToGlobal(at),
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, held);
      QApplication::sendEvent(&canvas.panel, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(10, 20), Qt::NoModifier);
    send(QEvent::MouseMove, QPoint(40, 50), Qt::NoModifier);
    // While dragging, the band spans both corner pixels inclusively, from (10,20) to (40,50), in
    // page pixels.
    QCOMPARE(canvas.panel.rubberBand(), QRect(QPoint(10, 20), QPoint(40, 50)));
    // The release lands on the shape at (60,60, 20×20), but the band still ends there. It takes
    // Alt from the release, not the press, which had none.
    send(QEvent::MouseButtonRelease, QPoint(70, 65), Qt::AltModifier);
    QVERIFY(canvas.panel.rubberBand().isNull());
    QCOMPARE(bands, (QList<QPair<QRect, int>>{
                        qMakePair(QRect(QPoint(10, 20), QPoint(70, 65)), int(Qt::AltModifier))}));
    // The band's press reached no object.
    QVERIFY(canvas.calls.isEmpty());

    send(QEvent::MouseButtonPress, QPoint(10, 20), Qt::NoModifier);
    // A one-pixel move between press and release counts as a click and hands over no band.
    send(QEvent::MouseButtonRelease, QPoint(11, 21), Qt::NoModifier);
    QCOMPARE(bands.size(), 1);
  }

  void wheelZoomKeepsThePagePointUnderThePointer() {
    Canvas canvas;
    // The pointer sits at a pixel's centre so that the page pixel under it, read with toPage, can
    // be compared exactly after each zoom.
    const QPointF pointer(130.5, 90.5);
    const QPoint under = canvas.panel.toPage(pointer);
    QList<double> factors;
    for (int delta : {120, 120, 120, 120, -120}) {
      Wheel(canvas.panel, pointer, delta, Qt::ControlModifier);
      factors << canvas.panel.zoom();
      QCOMPARE(canvas.panel.toPage(pointer), under);
    }
    // Each notch steps through the zoom levels 1.5, 2, 3 and 4, and a notch back returns from 4 to
    // 3.
    QCOMPARE(factors, QList<double>({1.5, 2.0, 3.0, 4.0, 3.0}));
    // Without Ctrl the wheel scrolls.
    const QPoint scrolled = canvas.panel.scrollOffset();
    // A negative delta without Ctrl scrolls down, raising the vertical offset, and leaves the zoom
    // at 3.
    Wheel(canvas.panel, pointer, -120, Qt::NoModifier);
    QVERIFY(canvas.panel.scrollOffset().y() > scrolled.y());
    QCOMPARE(canvas.panel.zoom(), 3.0);
  }

  // Scroll bars show while the zoomed page is larger than the panel; Fit Page shows it whole.
  void scrollBarsFollowTheZoom() {
    Canvas canvas;
    // The scroll bars are found by object name. At 100% both are hidden because the whole page
    // fits the panel.
    auto* across = canvas.panel.findChild<QScrollBar*>("PageScrollAcross");
    auto* down = canvas.panel.findChild<QScrollBar*>("PageScrollDown");
    QVERIFY(across && down);
    QVERIFY(across->isHidden() && down->isHidden());
    canvas.panel.setZoom(2.0);
    QVERIFY(!across->isHidden() && !down->isHidden());
    // The visible width is the view's width divided by the zoom and rounded up: a view 199 pixels
    // wide shows 100 page columns at 200%.
    QCOMPARE(canvas.panel.visiblePage().width(), qCeil(canvas.panel.viewRect().width() / 2.0));
    canvas.panel.fitPage();
    QVERIFY(across->isHidden() && down->isHidden());
    QVERIFY(canvas.panel.visiblePage().contains(QRect(QPoint(0, 0), canvas.panel.pageSize())));
  }

  // The panel is destroyed first. Placing an object afterwards notifies nothing, because a live
  // panel repaints on model changes and this one is gone.
  void modelOutlivesThePanel() {
    OverlayModel model;
    { PageArea panel(model); }
    model.Place(model.Create(ObjectKind::ButtonShape, "Screen_1"));
    QCOMPARE(model.StackingOrder().size(), std::size_t{1});
  }
};

QTEST_MAIN(PageAreaTest)
#include "test_page_area.moc"
