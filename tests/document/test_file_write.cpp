// Saving skin.xml: the file's own write permission is respected; a file that a new one cannot
// stand in for (a folder the user may not write, hard links, an owner or group the user may
// not give) is overwritten in place, its old contents kept meanwhile; owner, group, mode and
// extended attributes stay; links are written through; a killed save leaves nothing for long.
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "document/file_write.h"
#include "document/in_place_write.h"
#include "skin_fixture.h"
#include "support/file_size_limit.h"

using namespace pavona;

namespace {

const uid_t kOtherUser = 65534;  // "nobody"
const uid_t kTeamMate = 65533;   // another designer
const gid_t kDesigners = 4242;   // the group a team shares its skins in
const gid_t kOtherTeam = 4343;

QStringList Entries(const std::string& folder) {
  return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden);
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// text with %1, %2, ... replaced by names (a name may itself hold a percent sign).
QString Filled(QString text, const QStringList& names) {
  for (int i = names.size(); i > 0; --i)
    text.replace('%' + QString::number(i), names[i - 1]);
  return text;
}

// Runs write in a child process as user, a member of groups, when the tests run as root (or
// here, as this user, when they do not), and gives its error message, empty when it succeeded.
template <typename Write>
std::string RunAs(uid_t user, const std::vector<gid_t>& groups, Write&& write) {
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
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(user) != 0 ||
        ::setuid(user) != 0) {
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

// The user a test saves as: "nobody" when the tests run as root, else this user.
uid_t SavingUser() {
  return ::geteuid() == 0 ? kOtherUser : ::geteuid();
}

struct stat StatOf(const std::string& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info;
}

// Every extended attribute of file, with its value.
QMap<QString, QByteArray> Attributes(const std::string& file) {
  QMap<QString, QByteArray> attributes;
  QByteArray names(65536, '\0');
  const ssize_t size = ::listxattr(file.c_str(), names.data(), names.size());
  for (const QByteArray& name : names.left(size > 0 ? size : 0).split('\0')) {
    if (name.isEmpty())
      continue;
    QByteArray value(65536, '\0');
    const ssize_t length = ::getxattr(file.c_str(), name.constData(), value.data(), value.size());
    attributes[QString::fromLatin1(name)] = value.left(length > 0 ? length : 0);
  }
  return attributes;
}

// An access control list as the system stores it: version 2, then {tag, permissions, id}.
enum AclTag : quint16 {
  kOwner = 0x01,
  kUser = 0x02,
  kOwningGroup = 0x04,
  kMask = 0x10,
  kOthers = 0x20
};
QByteArray Acl(std::initializer_list<std::array<quint32, 3>> entries) {
  QByteArray blob;
  const auto add = [&](auto value) {
    value = qToLittleEndian(value);
    blob.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  add(quint32{2});
  for (const auto& [tag, permissions, id] : entries) {
    add(static_cast<quint16>(tag));
    add(static_cast<quint16>(permissions));
    add(id);
  }
  return blob;
}
const quint32 kNoId = 0xFFFFFFFF;

bool SetAttribute(const std::string& file, const char* name, const QByteArray& value) {
  return ::setxattr(file.c_str(), name, value.constData(), value.size(), 0) == 0;
}

// What a save killed at its write leaves: a child process saves and is killed (SIGKILL, as by
// kill -9) at its first write past a file size limit.
void KillSaveAtTheWrite(const std::string& file, const std::string& backups) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{4096, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
    try {
      WriteFileAtomically(file, std::string(65536, 'x'), backups);
    } catch (const SkinError&) {
    }
    ::_exit(0);
  }
  int status = 0;
  QCOMPARE(::waitpid(child, &status, 0), child);
  QVERIFY(WIFSIGNALED(status));
  QCOMPARE(WTERMSIG(status), SIGKILL);
}

}  // namespace

class FileWriteTest : public QObject {
  Q_OBJECT

