// The chain inside a colour panel: picker, preview, colour text, picker again.
#include <QSignalSpy>
#include <QTest>

#include "support/scripted_prompts.h"
#include "text/colour_chain.h"

using namespace pavona;

namespace {

const QString kInvalid = QStringLiteral("Invalid Color string");

}  // namespace

class ColourChainTest : public QObject {
  Q_OBJECT

 private slots:
  void typedTextBecomesTheCanonicalColour_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no hash") << "FF0000" << QColor(255, 0, 0) << "#FF0000";
    QTest::newRow("lower case") << "#00ff80" << QColor(0, 255, 128) << "#00FF80";
    QTest::newRow("already canonical") << "#123456" << QColor(0x12, 0x34, 0x56) << "#123456";
  }
  void typedTextBecomesTheCanonicalColour() {
    QFETCH(QString, typed);
    QFETCH(QColor, colour);
    QFETCH(QString, shown);
    ScriptedPrompts prompts;
    ColourChain chain(prompts);
    chain.setText(typed);
    QCOMPARE(chain.pickerColour(), colour);
    QCOMPARE(chain.previewColour(), colour);
    QCOMPARE(chain.text(), shown);
    QVERIFY(prompts.messages.isEmpty());
  }

  // Each step reports once, the field's second change sets the picker to the same colour,
  // and the unchanged preview ends the chain.
  void chainEndsAtTheUnchangedPreview() {
    ScriptedPrompts prompts;
    ColourChain chain(prompts);
    QSignalSpy picker(&chain, &ColourChain::pickerColourChanged);
    QSignalSpy preview(&chain, &ColourChain::previewColourChanged);
    QSignalSpy text(&chain, &ColourChain::textChanged);
    chain.setText(QStringLiteral("ff0000"));
    QCOMPARE(picker.count(), 2);
    QCOMPARE(preview.count(), 1);
    QCOMPARE(text.count(), 2);
    QCOMPARE(text.at(1).at(0).toString(), QStringLiteral("#FF0000"));

    // The same colour again reaches the preview unchanged: the text stays as it is.
    chain.setPickerColour(Qt::red);
    QCOMPARE(picker.count(), 3);
    QCOMPARE(preview.count(), 1);
    QCOMPARE(text.count(), 2);
  }

  void pickerColourRewritesTheText() {
    ScriptedPrompts prompts;
    ColourChain chain(prompts);
    QCOMPARE(chain.text(), QStringLiteral("#000000"));
    chain.setPickerColour(QColor::fromHsv(240, 255, 255));
    QCOMPARE(chain.previewColour(), QColor(0, 0, 255));
    QCOMPARE(chain.previewColour().spec(), QColor::Rgb);
    QCOMPARE(chain.text(), QStringLiteral("#0000FF"));
  }

  void badTextShowsTheMessageAndKeepsTheColour_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("one character") << "F";
    QTest::newRow("five characters") << "#FF00";
    QTest::newRow("eight characters") << "#FF00001";
    QTest::newRow("not a hex digit") << "#GG0000";
    QTest::newRow("blank") << " ";
  }
  // A bad text keeps the colour and is marked, not answered with a message, until the user
  // commits it (Enter).
  void badTextShowsTheMessageAndKeepsTheColour() {
    QFETCH(QString, typed);
    ScriptedPrompts prompts;
    ColourChain chain(prompts);
    chain.setPickerColour(Qt::green);
    QSignalSpy problems(&chain, &ColourChain::textProblem);
    chain.setText(typed);
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.front().front().toString(), kInvalid);
    QCOMPARE(chain.pickerColour(), QColor(Qt::green));
    QCOMPARE(chain.previewColour(), QColor(Qt::green));
    QCOMPARE(chain.text(), typed);
    QVERIFY(!chain.commitText());
    QCOMPARE(prompts.messages, QStringList{kInvalid});
    chain.revertText();
    QCOMPARE(chain.text(), QStringLiteral("#00FF00"));
    QCOMPARE(problems.back().front().toString(), QString());
  }

  // Typing a colour character by character: the five incomplete prefixes are marked, none is
  // answered with a message, and the whole text gives the colour.
  void typingCharacterByCharacter() {
    ScriptedPrompts prompts;
    ColourChain chain(prompts);
    QSignalSpy problems(&chain, &ColourChain::textProblem);
    chain.setText(QString());
    for (const char* prefix : {"1", "12", "123", "1234", "12345", "123456"})
      chain.setText(QString::fromLatin1(prefix));
    QVERIFY(prompts.messages.isEmpty());
    QStringList said;
    for (const QList<QVariant>& problem : problems)
      said << problem.front().toString();
    // The last one is the canonical text the colour writes back.
    QCOMPARE(said, (QStringList{QString(), kInvalid, kInvalid, kInvalid, kInvalid, kInvalid,
                                QString(), QString()}));
    QCOMPARE(chain.previewColour(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(chain.text(), QStringLiteral("#123456"));
    QVERIFY(chain.commitText());
    QVERIFY(prompts.messages.isEmpty());
  }
};

QTEST_GUILESS_MAIN(ColourChainTest)
#include "test_colour_chain.moc"
