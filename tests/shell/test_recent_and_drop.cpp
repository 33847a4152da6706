// Ways into a skin beside File, Open: the recent skins, a file or folder dropped on the window;
// and the window's place kept between runs.
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTest>

#include "shell/recent_skins.h"
#include "shell_fixture.h"

using namespace pavona;

namespace {

// The actions of File, Open Recent as the user sees them when it opens.
QList<QAction*> RecentActions(Editor& editor) {
  // Emitting aboutToShow lets the menu rebuild its items from the settings, as it does when the
  // user opens it; separators are left out so index 0 is the newest skin and the last action is
  // Clear Menu.
  QMenu* menu = editor.c().recentMenu;
  emit menu->aboutToShow();
  QList<QAction*> actions;
  for (QAction* action : menu->actions())
    if (!action->isSeparator())
      actions << action;
  return actions;
}

// Drops the local path on the window; whether the window took the drop.
bool Drop(Editor& editor, const QString& path) {
  // The drop is sent only when the drag enter was accepted, as a window that refuses the enter
  // gets no drop; the mime data on the stack outlives both events.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&editor.form, &enter);
  if (!enter.isAccepted())
    return false;
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&editor.form, &drop);
  return drop.isAccepted();
}

}  // namespace

class RecentAndDropTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void recentSkinsKeepTheNewestTen();
  void openRecentOpensAndMarksMissingFiles();
  void droppedPathsNameTheirSkinFile_data();
  void droppedPathsNameTheirSkinFile();
  void dropOpensTheSkinAskingFirst();
  void windowKeepsItsPlace();

 private:
  std::unique_ptr<CatalogSkinFixture> skin_;
};

void RecentAndDropTest::initTestCase() {
  // The settings go to the test folders, never to the user's own.
  QStandardPaths::setTestModeEnabled(true);
}

void RecentAndDropTest::init() {
  // Clearing the settings before each test keeps the recent skins and the window's place from an
  // earlier test out of this one.
  QSettings(QStringLiteral("Pavona"), QCoreApplication::applicationName()).clear();
  skin_ = std::make_unique<CatalogSkinFixture>();
  skin_->addPicture("Screens/main_off.png");
  skin_->writeSkinXmlShownAsIs();
}

// After twelve adds the list holds 11 down to 2, the newest first; adding 5 again moves it to the
// top, so the list reads 5, 11 to 6, 4, 3, 2, still ten long.
void RecentAndDropTest::recentSkinsKeepTheNewestTen() {
  QSettings settings(QStringLiteral("Pavona"), QCoreApplication::applicationName());
  RecentSkins recent(settings);
  for (int i = 0; i < 12; ++i)
    recent.Add(QStringLiteral("/skins/%1/skin.xml").arg(i));
  recent.Add(QStringLiteral("/skins/5/skin.xml"));  // again: to the top, once
  QStringList expected = {"/skins/5/skin.xml"};
  for (int i = 11; i >= 2; --i)
    if (i != 5)
      expected << QStringLiteral("/skins/%1/skin.xml").arg(i);
  QCOMPARE(recent.Files(), expected);
  // Removing one of the ten leaves nine, and the removed path is gone.
  recent.Remove(QStringLiteral("/skins/11/skin.xml"));
  QCOMPARE(recent.Files().size(), RecentSkins::kMostKept - 1);
  QVERIFY(!recent.Files().contains(QStringLiteral("/skins/11/skin.xml")));
}

void RecentAndDropTest::openRecentOpensAndMarksMissingFiles() {
  CatalogSkinFixture gone;
  gone.addPicture("Screens/main_off.png");
  const QString goneFile = gone.writeSkinXmlShownAsIs();
  const QString skinFile = skin_->file("skin.xml");
  {
    // Opened in this order, the kept skin is the newest and comes first in the next window's menu.
    Editor first;
    first.open(goneFile);
    first.open(skinFile);
    QVERIFY(first.form.close());
  }
  QVERIFY(QFile::remove(goneFile));

  Editor editor;
  QList<QAction*> actions = RecentActions(editor);
  QCOMPARE(actions.size(), 3);  // two skins and Clear Menu
  QCOMPARE(actions[0]->text(), skinFile);
  // A skin file that no longer exists is marked in its action's text when the menu opens.
  QCOMPARE(actions[1]->text(), goneFile + " (missing)");
  actions[0]->trigger();
  QCOMPARE(editor.state().skinFileName, skinFile.toStdString());

  // Choosing the missing skin tells the user once, keeps the open skin and drops the entry, so the
  // menu then has one skin and Clear Menu.
  RecentActions(editor)[1]->trigger();
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains("no longer exists"),
           qPrintable(editor.prompts.messages.front()));
  QCOMPARE(editor.state().skinFileName, skinFile.toStdString());
  actions = RecentActions(editor);
  QCOMPARE(actions.size(), 2);
  actions.back()->trigger();  // Clear Menu
  actions = RecentActions(editor);
  QCOMPARE(actions.size(), 1);
  // Once cleared, the menu keeps one action, disabled.
  QVERIFY(!actions.front()->isEnabled());
}

