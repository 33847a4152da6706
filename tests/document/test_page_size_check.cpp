// The page element's WIDTH and HEIGHT against the page picture, fixed only when the user agrees.
#include <QTest>

#include "document/page_size_check.h"
#include "skin_fixture.h"
#include "support/scripted_prompts.h"

using namespace pavona;

namespace {

const QString kWidthQuestion =
    "Image Width is out of sync with XML Would you like me to Fix the XML?";
const QString kHeightQuestion =
    "Image Height is out of sync with XML Would you like me to Fix the XML?";

}  // namespace

class PageSizeCheckTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;

  // Runs the check of an 800 x 480 picture on a page holding content, with the answers given.
  QByteArray check(const std::string& content, ScriptedPrompts& prompts) {
    SkinDocument document;
    document.Load(folder_.write("<SKIN><SCREENS><RADIO>" + content + "</RADIO></SCREENS></SKIN>"));
    CheckPageImageSize(document, "screens_radio,Radio_Off.png", 800, 480,
                       [&](const std::string& question) {
                         return prompts.AskYesNo(QString::fromStdString(question));
                       });
    return Bytes(ElementMarkup(ResolveElementPath(document, "SCREENS_RADIO")));
  }

 private slots:
  void onlyTheDifferingSideIsAsked() {
    ScriptedPrompts prompts;
    prompts.answerYes();
    const QByteArray page = check("<WIDTH>800</WIDTH><HEIGHT>600</HEIGHT>", prompts);
    QCOMPARE(prompts.questions, QStringList{kHeightQuestion});
    QCOMPARE(page, QByteArray("<RADIO><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT></RADIO>"));
  }

  void noLeavesTheDocument() {
    ScriptedPrompts prompts;
    prompts.answerNo();
    prompts.answerNo();
    const QByteArray page = check("<WIDTH>640</WIDTH><HEIGHT>600</HEIGHT>", prompts);
    QCOMPARE(prompts.questions, (QStringList{kWidthQuestion, kHeightQuestion}));
    QCOMPARE(page, QByteArray("<RADIO><WIDTH>640</WIDTH><HEIGHT>600</HEIGHT></RADIO>"));
  }

  // Texts are compared, so a value that means the same number is still replaced.
  void textsAreCompared_data() {
    QTest::addColumn<QString>("width");
    QTest::newRow("leading zero") << "0800";
    QTest::newRow("blank") << " 800";
    QTest::newRow("plus") << "+800";
  }
  void textsAreCompared() {
    QFETCH(QString, width);
    ScriptedPrompts prompts;
    prompts.answerYes();
    const QByteArray page =
        check("<WIDTH>" + width.toStdString() + "</WIDTH><HEIGHT>480</HEIGHT>", prompts);
    QCOMPARE(prompts.questions, QStringList{kWidthQuestion});
    QCOMPARE(page, QByteArray("<RADIO><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT></RADIO>"));
  }

  // Missing values are created empty by the reads; on No they stay empty.
  void missingValuesAreAskedFor() {
    ScriptedPrompts prompts;
    prompts.answerYes();
    prompts.answerNo();
    const QByteArray page = check("<X>1</X>", prompts);
    QCOMPARE(prompts.questions, (QStringList{kWidthQuestion, kHeightQuestion}));
    QCOMPARE(page, QByteArray("<RADIO><X>1</X><WIDTH>800</WIDTH><HEIGHT/></RADIO>"));
  }

  void matchingSizesAskNothing() {
    ScriptedPrompts prompts;
    const QByteArray page = check("<HEIGHT>480</HEIGHT><WIDTH>800</WIDTH>", prompts);
    QVERIFY(prompts.questions.isEmpty());
    QCOMPARE(page, QByteArray("<RADIO><HEIGHT>480</HEIGHT><WIDTH>800</WIDTH></RADIO>"));
  }
};

QTEST_MAIN(PageSizeCheckTest)
#include "test_page_size_check.moc"
