// Ownership, destroy cascade, stacking, lookup and the selected object of the overlay model,
// and the label font sizes.
#include <QFontMetrics>
#include <QTest>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "overlay/object_names.h"
#include "overlay/overlay_model.h"

using namespace pavona;

// Each slot builds its own OverlayModel, so nothing carries from one test to the next. Objects
// made by Create join the stacking order through Place, which the checks below rely on.
class OverlayModelTest : public QObject {
  Q_OBJECT

  // A menu picture owning one button with its label and records, as the menu builder makes.
  struct Menu {
    // Only the picture, the button and the label are kept here. The two records are reached
    // through the button's companion lookup or found gone by the removal checks.
    OverlayObject* picture;
    OverlayObject* button;
    OverlayObject* label;
  };
  // Ownership runs picture, then button, then label and both records. The records are never passed
  // to Place, so the stacking order holds only the three kept objects.
  Menu makeMenu(OverlayModel& model) {
    OverlayObject* picture = model.Create(ObjectKind::OverlayImage, kMenuPictureName);
    OverlayObject* button = model.Create(ObjectKind::ButtonShape, "MENU_1", picture);
    OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "MENU_1_Label", button);
    model.Create(ObjectKind::OffsetRecord, "MENU_1_OffSet", button);
    model.Create(ObjectKind::MenuOffsetRecord, "MENU_1_MenuOffSet", button);
    // Placed in this order, the picture is at the bottom of the stacking order and the label on
    // top, as in a real menu.
    for (OverlayObject* o : {picture, button, label})
      model.Place(o);
    return {picture, button, label};
  }

 private slots:
  // companion finds an owned object by the suffix after its owner's name: MENU_1 with the label
  // suffix gives MENU_1_Label. No align record was made, so that lookup gives null.
  void companionsAreFoundByOwnerAndSuffix() {
    OverlayModel model;
    const Menu menu = makeMenu(model);
    QCOMPARE(menu.button->companion(kLabelSuffix), menu.label);
    QCOMPARE(menu.button->companion(kMenuOffsetSuffix)->kind(), ObjectKind::MenuOffsetRecord);
    QVERIFY(menu.button->companion(kAlignSuffix) == nullptr);
    QCOMPARE(menu.label->owner(), menu.button);
    QCOMPARE(menu.button->owner(), menu.picture);
    QVERIFY(menu.picture->owner() == nullptr);
    // Only the picture is owned by the canvas.
    QCOMPARE(model.CanvasOwned().size(), std::size_t{1});
    // FindCanvasOwned looks only at objects without an owner, so the button, owned by the picture,
    // is not found by its own name.
    QCOMPARE(model.FindCanvasOwned("MENU_1"), nullptr);
  }

  void destroyingTheMenuPictureTakesEverythingItOwns() {
    OverlayModel model;
    const Menu menu = makeMenu(model);
    OverlayObject* other = model.Create(ObjectKind::ButtonShape, "Screen_1");
    model.Place(other);
    // The ids are saved before the removal because the pointers must not be followed afterwards.
    // FindById is then the only way to check that the objects are gone.
    const std::uint64_t buttonId = menu.button->id(), labelId = menu.label->id();
    model.setSelected(menu.button);

    // Removing the menu picture by its mark cascades to the button, label and records it owns. The
    // selection that pointed at the button is cleared along with them.
    model.RemoveObjectsNamed(kMenuMark);

    QCOMPARE(model.FindById(buttonId), nullptr);
    QCOMPARE(model.FindById(labelId), nullptr);
    QCOMPARE(model.selected(), nullptr);
    QCOMPARE(model.StackingOrder(), std::vector<OverlayObject*>{other});
    QCOMPARE(model.CanvasOwned(), std::vector<OverlayObject*>{other});
  }

  // kept is never placed, yet it can still be selected. The menu's removal leaves that selection
  // alone, and Clear drops both the selection and every object.
  void selectionSurvivesTheDestructionOfOthers() {
    OverlayModel model;
    OverlayObject* kept = model.Create(ObjectKind::ButtonShape, "Screen_1");
    makeMenu(model);
    model.setSelected(kept);
    model.RemoveObjectsNamed(kMenuMark);
    QCOMPARE(model.selected(), kept);
    model.Clear();
    QCOMPARE(model.selected(), nullptr);
    QVERIFY(model.CanvasOwned().empty());
    QVERIFY(model.StackingOrder().empty());
  }

  // The key object is the first selected; taking it out, or destroying it, makes the next
  // one the key.
  void severalSelectedKeepTheirOrder() {
    OverlayModel model;
    OverlayObject* a = model.Create(ObjectKind::ButtonShape, "Screen_1");
    OverlayObject* b = model.Create(ObjectKind::ButtonShape, "Screen_2");
    OverlayObject* c = model.Create(ObjectKind::ButtonShape, "Screen_3");
    // setSelection keeps the first occurrence of each object and drops null: {a, b, a, null, c}
    // becomes {a, b, c}, with a as the key.
    model.setSelection({a, b, a, nullptr, c});
    QCOMPARE(model.selection(), (std::vector<OverlayObject*>{a, b, c}));
    QCOMPARE(model.selected(), a);
    // Toggling a takes it out, so b becomes the key. Toggling it again appends it after c rather
    // than putting it back in front.
    model.toggleSelected(a);
    QCOMPARE(model.selected(), b);
    model.toggleSelected(a);
    QCOMPARE(model.selection(), (std::vector<OverlayObject*>{b, c, a}));
    // Destroy also removes the object from the selection, so c becomes the key and a stays
    // selected.
    model.Destroy(b);
    QCOMPARE(model.selection(), (std::vector<OverlayObject*>{c, a}));
    QVERIFY(model.isSelected(a));
    // setSelected replaces the whole selection, and null empties it.
    model.setSelected(a);
    QCOMPARE(model.selection(), std::vector<OverlayObject*>{a});
    model.setSelected(nullptr);
    QVERIFY(model.selection().empty());
    QVERIFY(!model.isSelected(a));
  }

  // Only Icon_1 and Icon_2 match. icon_3 differs only by case and stays, and the survivors keep
  // their relative order.
  void removeObjectsNamedIsCaseSensitiveAndKeepsOrder() {
    OverlayModel model;
    for (const char* name : {"Icon_1", "Screen_1", "Icon_2", "icon_3", "Phone_0"})
      model.Place(model.Create(ObjectKind::OverlayImage, name));
    model.RemoveObjectsNamed("Icon_");
    QStringList names;
    for (const OverlayObject* o : model.CanvasOwned())
      names << o->name;
    QCOMPARE(names, QStringList({"Screen_1", "icon_3", "Phone_0"}));
  }

  // Both shapes cover (10,10). The later placed is on top until BringToFront lifts the other.
  // TopmostAt passes over invisible and disabled objects to the next one down instead of stopping
  // at them.
  void topmostSkipsHiddenAndDisabledObjects() {
    OverlayModel model;
    OverlayObject* bottom = model.Create(ObjectKind::ButtonShape, "Screen_1");
    OverlayObject* top = model.Create(ObjectKind::ButtonShape, "Screen_2");
    for (OverlayObject* o : {bottom, top}) {
      o->bounds = QRect(0, 0, 50, 50);
      model.Place(o);
    }
    QCOMPARE(model.TopmostAt({10, 10}), top);
    model.BringToFront(bottom);
    QCOMPARE(model.TopmostAt({10, 10}), bottom);
    bottom->visible = false;
    QCOMPARE(model.TopmostAt({10, 10}), top);
    top->enabled = false;
    QCOMPARE(model.TopmostAt({10, 10}), nullptr);
    // (60,10) lies outside the 50-pixel-wide bounds, which span x 0 to 49.
    QCOMPARE(model.TopmostAt({60, 10}), nullptr);
  }

  // A hidden shape is not hit, nor is its label; a locked one is. The marks are kept by page,
  // name and element path: the objects a rebuild places take them, another page's do not.
  void marksFollowTheObjectsARebuildPlaces() {
    OverlayModel model;
    model.setMarkScope("Screen_0");
    // Each build clears the model and creates fresh objects, so the hidden and locked marks must
    // outlive Clear. They are keyed by scope, name and element path, not by object.
    const auto build = [&model] {
      model.Clear();
      OverlayObject* shape = model.Create(ObjectKind::ButtonShape, "Screen_1");
      shape->elementPath = "SCREENS_MAIN_PLAY";
      shape->bounds = QRect(0, 0, 50, 50);
      OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "Screen_1_Label", shape);
      label->bounds = QRect(60, 0, 20, 10);
      OverlayObject* other = model.Create(ObjectKind::ButtonShape, "Screen_2");
      other->elementPath = "SCREENS_MAIN_STOP";
      other->bounds = QRect(100, 0, 50, 50);
      for (OverlayObject* o : {shape, label, other})
        model.Place(o);
      return std::make_pair(shape, other);
    };
    OverlayObject* shape = nullptr;
    OverlayObject* other = nullptr;
    std::tie(shape, other) = build();
    model.setHidden(*shape, true);
    model.setLocked(*other, true);
    QVERIFY(!shape->isShown());
    // The label's own flag is untouched, but isShown also looks at its owner, so hiding the shape
    // hides its label.
    QVERIFY(!shape->findOwned("Screen_1_Label")->isShown());
    QCOMPARE(model.TopmostAt({10, 10}), nullptr);
    // (65,5) lies in the label's bounds (x 60 to 79), but the label is not hit because its owner
    // is hidden.
    QCOMPARE(model.TopmostAt({65, 5}), nullptr);
    // A locked object is still found by TopmostAt; locking differs from hiding here.
    QCOMPARE(model.TopmostAt({110, 10}), other);

    // The new objects pick up the marks set on their predecessors through the hidden and locked
    // fields.
    std::tie(shape, other) = build();
    QVERIFY(shape->hidden && !shape->locked);
    QVERIFY(other->locked && !other->hidden);
    model.setHidden(*shape, false);
    // Once the shape is unhidden, its label is shown and hit again at (65,5).
    QCOMPARE(model.TopmostAt({65, 5}), shape->findOwned("Screen_1_Label"));

    // Under another scope the marks do not apply. Returning to Screen_0 brings them back, so
    // switching scope does not erase them; only ForgetMarks does.
    model.setMarkScope("Screen_9");
    std::tie(shape, other) = build();
    QVERIFY(!other->locked);
    model.setMarkScope("Screen_0");
    std::tie(shape, other) = build();
    QVERIFY(other->locked);
    model.ForgetMarks();
    std::tie(shape, other) = build();
    QVERIFY(!other->locked);
  }

  // setText sizes the bounds to the text's advance and the font's height, starting from the canvas
  // font. A 40-pixel font makes the label more than twice as wide.
  void labelSizesItselfToItsTextAndFont() {
    OverlayModel model;
    OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "Screen_1_Label");
    label->setText("BUTTON1");
    const QFontMetrics canvasMetrics(CanvasFont());
    QCOMPARE(label->font().pixelSize(), kCanvasFontPixels);
    QCOMPARE(label->bounds.size(),
             QSize(canvasMetrics.horizontalAdvance("BUTTON1"), canvasMetrics.height()));
    QFont big = label->font();
    big.setPixelSize(40);
    label->setFont(big);
    QVERIFY(label->bounds.width() > canvasMetrics.horizontalAdvance("BUTTON1") * 2);
    QCOMPARE(label->bounds.height(), QFontMetrics(big).height());
  }

  // A label is measured (and drawn) by its first 1,000 characters: an element name of
  // megabytes in the largest font would take seconds to measure.
  void longLabelIsMeasuredByItsShownCharacters_data() {
    // The rows sit on both sides of the 1,000-character cut: 999 and 1,000 are measured whole,
    // while 1,001 and 4 << 20 (4,194,304) are measured by their first 1,000.
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("measured");
    QTest::newRow("999") << 999 << 999;
    QTest::newRow("1,000") << 1000 << 1000;
    QTest::newRow("1,001") << 1001 << 1000;
    QTest::newRow("4 MB") << (4 << 20) << 1000;
  }
  void longLabelIsMeasuredByItsShownCharacters() {
    QFETCH(int, characters);
    QFETCH(int, measured);
    OverlayModel model;
    OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "Screen_1_Label");
    QFont largest = label->font();
    largest.setPixelSize(kMaxLabelFontPixels);
    label->setFont(largest);
    // Enough copies of BUTTON are repeated and then cut to length: for 1,001 that is 1001 / 6 + 1
    // = 167 copies, 1,002 characters, cut to 1,001.
    const QString name = QString("BUTTON").repeated(characters / 6 + 1).left(characters);
    label->setText(name);
    QCOMPARE(label->text().size(), characters);  // the text itself stays whole
    const QFontMetrics metrics(largest);
    QCOMPARE(label->bounds.size(),
             QSize(metrics.horizontalAdvance(name.left(measured)), metrics.height()));
  }

  // Held, a label keeps its size through text and font changes and takes the size of the
  // final ones when the hold ends, also when an error ends it.
  void heldLabelSizesItselfWhenTheHoldEnds_data() {
    QTest::addColumn<bool>("error");
    QTest::newRow("hold ends") << false;
    QTest::newRow("error ends the hold") << true;
  }
  void heldLabelSizesItselfWhenTheHoldEnds() {
    QFETCH(bool, error);
    OverlayModel model;
    OverlayObject* label = model.Create(ObjectKind::ObjectLabel, "Screen_1_Label");
    // An empty label is zero pixels wide but keeps the canvas font's line height.
    const QSize empty = label->bounds.size();
    QCOMPARE(empty, QSize(0, QFontMetrics(CanvasFont()).height()));
    QFont big = label->font();
    big.setPixelSize(40);
    try {
      // Holds nest: when the inner hold ends, the outer one still holds, so neither the font
      // change nor the later text change resizes the label.
      const OverlayObject::SizingHold outer(*label);
      {
        const OverlayObject::SizingHold inner(*label);
        label->setFont(big);
      }
      label->setText("BUTTON1");
      QCOMPARE(label->bounds.size(), empty);
      // The throw ends the outer hold through its destructor during unwinding. The size must still
      // be applied then, which is what the error row checks.
      if (error)
        throw std::runtime_error("stopped");
    } catch (const std::runtime_error&) {
    }
    const QFontMetrics metrics(big);
    // After the hold, the size reflects the final font of 40 pixels and the final text together.
    QCOMPARE(label->bounds.size(), QSize(metrics.horizontalAdvance("BUTTON1"), metrics.height()));
  }

  void placeAndBringToFrontKeepOneEntryEach() {
    OverlayModel model;
    OverlayObject* a = model.Create(ObjectKind::ButtonShape, "A");
    OverlayObject* b = model.Create(ObjectKind::ButtonShape, "B");
    OverlayObject* c = model.Create(ObjectKind::ButtonShape, "C");
    // BringToFront on an object not yet placed places it on top. The later Place(c) leaves it
    // where it is, and the second Place(a) adds no second entry, giving {c, a, b}.
    model.BringToFront(c);  // not placed yet: placed on top
    for (OverlayObject* object : {a, b, c, a})
      model.Place(object);
    QCOMPARE(model.StackingOrder(), (std::vector<OverlayObject*>{c, a, b}));
    model.BringToFront(c);
    model.BringToFront(a);
    QCOMPARE(model.StackingOrder(), (std::vector<OverlayObject*>{b, c, a}));
    model.Destroy(c);
    QCOMPARE(model.StackingOrder(), (std::vector<OverlayObject*>{b, a}));
    // Place on an object already placed leaves it at its position instead of lifting it.
    model.Place(b);
    QCOMPARE(model.StackingOrder(), (std::vector<OverlayObject*>{b, a}));
  }

  // The rows match points × 4/3 rounded to the nearest pixel: 10 pt gives 13.33, so 13; 14 pt
  // gives 18.67, so 19. Zero maps to the canvas default of 11, the same as 8 pt.
  void fontSizesInPointsBecomeHostPixels_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero is the canvas default") << 0 << 11;
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("12 pt") << 12 << 16;
    QTest::newRow("14 pt") << 14 << 19;
    QTest::newRow("negative counts by magnitude") << -12 << 16;
    QTest::newRow("huge is capped") << 2147483647 << kMaxLabelFontPixels;
    // The most negative int is written as -2147483647 - 1 because 2147483648 does not fit in an
    // int. Its magnitude cannot be held in an int either, so it must reach the cap without
    // overflowing.
    QTest::newRow("most negative is capped") << (-2147483647 - 1) << kMaxLabelFontPixels;
  }
  void fontSizesInPointsBecomeHostPixels() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(LabelFontPixels(points), pixels);
  }

  // ClampedRect takes 64-bit edges. A left edge and a width of 2147483647 are each pulled down to
  // kCoordinateLimit, while the in-range top and height pass unchanged.
  void clampedRectKeepsEdgesInRange() {
    const QRect r = ClampedRect(2147483647LL, -5, 2147483647LL, 10);
    QCOMPARE(r.left(), kCoordinateLimit);
    QCOMPARE(r.width(), kCoordinateLimit);
    QCOMPARE(r.top(), -5);
    QCOMPARE(r.height(), 10);
  }
};

QTEST_MAIN(OverlayModelTest)
#include "test_overlay_model.moc"