// Dropped paths are relative to the skin's folder, an empty one being the folder itself; an empty
// skin file means the dropped path names no skin.
void RecentAndDropTest::droppedPathsNameTheirSkinFile_data() {
  QTest::addColumn<QString>("dropped");
  QTest::addColumn<QString>("skinFile");
  QTest::newRow("the skin file") << "skin.xml"
                                 << "skin.xml";
  QTest::newRow("its folder") << ""
                              << "skin.xml";
  // SKIN.XML in Other is still taken as the skin file.
  QTest::newRow("a folder, letter case aside") << "Other"
                                               << "Other/SKIN.XML";
  QTest::newRow("a picture") << "Screens/main_off.png" << QString();
  QTest::newRow("a folder without a skin") << "Screens" << QString();
  QTest::newRow("nothing there") << "missing/skin.xml" << QString();
}

void RecentAndDropTest::droppedPathsNameTheirSkinFile() {
  QFETCH(QString, dropped);
  QFETCH(QString, skinFile);
  // Written for each row, so every row sees Other beside the skin.
  skin_->writeText("Other/SKIN.XML", "<SKIN/>");
  const QString expected = skinFile.isEmpty() ? QString() : skin_->file(skinFile);
  QCOMPARE(SkinFileOfDroppedPath(skin_->file(dropped)), expected);
}

void RecentAndDropTest::dropOpensTheSkinAskingFirst() {
  CatalogSkinFixture other;
  other.addPicture("Screens/main_off.png");
  const QString otherFile = other.writeSkinXmlShownAsIs();
  Editor editor;
  // A picture is refused; the skin's folder opens its skin.xml.
  QVERIFY(!Drop(editor, skin_->file("Screens/main_off.png")));
  QVERIFY(Drop(editor, skin_->folder()));
  QCOMPARE(editor.state().skinFileName, skin_->file("skin.xml").toStdString());

  {
    // The edit inside a UserAction is one undo step and leaves unsaved changes, so the next drop
    // asks first.
    const UserAction edit(editor.state().history, QStringLiteral("Set X"));
    WriteValue(ResolveElementPath(editor.state().document, "SCREENS_MAIN"), "X", "5");
  }
  editor.prompts.answerCancel();
  // A cancelled question still takes the drop but keeps the skin open; discarding then opens the
  // other skin.
  QVERIFY(Drop(editor, otherFile));
  QCOMPARE(editor.prompts.saveQuestions.size(), 1);
  QCOMPARE(editor.state().skinFileName, skin_->file("skin.xml").toStdString());
  editor.prompts.answerDiscard();
  QVERIFY(Drop(editor, otherFile));
  QCOMPARE(editor.state().skinFileName, otherFile.toStdString());
}

// The test screen is smaller than the window, and Qt keeps a restored window's top on the
// screen: the place is checked across.
void RecentAndDropTest::windowKeepsItsPlace() {
  // The place a closed window had is where the next window opens: 37 to the right, then 50 to the
  // left of that.
  int left = 0;
  {
    Editor first;
    first.form.move(first.form.pos() + QPoint(37, 0));
    left = first.form.x();
    QVERIFY(first.form.close());
  }
  Editor again;
  QCOMPARE(again.form.x(), left);
  Editor moved;
  moved.form.move(moved.form.pos() - QPoint(50, 0));
  QVERIFY(moved.form.close());
  Editor third;
  QCOMPARE(third.form.x(), left - 50);
}

QTEST_MAIN(RecentAndDropTest)
#include "test_recent_and_drop.moc"
