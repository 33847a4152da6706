// The thumbnail strip's scrolling: a bar when the rows reach below the tab, scrolling to a
// thumbnail shown from elsewhere, the wheel, and a strip built again.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "shell/widgets/strip_scroller.h"

using namespace pavona;

namespace {

// A tab 100 pixels high with three rows of thumbnails 35 high, 70 apart from 10 down.
struct Strip {
  Strip() : tab(&client), scroller(tab, client) {
    client.resize(300, 100);
    tab.resize(300, 100);
    build();
    client.show();
  }
  void build() {
    qDeleteAll(tab.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    rows.clear();
    for (int row = 0; row < 3; ++row) {
      auto* thumbnail = new QWidget(&tab);
      thumbnail->setGeometry(10, 10 + row * 70, 85, 35);
      thumbnail->show();
      rows << thumbnail;
    }
    scroller.Refresh();
  }
  QScrollBar* bar() const { return tab.findChild<QScrollBar*>("StripScroll"); }
  void wheel(int delta) {
    QWheelEvent event(QPointF(20, 20), tab.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&tab, &event);
  }

  QWidget client;
  QWidget tab;
  StripScroller scroller;
  QList<QWidget*> rows;
};

}  // namespace

class StripScrollerTest : public QObject {
  Q_OBJECT

 private slots:
  void barReachesTheLastRow() {
    Strip strip;
    QVERIFY(strip.bar());
    QVERIFY(!strip.bar()->isHidden());
    // The last row ends at 185; 6 pixels of room below it.
    QCOMPARE(strip.bar()->maximum(), 185 + 6 - 100);
    QCOMPARE(strip.bar()->geometry().right(), strip.tab.width() - 1);
  }

  void scrollsToAThumbnailAndBackWithTheWheel() {
    Strip strip;
    strip.scroller.ScrollTo(*strip.rows.last());
    QVERIFY(strip.tab.rect().contains(strip.rows.last()->geometry()));
    QCOMPARE(strip.bar()->geometry().top(), 0);  // the bar stays in place
    strip.wheel(1200);
    QCOMPARE(strip.bar()->value(), 0);
    QCOMPARE(strip.rows.first()->geometry().top(), 10);
    strip.wheel(-120);
    QVERIFY(strip.scroller.offset() > 0);
    QCOMPARE(strip.rows.first()->geometry().top(), 10 - strip.scroller.offset());
  }

  // A strip built again stands at the top; a tab tall enough needs no bar.
  // Where the tab reaches beyond its clipping parent, the bar stands at the edge of what shows
  // and scrolls the rows into that.
  void clippedTab() {
    Strip strip;
    strip.tab.resize(320, 112);
    QApplication::processEvents();
    QCOMPARE(strip.bar()->geometry().right(), strip.client.width() - 1);
    QCOMPARE(strip.bar()->geometry().bottom(), strip.client.height() - 1);
    strip.scroller.ScrollTo(*strip.rows.last());
    QVERIFY(strip.client.rect().contains(strip.rows.last()->geometry()));
  }

  void rebuildAndResize() {
    Strip strip;
    strip.scroller.ScrollTo(*strip.rows.last());
    strip.build();
    QCOMPARE(strip.scroller.offset(), 0);
    QCOMPARE(strip.rows.first()->geometry().top(), 10);
    strip.scroller.ScrollTo(*strip.rows.last());
    strip.client.resize(300, 400);
    strip.tab.resize(300, 400);
    QApplication::processEvents();
    QVERIFY(strip.bar()->isHidden());
    QCOMPARE(strip.rows.first()->geometry().top(), 10);
  }
};

QTEST_MAIN(StripScrollerTest)
#include "test_strip_scroller.moc"