 private slots:
  // The rename would replace a read-only file without a word, and a pipe with a file (and a
  // write in place would wait on it for ever). (%1 the file)
  void fileThatMayNotBeWrittenIsRefused_data() {
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("error");
    QTest::newRow("read-only file") << false << "Cannot write file \"%1\". Permission denied";
    QTest::newRow("pipe") << true << "Cannot write file \"%1\". It is not a regular file.";
  }
  void fileThatMayNotBeWrittenIsRefused() {
    QFETCH(bool, pipe);
    QFETCH(QString, error);
    SkinFolder folder;
    const std::string file = folder.path();
    if (pipe)
      QCOMPARE(::mkfifo(file.c_str(), 0644), 0);
    else
      QCOMPARE(::chmod(folder.write("old").c_str(), 0444), 0);
    QCOMPARE(ErrorFrom([&] { WriteFileAtomically(file, "new", folder.path("data")); }),
             Filled(error, {Q(file)}));
    const struct stat info = StatOf(file);
    QCOMPARE(S_ISFIFO(info.st_mode), pipe);
    if (!pipe)
      QCOMPARE(Bytes(folder.read()), QByteArray("old"));
    QCOMPARE(QDir(Q(folder.path(".")))
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"skin.xml"});
  }

  // A folder the user may not write: the file they may write is overwritten in place. Its old
  // contents are copied to the data folder first and put back when the write fails; when no
  // copy can be made the file is not touched. (%1 the file, %2 the backup folder)
  void readOnlyFolderOverwritesInPlace_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<int>("limit");  // largest file the write may make; 0: none
    QTest::addColumn<bool>("backupsWritable");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("fits") << QByteArray("old") << 0 << true << QString()
                          << QByteArray("new contents");
    QTest::newRow("too large, put back")
        << QByteArray("old") << 8 << true
        << "Cannot write file \"%1\". File too large. Its old contents were put back."
        << QByteArray("old");
    // A size limit that would keep the old contents from going back stops their copy first,
    // so a write whose old contents cannot be put back is not reached here.
    QTest::newRow("no room for the copy either")
        << QByteArray("old contents") << 4 << true
        << "Cannot write file \"%1\". No copy of its old contents could be kept in \"%2\" while "
           "it is overwritten in place: File too large. The file is unchanged."
        << QByteArray("old contents");
    QTest::newRow("no folder for the copy")
        << QByteArray("old") << 0 << false
        << "Cannot write file \"%1\". No copy of its old contents could be kept in \"%2\" while "
           "it is overwritten in place: Permission denied. The file is unchanged."
        << QByteArray("old");
  }
  void readOnlyFolderOverwritesInPlace() {
    QFETCH(QByteArray, old);
    QFETCH(int, limit);
    QFETCH(bool, backupsWritable);
    QFETCH(QString, error);
    QFETCH(QByteArray, onDisk);
    SkinFolder folder;
    const std::string skin = folder.path("skin");
    const std::string data = folder.path("data");
    const std::string backups = data + "/save-backups";
    std::filesystem::create_directory(skin);
    std::filesystem::create_directory(data);
    const std::string file = folder.write(old.toStdString(), "skin/skin.xml");
    const uid_t user = SavingUser();
    QCOMPARE(::chown(file.c_str(), user, user), 0);
    if (::geteuid() == 0)
      QCOMPARE(::chown(data.c_str(), backupsWritable ? user : 0, 0), 0);
    QCOMPARE(::chmod(data.c_str(), backupsWritable ? 0755 : 0555), 0);
    QCOMPARE(::chmod(folder.path(".").c_str(), 0755), 0);
    QCOMPARE(::chmod(skin.c_str(), 0555), 0);

    const std::string message = RunAs(user, {}, [&] {
      if (limit == 0)
        return WriteFileAtomically(file, "new contents", backups);
      FileSizeLimit small(static_cast<rlim_t>(limit));
      WriteFileAtomically(file, "new contents", backups);
    });
    ::chmod(skin.c_str(), 0755);
    ::chmod(data.c_str(), 0755);

    QCOMPARE(Q(message), Filled(error, {Q(file), Q(backups)}));
    QCOMPARE(Bytes(folder.read("skin/skin.xml")), onDisk);
    QCOMPARE(Entries(backups), QStringList());
    QCOMPARE(Entries(skin), QStringList{"skin.xml"});
    QCOMPARE(StatOf(file).st_uid, user);
  }

  // The old contents of an overwrite in place are kept in the folder the window keeps its
  // recovery files in (the user's data folder).
  void backupsGoToTheDataFolder_data() {
    QTest::addColumn<QString>("dataHome");  // XDG_DATA_HOME; empty: unset
    QTest::newRow("data folder set") << "/srv/designer data";
    QTest::newRow("data folder not set") << QString();
  }
  void backupsGoToTheDataFolder() {
    QFETCH(QString, dataHome);
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/designer");
    if (dataHome.isEmpty())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    QCoreApplication::setApplicationName("Pavona");
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/save-backups";
    const QString folder = Q(SaveBackupFolder());
    qputenv("HOME", home);
    if (old.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", old);
    QCOMPARE(folder, expected);
  }

  // Saving another user's file as root leaves it theirs.
  void savedFileKeepsOwnerAndGroup() {
    if (::geteuid() != 0)
      QSKIP("only root can give a file to another user");
    SkinFolder folder;
    const std::string file = folder.write("old");
    QCOMPARE(::chown(file.c_str(), kOtherUser, kOtherUser + 1), 0);
    WriteFileAtomically(file, "new", folder.path("data"));
    const struct stat info = StatOf(file);
    QCOMPARE(info.st_uid, kOtherUser);
    QCOMPARE(info.st_gid, kOtherUser + 1);
    QCOMPARE(Bytes(folder.read()), QByteArray("new"));
  }

  // A skin shared in a group folder, saved by a member: it stays the owner's, in the group,
  // with its mode, whether a new file can be given all that or the file is written in place.
  void sharedFileKeepsOwnerGroupAndMode_data() {
    QTest::addColumn<bool>("ownFile");  // the saving user owns it
    QTest::addColumn<bool>("inGroup");  // the saving user belongs to its group
    QTest::addColumn<int>("mode");
    QTest::newRow("own file, shared group") << true << true << 0664;
    QTest::newRow("a team mate's file") << false << true << 0660;
    QTest::newRow("own file, a group the user is not in") << true << false << 0640;
  }
  void sharedFileKeepsOwnerGroupAndMode() {
    QFETCH(bool, ownFile);
    QFETCH(bool, inGroup);
    QFETCH(int, mode);
    uid_t owner = SavingUser();
    gid_t team = kDesigners;
    if (::geteuid() != 0) {
      if (!ownFile || !inGroup)
        QSKIP("only root can make a file of another user, or of a group its user is not in");
      std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
      ::getgroups(static_cast<int>(groups.size()), groups.data());
      const auto other = std::find_if(groups.begin(), groups.end(),
                                      [](gid_t each) { return each != ::getegid(); });
      if (other == groups.end())
        QSKIP("this user belongs to no group but their own to share a file in");
      team = *other;
    } else {
      owner = ownFile ? kOtherUser : kTeamMate;
    }
    const gid_t group = inGroup ? team : kOtherTeam;
    SkinFolder folder;
    const std::string skin = folder.path("skin");
    const std::string data = folder.path("data");
    std::filesystem::create_directory(skin);
    std::filesystem::create_directory(data);
    const std::string file = folder.write("old", "skin/skin.xml");
    QCOMPARE(::chown(file.c_str(), owner, group), 0);
    QCOMPARE(::chmod(file.c_str(), static_cast<mode_t>(mode)), 0);
    QCOMPARE(::chown(skin.c_str(), ::geteuid(), team), 0);
    QCOMPARE(::chmod(skin.c_str(), 02775), 0);  // the team's folder
    if (::geteuid() == 0)
      QCOMPARE(::chown(data.c_str(), SavingUser(), SavingUser()), 0);
    QCOMPARE(::chmod(folder.path(".").c_str(), 0755), 0);

    const std::string message = RunAs(
        SavingUser(), {team}, [&] { WriteFileAtomically(file, "new", data + "/save-backups"); });
    QCOMPARE(Q(message), QString());
    const struct stat info = StatOf(file);
    QCOMPARE(info.st_uid, owner);
    QCOMPARE(info.st_gid, group);
    QCOMPARE(info.st_mode & 07777, static_cast<mode_t>(mode));
    QCOMPARE(Bytes(folder.read("skin/skin.xml")), QByteArray("new"));
    QCOMPARE(Entries(skin), QStringList{"skin.xml"});
    QCOMPARE(Entries(data + "/save-backups"), QStringList());
  }

  // Every name of a file with hard links sees the save, and the copy kept meanwhile goes.
  void hardLinkedFileIsWrittenInPlace() {
    SkinFolder folder;
    const std::string file = folder.write("old");
    const std::string other = folder.path("other.xml");
    QCOMPARE(::link(file.c_str(), other.c_str()), 0);
    const std::string backups = folder.path("data");
    WriteFileAtomically(file, "new", backups);
    QCOMPARE(Bytes(folder.read("other.xml")), QByteArray("new"));
    QCOMPARE(StatOf(file).st_nlink, nlink_t{2});
    QCOMPARE(StatOf(file).st_ino, StatOf(other).st_ino);
    QCOMPARE(Entries(folder.path(".")), (QStringList{"other.xml", "skin.xml"}));
    QCOMPARE(Entries(backups), QStringList());
  }

  // A save killed at its write leaves its temporary file beside the skin; the next save
  // removes it once it is older than any save in progress could hold it, and never one that
  // a save holds, nor another program's file.
  void killedSaveLeavesNoStrayTemporary_data() {
    QTest::addColumn<int>("age");    // seconds the temporary is made older by
    QTest::addColumn<bool>("held");  // as a save in progress holds it
    QTest::addColumn<bool>("removed");
    QTest::newRow("left a while ago") << 120 << false << true;
    QTest::newRow("left a moment ago") << 0 << false << false;
    QTest::newRow("held by a save in progress") << 120 << true << false;
  }
  void killedSaveLeavesNoStrayTemporary() {
    QFETCH(int, age);
    QFETCH(bool, held);
    QFETCH(bool, removed);
    SkinFolder folder;
    const std::string file = folder.write("<SKIN/>");
    folder.write("another program's", ".skin.xml.swp");
    const std::string backups = folder.path("data");
    KillSaveAtTheWrite(file, backups);
    if (QTest::currentTestFailed())
      return;
    QStringList stray = Entries(folder.path("."));
    stray.removeAll("skin.xml");
    stray.removeAll(".skin.xml.swp");
    QCOMPARE(stray.size(), 1);
    QCOMPARE(Bytes(folder.read()), QByteArray("<SKIN/>"));

    const std::string temporary = folder.path(stray[0].toStdString());
    const timespec times[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, temporary.c_str(), times, 0), 0);
    const int lock = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(lock >= 0);
    if (held)
      QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
    WriteFileAtomically(file, "<SKIN></SKIN>", backups);
    ::close(lock);

    QStringList expected{".skin.xml.swp", "skin.xml"};
    if (!removed)
      expected << stray[0];
    expected.sort();
    QCOMPARE(Entries(folder.path(".")), expected);
    QCOMPARE(Bytes(folder.read()), QByteArray("<SKIN></SKIN>"));
  }

  // A shared folder's rights survive a save: the file keeps its extended attributes and its
  // access control list exactly, and takes on none from the folder's default list.
  void attributesAndAccessListKept_data() {
    QTest::addColumn<QByteArray>("userAttribute");  // user.designer; empty: none
    QTest::addColumn<QByteArray>("fileAcl");
    QTest::addColumn<QByteArray>("folderDefaultAcl");
    const QByteArray teamMayWrite = Acl({{kOwner, 6, kNoId},
                                         {kUser, 6, kTeamMate},
                                         {kOwningGroup, 4, kNoId},
                                         {kMask, 6, kNoId},
                                         {kOthers, 4, kNoId}});
    const QByteArray folderDefault = Acl({{kOwner, 7, kNoId},
                                          {kUser, 7, kOtherUser},
                                          {kOwningGroup, 5, kNoId},
                                          {kMask, 7, kNoId},
                                          {kOthers, 5, kNoId}});
    QTest::newRow("user attribute") << QByteArray("night palette") << QByteArray() << QByteArray();
    QTest::newRow("access list with a named user") << QByteArray() << teamMayWrite << QByteArray();
    QTest::newRow("folder's default list, the file without")
        << QByteArray() << QByteArray() << folderDefault;
    QTest::newRow("the file's own list in a folder with a default")
        << QByteArray("night palette") << teamMayWrite << folderDefault;
  }
  void attributesAndAccessListKept() {
    QFETCH(QByteArray, userAttribute);
    QFETCH(QByteArray, fileAcl);
    QFETCH(QByteArray, folderDefaultAcl);
    SkinFolder folder;
    const std::string file = folder.write("old");
    const std::string skinFolder = folder.path(".");
    if (!SetAttribute(file, "user.probe", "1"))
      QSKIP(qPrintable("the file system of " + Q(skinFolder) +
                       " keeps no user attributes: " + QString::fromUtf8(std::strerror(errno))));
    ::removexattr(file.c_str(), "user.probe");
    if (!userAttribute.isEmpty())
      QVERIFY(SetAttribute(file, "user.designer", userAttribute));
    if (!fileAcl.isEmpty() && !SetAttribute(file, "system.posix_acl_access", fileAcl))
      QSKIP(qPrintable("the file system of " + Q(skinFolder) +
                       " keeps no access lists: " + QString::fromUtf8(std::strerror(errno))));
    if (!folderDefaultAcl.isEmpty())
      QVERIFY(SetAttribute(skinFolder, "system.posix_acl_default", folderDefaultAcl));
    const QMap<QString, QByteArray> before = Attributes(file);
    QCOMPARE(before.value("user.designer"), userAttribute);
    QCOMPARE(before.value("system.posix_acl_access"), fileAcl);
    const mode_t mode = StatOf(file).st_mode;

    WriteFileAtomically(file, "new", folder.path("data"));
    QCOMPARE(Attributes(file), before);
    QCOMPARE(StatOf(file).st_mode, mode);
    QCOMPARE(Bytes(folder.read()), QByteArray("new"));
    QCOMPARE(Entries(skinFolder), QStringList{"skin.xml"});
  }

  // A dangling link named skin.xml is written through when its target's folder exists (the
  // link stays a link), and refused naming the link when it does not. (%1 the skin folder,
  // %2 the link)
  void danglingLinkIsWrittenThrough_data() {
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<bool>("throughSecondLink");
    QTest::addColumn<QString>("error");
    QTest::newRow("relative") << "real/skin.xml" << false << QString();
    QTest::newRow("absolute") << "%1/real/skin.xml" << false << QString();
    QTest::newRow("through a second link") << "real/skin.xml" << true << QString();
    QTest::newRow("into a missing folder")
        << "gone/skin.xml" << false
        << "Cannot write file \"%2\". It is a link to \"gone/skin.xml\", whose folder does not "
           "exist.";
  }
  void danglingLinkIsWrittenThrough() {
    QFETCH(QString, linkText);
    QFETCH(bool, throughSecondLink);
    QFETCH(QString, error);
    SkinFolder folder;
    const QString root = QFileInfo(Q(folder.path())).absolutePath();
    std::filesystem::create_directory(folder.path("real"));
    const std::string target = Filled(linkText, {root}).toStdString();
    const std::string link = folder.path();
    const std::string second = folder.path("second.xml");
    QCOMPARE(::symlink(throughSecondLink ? "second.xml" : target.c_str(), link.c_str()), 0);
    if (throughSecondLink)
      QCOMPARE(::symlink(target.c_str(), second.c_str()), 0);

    QCOMPARE(ErrorFrom([&] { WriteFileAtomically(link, "<SKIN/>", folder.path("data")); }),
             Filled(error, {root, Q(link)}));
    struct stat info;
    QCOMPARE(::lstat(link.c_str(), &info), 0);
    QVERIFY(S_ISLNK(info.st_mode));
    const bool written = error.isEmpty();
    QCOMPARE(Bytes(folder.read("real/skin.xml")), QByteArray(written ? "<SKIN/>" : ""));
    QCOMPARE(std::filesystem::exists(folder.path("gone")), false);
    QCOMPARE(Entries(folder.path("real")), written ? QStringList{"skin.xml"} : QStringList());
  }
};

QTEST_APPLESS_MAIN(FileWriteTest)
#include "test_file_write.moc"
