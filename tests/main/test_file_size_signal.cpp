// A save past the file-size limit fails like any refused write instead of ending the editor.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <string>

#include "document/file_bytes.h"
#include "document/file_write.h"
#include "document/skin_error.h"
#include "main/file_size_signal.h"

using namespace pavona;

// Checks that a save running into RLIMIT_FSIZE throws SkinError instead of ending the process
// through SIGXFSZ. A forked child resets the signal to its default, calls IgnoreFileSizeSignal,
// lowers the limit and writes through WriteFileAtomically, then sends the caught message back
// through a pipe. The parent reads until end of file, waits for the child and checks that it
// exited by itself with the expected message, and that only the old file is left, holding its old
// bytes.
class FileSizeSignalTest : public QObject {
  Q_OBJECT

 private slots:
  void saveBeyondTheLimitFailsAndLeavesNoTemporaryFile();
};

void FileSizeSignalTest::saveBeyondTheLimitFailsAndLeavesNoTemporaryFile() {
  QTemporaryDir folder;
  const std::string fileName = folder.filePath("skin.xml").toStdString();
  const std::string old = "<SKIN/>\n";
  WriteFileAtomically(fileName, old);

  // The editor's start in a child process, which the signal would end: default handling, the
  // program's own setting, then a write four times the limit.
  int channel[2];
  QCOMPARE(::pipe(channel), 0);
  const pid_t child = ::fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    ::close(channel[0]);
    std::signal(SIGXFSZ, SIG_DFL);
    IgnoreFileSizeSignal();
    // Soft limit of 1024 bytes with no hard limit; the 4096-byte write goes past it.
    const rlimit limit{1024, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string message = "no error";
    try {
      WriteFileAtomically(fileName, std::string(4096, 'x'));
    } catch (const SkinError& error) {
      message = error.what();
    }
    // _exit ends the forked copy without running the test framework's exit handlers; the status is
    // 1 if the whole message did not reach the pipe.
    const ssize_t written = ::write(channel[1], message.data(), message.size());
    ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
  }
  ::close(channel[1]);
  std::string message;
  char chunk[256];
  for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
    message.append(chunk, static_cast<std::size_t>(n));
  ::close(channel[0]);
  int status = 0;
  QCOMPARE(::waitpid(child, &status, 0), child);

  QVERIFY2(!WIFSIGNALED(status), qPrintable(QString("ended by signal %1").arg(WTERMSIG(status))));
  QVERIFY(WIFEXITED(status));
  QCOMPARE(WEXITSTATUS(status), 0);
  QCOMPARE(QString::fromStdString(message),
           QString::fromStdString("Cannot write file \"" + fileName + "\". File too large"));
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"skin.xml"});
  QCOMPARE(QString::fromStdString(ReadFileBytes(fileName)), QString::fromStdString(old));
}

QTEST_APPLESS_MAIN(FileSizeSignalTest)
#include "test_file_size_signal.moc"
