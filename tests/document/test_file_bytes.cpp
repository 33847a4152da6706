// Writing skin.xml: the file's own write permission is respected, a folder the user may not
// write still lets them save over a file they may write, and the file stays its owner's.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTest>
#include <filesystem>

#include "document/file_bytes.h"
#include "skin_fixture.h"
#include "support/file_size_limit.h"

using namespace pavona;

namespace {

const uid_t kOtherUser = 65534;  // "nobody"

QStringList Entries(const std::string& folder) {
  return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden);
}

// Runs write as another user (when the tests run as root) or as this one, and gives its
// error message, empty when it succeeded.
template <typename Write>
std::string RunAs(uid_t user, Write&& write) {
  if (::geteuid() != 0) {
    try {
      write();
    } catch (const SkinError& error) {
      return error.what();
    }
    return {};
  }
  int pipe[2];
  if (::pipe(pipe) != 0)
    return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::string message;
    if (::setgid(user) != 0 || ::setuid(user) != 0) {
      message = "cannot change user";
    } else {
      try {
        write();
      } catch (const SkinError& error) {
        message = error.what();
      }
    }
    const bool written = ::write(pipe[1], message.data(), message.size()) >= 0;
    ::_exit(written ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string message;
  char chunk[512];
  for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
    message.append(chunk, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return message;
}

}  // namespace

class FileBytesTest : public QObject {
  Q_OBJECT

 private slots:
  // The rename would replace a read-only file without a word.
  void readOnlyFileIsRefused() {
    SkinFolder folder;
    const std::string file = folder.write("old");
    QCOMPARE(::chmod(file.c_str(), 0444), 0);
    QCOMPARE(ErrorFrom([&] { WriteFileAtomically(file, "new"); }),
             "Cannot write file \"" + QString::fromStdString(file) + "\". Permission denied");
    QCOMPARE(Bytes(folder.read()), QByteArray("old"));
    QCOMPARE(Entries(folder.path(".")), QStringList{"skin.xml"});
  }

  // A folder the user may not write: the file they may write is overwritten in place, and
  // a write that fails half-way says the file may be incomplete.
  void readOnlyFolderOverwritesInPlace_data() {
    QTest::addColumn<int>("limit");  // largest file the write may make; 0: none
    QTest::addColumn<QString>("error");
    QTest::newRow("fits") << 0 << QString();
    QTest::newRow("too large") << 4
                               << "Cannot write file \"%1\". File too large. The file may now "
                                  "be incomplete.";
  }
  void readOnlyFolderOverwritesInPlace() {
    QFETCH(int, limit);
    QFETCH(QString, error);
    SkinFolder folder;
    const std::string skin = folder.path("skin");
    std::filesystem::create_directory(skin);
    const std::string file = skin + "/skin.xml";
    folder.write("old contents", "skin/skin.xml");
    const uid_t user = ::geteuid() == 0 ? kOtherUser : ::geteuid();
    QCOMPARE(::chown(file.c_str(), user, user), 0);
    QCOMPARE(::chmod(folder.path(".").c_str(), 0755), 0);
    QCOMPARE(::chmod(skin.c_str(), 0555), 0);

    const std::string message = RunAs(user, [&] {
      if (limit == 0)
        return WriteFileAtomically(file, "new contents");
      FileSizeLimit small(static_cast<rlim_t>(limit));
      WriteFileAtomically(file, "new contents");
    });
    ::chmod(skin.c_str(), 0755);
    QCOMPARE(QString::fromStdString(message),
             error.isEmpty() ? error : error.arg(QString::fromStdString(file)));
    QCOMPARE(Bytes(folder.read("skin/skin.xml")), QByteArray(limit ? "new " : "new contents"));
    QCOMPARE(Entries(skin), QStringList{"skin.xml"});
    struct stat info;
    QCOMPARE(::stat(file.c_str(), &info), 0);
    QCOMPARE(info.st_uid, user);
  }

  // Saving another user's file as root leaves it theirs.
  void savedFileKeepsOwnerAndGroup() {
    if (::geteuid() != 0)
      QSKIP("only root can give a file to another user");
    SkinFolder folder;
    const std::string file = folder.write("old");
    QCOMPARE(::chown(file.c_str(), kOtherUser, kOtherUser + 1), 0);
    WriteFileAtomically(file, "new");
    struct stat info;
    QCOMPARE(::stat(file.c_str(), &info), 0);
    QCOMPARE(info.st_uid, kOtherUser);
    QCOMPARE(info.st_gid, kOtherUser + 1);
    QCOMPARE(Bytes(folder.read()), QByteArray("new"));
  }
};

QTEST_APPLESS_MAIN(FileBytesTest)
#include "test_file_bytes.moc"
