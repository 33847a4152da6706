// Labels of the same text and font share one layout, across rebuilds of the page; a label of
// another text or font gets its own; past its size the cache lets go of the layouts no round
// asked for, while labels that hold one keep it. Labels of one font share it.
#include <QTest>

#include "overlay/label_layout_cache.h"
#include "overlay/overlay_model.h"

using namespace pavona;

namespace {

QFont Font(int pixels) {
  QFont font = CanvasFont();
  font.setPixelSize(pixels);
  return font;
}

OverlayObject* AddLabel(OverlayModel& model, const QString& text, const QFont& font) {
  OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "Screen_1_Label");
  label->setFont(font);
  label->setText(text);
  model.Place(label);
  return label;
}

}  // namespace

class LabelLayoutCacheTest : public QObject {
  Q_OBJECT

 private slots:
  void sameTextAndFontShareOneLayout_data() {
    QTest::addColumn<QString>("otherText");
    QTest::addColumn<QFont>("otherFont");
    QFont bold = Font(14);
    bold.setBold(true);
    QFont family = Font(14);
    family.setFamily(QStringLiteral("DejaVu Serif"));
    QFont spaced = Font(14);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QTest::newRow("another text") << "Radio 2" << Font(14);
    QTest::newRow("another size") << "Radio" << Font(15);
    QTest::newRow("bold") << "Radio" << bold;
    QTest::newRow("another family") << "Radio" << family;
    QTest::newRow("letter spacing") << "Radio" << spaced;
  }
  void sameTextAndFontShareOneLayout() {
    QFETCH(QString, otherText);
    QFETCH(QFont, otherFont);
    LabelLayoutCache cache;
    const std::shared_ptr<const LabelLayout> first = cache.Find("Radio", Font(14));
    QVERIFY(first);
    QCOMPARE(cache.Find("Radio", Font(14)), first);
    const std::shared_ptr<const LabelLayout> other = cache.Find(otherText, otherFont);
    QVERIFY(other);
    QVERIFY(other != first);
    QCOMPARE(cache.size(), std::size_t(2));
    // Texts the painter must draw itself have no layout, and take no room.
    QVERIFY(!cache.Find("two\nlines", Font(14)));
    QCOMPARE(cache.size(), std::size_t(2));
  }

  void labelsFindTheirLayoutsAgainAfterARebuild() {
    OverlayModel model;
    const LabelLayout* layout = AddLabel(model, "Phone", Font(12))->textLayout();
    QVERIFY(layout);
    QCOMPARE(AddLabel(model, "Phone", Font(12))->textLayout(), layout);
    QVERIFY(AddLabel(model, "Phone", Font(13))->textLayout() != layout);
    model.Clear();
    OverlayObject* rebuilt = AddLabel(model, "Phone", Font(12));
    QCOMPARE(rebuilt->textLayout(), layout);
    QCOMPARE(rebuilt->bounds.width(), layout->width());
    // Another skin opened: its labels shape their texts afresh.
    model.ForgetLabelLayouts();
    const LabelLayout* afresh = AddLabel(model, "Phone", Font(12))->textLayout();
    QVERIFY(afresh && afresh != layout);
    QCOMPARE(rebuilt->textLayout(), layout);
  }

  // Labels of one font share its data; a font with other attributes set, though equal, is kept
  // as it is, for a painter fills in the attributes left unset from its own font.
  void labelsOfOneFontShareIt_data() {
    QTest::addColumn<QFont>("otherFont");
    QTest::addColumn<bool>("shared");
    QFont normalSet = Font(14);
    normalSet.setBold(false);
    QTest::newRow("an equal font") << Font(14) << true;
    QTest::newRow("another size") << Font(15) << false;
    QTest::newRow("equal, with the weight set") << normalSet << false;
  }
  void labelsOfOneFontShareIt() {
    QFETCH(QFont, otherFont);
    QFETCH(bool, shared);
    OverlayModel model;
    const OverlayObject* first = AddLabel(model, "Radio", Font(14));
    const OverlayObject* other = AddLabel(model, "Phone", otherFont);
    QCOMPARE(other->font().isCopyOf(first->font()), shared);
    QCOMPARE(other->font(), otherFont);
    QCOMPARE(other->font().resolveMask(), otherFont.resolveMask());
    // Another skin opened: its labels' fonts are their own again.
    model.ForgetLabelLayouts();
    QVERIFY(!AddLabel(model, "Radio", Font(14))->font().isCopyOf(first->font()));
  }

  void letsGoOfLayoutsNoRoundAskedFor() {
    LabelLayoutCache cache;
    const std::size_t many = LabelLayoutCache::kKeptLayouts + 10;
    for (std::size_t n = 0; n < many; ++n)
      cache.Find(QString::number(n), Font(12));
    const std::shared_ptr<const LabelLayout> held = cache.Find("0", Font(12));
    const int heldWidth = held->width();
    // Every layout was asked for in the round that ends: all stay.
    cache.NextRound();
    QCOMPARE(cache.size(), many);
    const std::shared_ptr<const LabelLayout> asked = cache.Find("7", Font(12));
    cache.NextRound();
    QCOMPARE(cache.size(), std::size_t(1));
    QCOMPARE(cache.Find("7", Font(12)), asked);
    // The one a label still holds is whole, though the cache let it go.
    QCOMPARE(held->width(), heldWidth);
    QVERIFY(cache.Find("0", Font(12)) != held);
    // Under the size nothing is let go.
    cache.NextRound();
    cache.NextRound();
    QCOMPARE(cache.size(), std::size_t(2));
  }
};

QTEST_MAIN(LabelLayoutCacheTest)
#include "test_label_layout_cache.moc"
