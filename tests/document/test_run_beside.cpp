// Work run beside the caller: on a thread of its own, its result or its exception handed over
// when asked for.
#include <QTest>
#include <stdexcept>
#include <thread>

#include "document/run_beside.h"

using namespace pavona;

class RunBesideTest : public QObject {
  Q_OBJECT
 private slots:
  void workRunsOnAnotherThread();
  void exceptionReachesTheCaller();
};

void RunBesideTest::workRunsOnAnotherThread() {
  const std::thread::id caller = std::this_thread::get_id();
  std::future<std::thread::id> ran = RunBeside([] { return std::this_thread::get_id(); });
  QVERIFY(ran.get() != caller);
}

void RunBesideTest::exceptionReachesTheCaller() {
  std::future<int> failed = RunBeside([]() -> int { throw std::runtime_error("no such file"); });
  try {
    failed.get();
    QFAIL("the work's exception was lost");
  } catch (const std::runtime_error& error) {
    QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("no such file"));
  }
}

QTEST_APPLESS_MAIN(RunBesideTest)
#include "test_run_beside.moc"
