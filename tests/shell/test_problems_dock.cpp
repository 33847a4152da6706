// The Problems dock: Check Skin runs without holding the window, lists the problems by page
// with their count in the status bar, and a double-click shows the page and selects the
// object; the check leaves the working document and the skin file as they were.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "sample_skin_client/sample_skin.h"
#include "shell/problems_model.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/problems_dock.h"
#include "support/scripted_prompts.h"

using namespace pavona;

namespace {

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The problem row whose message holds text, or an invalid index.
QModelIndex ProblemRow(const QAbstractItemModel& model, const QString& text) {
  for (int page = 0; page < model.rowCount(); ++page) {
    const QModelIndex pageIndex = model.index(page, 0);
    for (int row = 0; row < model.rowCount(pageIndex); ++row) {
      const QModelIndex message = model.index(row, ProblemsModel::MessageColumn, pageIndex);
      if (message.data().toString().contains(text))
        return message;
    }
  }
  return QModelIndex();
}

}  // namespace

class ProblemsDockTest : public QObject {
  Q_OBJECT

 private slots:
  void doubleClickShowsThePageAndSelectsTheObject() {
    QTemporaryDir dir;
    const QString skin = WriteSampleSkin(dir.filePath("sample"));
    QVERIFY(!skin.isEmpty());
    // The radio's first button reaches past the right edge of its 800 pixel picture.
    QByteArray text = ReadAll(skin);
    const QByteArray button = "<SEEKDOWN>\r\n          <X>20</X>";
    QVERIFY(text.contains(button));
    text.replace(button, "<SEEKDOWN>\r\n          <X>760</X>");
    {
      QFile out(skin);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(text);
    }

    ScriptedPrompts prompts;
    MainWindow form(prompts);
    form.show();
    QVERIFY(form.OpenSkinFile(skin));
    const MainWindowControls& c = form.controls();
    QVERIFY(!c.problemsDock->isVisible());

    // View, Problems opens the list and checks the skin.
    QSignalSpy checked(&form, &MainWindow::skinChecked);
    c.problemsAction->trigger();
    // The check runs on its own thread: the window is back before it ends.
    QVERIFY(c.problemsDock->isVisible());
    QVERIFY(c.problemsDock->progressBar()->isVisible());
    QCOMPARE(checked.count(), 0);
    QVERIFY(checked.wait(30000));
    QVERIFY(!c.problemsDock->progressBar()->isVisible());
    QVERIFY(c.problemCount->text().endsWith(" in 51 pages"));

    QTreeView* view = c.problemsDock->view();
    const QModelIndex problem = ProblemRow(*view->model(), "The object SEEKDOWN");
    QVERIFY(problem.isValid());
    QCOMPARE(problem.parent().data().toString().section(' ', 0, 0),
             QStringLiteral("SCREENS_RADIO"));
    QVERIFY(problem.data().toString().contains("lies partly outside the page picture"));
    QCOMPARE(problem.siblingAtColumn(ProblemsModel::ElementColumn).data().toString(),
             QStringLiteral("SCREENS_RADIO TUNER/SEEKDOWN"));
    QCOMPARE(form.state().pageKey, QStringLiteral("Screen_0"));

    const QModelIndex severity = problem.siblingAtColumn(ProblemsModel::SeverityColumn);
    view->scrollTo(severity);
    const QPoint at = view->visualRect(severity).center();
    // A double-click is a press, then the second press that the view takes as its double.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(form.state().pageKey, QStringLiteral("Screen_9"));
    const OverlayObject* selected = form.state().canvas.selected();
    QVERIFY(selected);
    QCOMPARE(selected->elementPath, QStringLiteral("SCREENS_RADIO_TUNER_SEEKDOWN"));
    QCOMPARE(c.leftField->text(), QStringLiteral("760"));

    // Checking is no change: nothing to save, nothing written.
    QVERIFY(!form.HasUnsavedChanges());
    QCOMPARE(ReadAll(skin), text);
    QVERIFY(prompts.messages.isEmpty());
  }

  void checksTheWorkingDocumentWithItsUnsavedChanges() {
    QTemporaryDir dir;
    const QString skin = WriteSampleSkin(dir.filePath("sample"));
    QVERIFY(!skin.isEmpty());
    const QByteArray onDisk = ReadAll(skin);
    ScriptedPrompts prompts;
    MainWindow form(prompts);
    form.show();
    QVERIFY(form.OpenSkinFile(skin));
    QSignalSpy checked(&form, &MainWindow::skinChecked);
    form.CheckSkin();
    QVERIFY(checked.wait(30000));
    const QAbstractItemModel& problems = *form.controls().problemsDock->view()->model();
    QVERIFY(!ProblemRow(problems, "'abc' is not a valid").isValid());

    // An unsaved value the page builds cannot read is found, though the file lacks it.
    WriteValue(ResolveElementPath(form.state().document, "DIALOGS_OKBOX_CHOICES_OK"), "X", "abc");
    QTest::mouseClick(form.controls().problemsDock->checkButton(), Qt::LeftButton);
    QVERIFY(checked.wait(30000));
    const QModelIndex problem = ProblemRow(problems, "'abc' is not a valid");
    QVERIFY(problem.isValid());
    QCOMPARE(problem.siblingAtColumn(ProblemsModel::SeverityColumn).data().toString(),
             QStringLiteral("error"));
    QCOMPARE(ReadValue(ResolveElementPath(form.state().document, "DIALOGS_OKBOX_CHOICES_OK"), "X"),
             std::string("abc"));
    QCOMPARE(ReadAll(skin), onDisk);
  }
};

QTEST_MAIN(ProblemsDockTest)
#include "test_problems_dock.moc"
