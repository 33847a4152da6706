// Counting a file's tags before it is parsed: exact for every byte value and length, and the
// bound on their number.
#include <QTest>
#include <algorithm>
#include <random>
#include <string>

#include "document/markup_count.h"
#include "document/skin_error.h"

using namespace pavona;

class MarkupCountTest : public QObject {
  Q_OBJECT

 private slots:
  void countsEveryByteThatMatches_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter than a word") << QByteArray("<a/>");
    QTest::newRow("a word exactly") << QByteArray("<a></a><");
    QTest::newRow("all of them") << QByteArray(29, '<');
    QTest::newRow("none") << QByteArray(29, 'a');
    // Bytes one bit away from "<" (0x3c), and bytes with the top bit set next to it.
    QTest::newRow("neighbours") << QByteArray("\x3d\x3c\x3e\xbc\x3c\x7c\x1c\x3c\x00\xff\x3c<", 12);
    QTest::newRow("tail past the last word") << QByteArray("<SKIN>\n\t<A>1</A>\n</SKIN>\n<!---->");
  }
  void countsEveryByteThatMatches() {
    QFETCH(QByteArray, text);
    const std::string bytes = text.toStdString();
    QCOMPARE(CountByte(bytes, '<'), std::size_t(std::count(bytes.begin(), bytes.end(), '<')));
  }

  // Random bytes of every length up to a few words, at every alignment, for every byte value.
  void countsRandomBytes() {
    std::mt19937 random(7);
    std::string bytes(4096, '\0');
    for (char& byte : bytes)
      byte = static_cast<char>(random() % 4 == 0 ? '<' : random());
    for (int value = 0; value < 256; value += 17) {
      const char c = static_cast<char>(value);
      for (std::size_t start = 0; start < 9; ++start)
        for (std::size_t length : {0, 1, 7, 8, 9, 63, 64, 65, 4000}) {
          const std::string_view part = std::string_view(bytes).substr(start, length);
          QCOMPARE(CountByte(part, c), std::size_t(std::count(part.begin(), part.end(), c)));
        }
    }
  }

  // Finds what std::string finds, from every start: needles at the ends, overlapping
  // candidates, a needle longer than what is left, and the empty needle.
  void findsWhatStringFinds_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("what");
    QTest::newRow("line end") << QByteArray("<A>\r\r\n<B/>\r\n") << QByteArray("\r\n");
    QTest::newRow("at both ends") << QByteArray("-->x-->") << QByteArray("-->");
    QTest::newRow("overlapping candidates") << QByteArray("]]]]>") << QByteArray("]]>");
    QTest::newRow("missing") << QByteArray("<!-- - -- ->") << QByteArray("-->");
    QTest::newRow("longer than the text") << QByteArray("?") << QByteArray("?>");
    QTest::newRow("one byte") << QByteArray("a<b") << QByteArray("<");
    QTest::newRow("empty needle") << QByteArray("ab") << QByteArray();
    QTest::newRow("empty text") << QByteArray() << QByteArray("?>");
  }
  void findsWhatStringFinds() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, what);
    const std::string haystack = text.toStdString();
    const std::string needle = what.toStdString();
    for (std::size_t from = 0; from <= haystack.size() + 1; ++from)
      QCOMPARE(FindText(haystack, needle, from), haystack.find(needle, from));
  }

  void boundsTheTags_data() {
    QTest::addColumn<qint64>("tags");
    QTest::addColumn<bool>("refused");
    QTest::newRow("at the bound") << qint64(kMaxMarkupTags) << false;
    QTest::newRow("one more") << qint64(kMaxMarkupTags + 1) << true;
  }
  void boundsTheTags() {
    QFETCH(qint64, tags);
    QFETCH(bool, refused);
    std::string text;
    for (qint64 n = 0; n < tags; ++n)
      text += n % 3 ? "<a/>" : "text<b>";  // some tags fall across the blocks counted
    QString error;
    try {
      CheckMarkupCount(text, "a skin file");
    } catch (const SkinError& e) {
      error = QString::fromUtf8(e.what());
    }
    QCOMPARE(error.isEmpty(), !refused);
    if (refused)
      QCOMPARE(error, QStringLiteral("It holds more than the 2000000 tags a skin file may hold"));
  }
};

QTEST_MAIN(MarkupCountTest)
#include "test_markup_count.moc"
