// The zoom's steps and fit, and the mapping between page pixels and a zoomed, scrolled view.
#include <QTest>

#include "overlay/page_zoom.h"

using namespace pavona;

class PageZoomTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the next step in and the next step out from a factor. The ends clamp: 0.25
  // zooms out to itself and 8 zooms in to itself. The last row shows that a factor within rounding
  // of 0.5 counts as that step, so in goes to 2/3 and out goes to 1/3.
  void steps_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    QTest::newRow("actual size") << 1.0 << 1.5 << 0.75;
    QTest::newRow("between steps") << 0.6 << 2.0 / 3 << 0.5;
    QTest::newRow("smallest") << 0.25 << 1.0 / 3 << 0.25;
    QTest::newRow("largest") << 8.0 << 8.0 << 6.0;
    QTest::newRow("a hair below a step") << 0.4999999999 << 2.0 / 3 << 1.0 / 3;
  }
  void steps() {
    QFETCH(double, from);
    QFETCH(double, in);
    QFETCH(double, out);
    QCOMPARE(ZoomInStep(from), in);
    QCOMPARE(ZoomOutStep(from), out);
  }

  void fit_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<double>("factor");
    // The factor is the smaller of the width and height ratios. 800/1600 = 0.5 against 600/600 = 1
    // gives 0.5, and 1600/800 = 2 against 900/600 = 1.5 gives 1.5. Results clamp to 0.25..8: 10 x
    // 10 would need 60 and 10000 x 10000 would need 0.06. An empty page gives 1.
    QTest::newRow("half as wide") << QSize(1600, 600) << QSize(800, 600) << 0.5;
    QTest::newRow("limited by height") << QSize(800, 600) << QSize(1600, 900) << 1.5;
    QTest::newRow("tiny page") << QSize(10, 10) << QSize(800, 600) << 8.0;
    QTest::newRow("huge page") << QSize(10000, 10000) << QSize(800, 600) << 0.25;
    QTest::newRow("no page") << QSize() << QSize(800, 600) << 1.0;
  }
  void fit() {
    QFETCH(QSize, content);
    QFETCH(QSize, view);
    QFETCH(double, factor);
    QCOMPARE(FitZoom(content, view), factor);
  }

  void mapping_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPointF>("viewPosition");
    QTest::addColumn<QPoint>("pagePixel");
    // The page pixel is the floor of (view position + scroll) / factor. (1 + 100) / 2 = 50.5 gives
    // 50, 7.9 / 4 = 1.975 gives 1, and 10.6 / 0.5 = 21.2 gives 21. -1 / 2 = -0.5 gives -1, so
    // positions left of the page round down, not toward zero.
    QTest::newRow("actual size") << 1.0 << QPoint(0, 0) << QPointF(12.5, 7) << QPoint(12, 7);
    QTest::newRow("200% scrolled") << 2.0 << QPoint(100, 40) << QPointF(1, 1) << QPoint(50, 20);
    QTest::newRow("400% pixel's last") << 4.0 << QPoint(0, 0) << QPointF(7.9, 3.9) << QPoint(1, 0);
    QTest::newRow("50%") << 0.5 << QPoint(0, 0) << QPointF(10.6, 0.4) << QPoint(21, 0);
    QTest::newRow("left of the page") << 2.0 << QPoint(0, 0) << QPointF(-1, 0) << QPoint(-1, 0);
  }
  void mapping() {
    QFETCH(double, factor);
    QFETCH(QPoint, scroll);
    QFETCH(QPointF, viewPosition);
    QFETCH(QPoint, pagePixel);
    const PageView view{factor, scroll};
    QCOMPARE(view.ToPage(viewPosition), pagePixel);
    // The pixel's view rectangle maps back to the pixel: to it alone where a view pixel shows
    // no more than one page pixel.
    const QRect shown = view.ToView(QRect(pagePixel, QSize(1, 1)));
    // Below 100% one view pixel covers several page pixels, so the rectangle mapped back may be
    // wider than the single pixel.
    if (factor >= 1)
      QCOMPARE(view.ToPage(shown), QRect(pagePixel, QSize(1, 1)));
    else
      QVERIFY(view.ToPage(shown).contains(pagePixel));
  }

  // Zooming about a point keeps the page position under it.
  void scrollKeeping() {
    const QPointF page(130.5, 90.5);
    // The scroll is page * factor - view: 130.5 * 4 - 130.5 = 391.5 comes out as 392, and 90.5 * 4
    // - 90.5 = 271.5 as 272. Mapping back, (130.5 + 392) / 4 = 130.625 floors to 130.
    const QPoint scroll = PageView::ScrollKeeping(page, QPointF(130.5, 90.5), 4.0);
    QCOMPARE(scroll, QPoint(392, 272));
    QCOMPARE((PageView{4.0, scroll}).ToPage(QPointF(130.5, 90.5)), QPoint(130, 90));
  }

  void smoothOnlyBelowTwoDevicePixelsAPixel_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("smooth");
    // In each row, smoothing is expected when factor * ratio stays below 2. 1.5 * 1 and 0.5 * 2 =
    // 1 smooth, while 2 * 1 and 1 * 2 reach 2 and do not.
    QTest::newRow("50%") << 0.5 << 1.0 << true;
    QTest::newRow("150%") << 1.5 << 1.0 << true;
    QTest::newRow("200%") << 2.0 << 1.0 << false;
    QTest::newRow("100% at ratio 2") << 1.0 << 2.0 << false;
    QTest::newRow("50% at ratio 2") << 0.5 << 2.0 << true;
  }
  void smoothOnlyBelowTwoDevicePixelsAPixel() {
    QFETCH(double, factor);
    QFETCH(double, ratio);
    QFETCH(bool, smooth);
    QCOMPARE(SmoothAt(factor, ratio), smooth);
  }
};

QTEST_MAIN(PageZoomTest)
#include "test_page_zoom.moc"
