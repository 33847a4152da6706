// Selecting with the mouse: which object becomes selected, what the property panel shows, and
// what showing an object writes into its element.
#include <QTest>

#include "editing/mixer_copies.h"
#include "editing/selection.h"
#include "editing_fixture.h"
#include "overlay/label_placement.h"

namespace pavona {

class SelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void labelSelectsItsShapeAndThePanelShowsIt() {
    EditSkin skin;
    skin.build(GroupElement("VOLUME", QRect(100, 50, 80, 30),
                            "<XOFFSET>3</XOFFSET><YOFFSET>-2</YOFFSET><ALIGN>left</ALIGN>"));
    OverlayObject& shape = skin.shape("Screen_1");
    OverlayObject* label = shape.companion(kLabelSuffix);
    label->bounds.moveTo(0, 0);  // out of place: the selection places it again

    PressObject(skin.state, *label, QPoint(300, 200));

    QCOMPARE(skin.state.canvas.selected(), &shape);
    QVERIFY(skin.state.dragActive);
    QCOMPARE(skin.state.grabPoint, QPoint(300, 200));
    const PropertyPanel& p = skin.panel();
    QCOMPARE(p.caption.value(), QString("VOLUME Object Properties"));
    const QStringList shown = {p.left.value(),   p.top.value(),     p.width.value(),
                               p.height.value(), p.xOffset.value(), p.yOffset.value()};
    QCOMPARE(shown, (QStringList{"100", "50", "80", "30", "3", "-2"}));
    QCOMPARE(label->bounds.topLeft(),
             QPoint(LabelAlignLeft(shape, *label, 3, "left"), LabelAlignTop(shape, *label, -2)));
    QCOMPARE(label->bounds.left(), 108);
  }

  // Without an alignment the label is centred, then shifted by the offsets, as the page
  // build places it.
  void labelWithoutAlignmentIsCentredThenShifted() {
    EditSkin skin;
    skin.build(
        GroupElement("A", QRect(10, 20, 101, 31), "<XOFFSET>6</XOFFSET><YOFFSET>3</YOFFSET>"));
    OverlayObject& shape = skin.shape("Screen_1");
    PressObject(skin.state, shape, QPoint());
    OverlayObject* label = shape.companion(kLabelSuffix);
    QCOMPARE(skin.panel().xOffset.value(), QString("6"));
    QCOMPARE(skin.panel().yOffset.value(), QString("3"));
    QCOMPARE(label->bounds.topLeft(),
             QPoint(LabelAlignLeft(shape, *label, 6, QString()), LabelAlignTop(shape, *label, 3)));
  }

  // Showing an object is not an edit: whatever the fields held before, pressing objects one
  // after the other fills the panel and writes nothing, not even the offsets a bare one lacks.
  void showingAnObjectWritesNothing() {
    EditSkin skin;
    skin.build(GroupElement("WIDE", QRect(0, 0, 200, 40)) +
               GroupElement("BARE", QRect(5, 6, 7, 8)) + GroupElement("SAME", QRect(9, 9, 7, 8)));
    const std::string before = ElementMarkup(skin.state.document.WorkingRoot());
    PressObject(skin.state, skin.shape("Screen_1"), QPoint());
    PressObject(skin.state, skin.shape("Screen_2"), QPoint());
    QCOMPARE(skin.panel().width.value(), QString("7"));
    PressObject(skin.state, skin.shape("Screen_3"), QPoint());
    QCOMPARE(skin.valueOf("BARE", "XOFFSET"), QString("absent"));
    QCOMPARE(skin.valueOf("BARE", "YOFFSET"), QString("absent"));
    QCOMPARE(ElementMarkup(skin.state.document.WorkingRoot()), before);
  }

  void imageShowsTheOffsetsTheBuildLeft() {
    EditSkin skin;
    skin.picture("icons/radio.png", 40, 30);
    skin.build(GroupElement("A", QRect(1, 2, 30, 30), "<XOFFSET>4</XOFFSET><YOFFSET>-2</YOFFSET>"));
    OverlayObject* icon = skin.state.canvas.Create(ObjectKind::OverlayImage, "Icon_2");
    icon->title = "Icon_2";
    icon->elementPath = "SCREENS_RADIO_ICON";
    icon->setPicture(QImage(40, 30, QImage::Format_ARGB32));
    skin.state.canvas.Place(icon);

    PressObject(skin.state, *icon, QPoint(5, 5));
    QCOMPARE(skin.state.canvas.selected(), icon);
    QCOMPARE(skin.panel().caption.value(), QString("Icon_2 Object Properties"));
    QCOMPARE(skin.panel().xOffset.value(), QString("4"));
    QCOMPARE(skin.panel().yOffset.value(), QString("-2"));
    QCOMPARE(skin.panel().width.value(), QString("40"));
  }

  // A copy and its label select the channel shape; the press on a mixer page records the
  // spacing and where the row stands.
  void copySelectsItsChannelShapeAndRecordsTheRow() {
    EditSkin skin;
    skin.buildChannels("Screen_6", "60");
    OverlayObject& copy = skin.shape("Screen_1_Copy3");
    PressObject(skin.state, *copy.companion(kLabelSuffix), QPoint());

    QCOMPARE(skin.state.canvas.selected(), &skin.shape("Screen_1"));
    QCOMPARE(skin.panel().left.value(), QString("100"));
    QCOMPARE(skin.state.mixerSpacing, 60);
    const ChannelDragStart& start = skin.state.channelDragStart;
    QCOMPARE(start.left, 100);
    QCOMPARE(start.copyLefts, (std::vector<int>{160, 220, 280}));
    QCOMPARE(start.copyTops, (std::vector<int>{50, 50, 50}));
  }

  // The message about the failure takes the release, so the press ends its drag at once: a
  // later move without a button held must not move the shape.
  void badMixerSpaceStopsThePressBeforeThePanel() {
    EditSkin skin;
    skin.state.pageKey = "Screen_7";
    skin.build(GroupElement("BAND", QRect(10, 10, 40, 40)), "<MIXERSPACE>7a</MIXERSPACE>");
    const QString error =
        ErrorOf([&] { PressObject(skin.state, skin.shape("Screen_1"), QPoint()); });
    QCOMPARE(error, QString("'7a' is not a valid integer value"));
    QCOMPARE(skin.state.canvas.selected(), &skin.shape("Screen_1"));
    QVERIFY(!skin.state.dragActive);
    QVERIFY(!skin.state.history.InAction());
    QCOMPARE(skin.panel().caption.value(), QString("Object Properties"));
  }
};

}  // namespace pavona

QTEST_MAIN(pavona::SelectionTest)
#include "test_selection.moc"
