// Installing the editor: `cmake --install` into a temporary prefix gives the program, its menu
// entry, icons and store description, each accepted by the desktop's own checkers when they
// are there; the installed program answers on the terminal; the Debian package holds the same
// files and names the libraries the program needs.
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "session/startup_values.h"

namespace {

// Installs the build tree once into a temporary prefix in initTestCase, and every later slot reads
// from that prefix through installed(), so the slots depend on that first step having worked.
// InstalledFiles is the single list of expected paths, compared both with a walk of the prefix and
// with the Debian package's contents, so a newly installed file has to be added there. Run starts
// each outside tool with a time limit and collects its exit code and output. The desktop-file and
// AppStream checks are skipped when their tools are not on PATH. The installed program is also
// started with its display variables removed, to check what it answers on the terminal.
const QString kAppId = QStringLiteral(PAVONA_APP_ID);
const QString kVersion = QStringLiteral(PAVONA_VERSION);
const QString kBuildDir = QStringLiteral(PAVONA_BUILD_DIR);
// Four minutes, enough for cmake --install and for CPack building the package; Run applies it to
// every tool.
const int kToolTimeoutMs = 240000;

QString DesktopEntryFile() {
  return QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop");
}
QString MetainfoFile() {
  return QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml");
}
QString PngIconFile(int size) {
  return QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
}
QString SvgIconFile() {
  return QStringLiteral("share/icons/hicolor/scalable/apps/") + kAppId + QStringLiteral(".svg");
}

// Every file the installation holds, relative to its prefix, sorted.
QStringList InstalledFiles() {
  QStringList files{QStringLiteral("bin/pavona"),
                    DesktopEntryFile(),
                    MetainfoFile(),
                    PngIconFile(48),
                    PngIconFile(256),
                    SvgIconFile(),
                    QStringLiteral("share/doc/pavona/pugixml-license.md")};
  // Sorted because the prefix walk and the package listing are sorted too, so the order in which
  // files are found does not matter.
  files.sort();
  return files;
}

// Result of one tool run; exitCode stays -1 when the tool did not finish normally, so any check
// for 0 fails and err carries the reason.
struct Ran {
  int exitCode = -1;
  QString out;
  QString err;
};

Ran Run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  Ran ran;
  // A failed start, a run past kToolTimeoutMs and a crash all land here: waitForFinished returns
  // false in the first two cases, and a crash ends with CrashExit. The process is killed and
  // waited for so no child outlives the test.
  if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    process.waitForFinished();
    ran.err = program + QStringLiteral(" did not finish: ") + process.errorString();
    return ran;
  }
  ran.exitCode = process.exitCode();
  ran.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  ran.err = QString::fromLocal8Bit(process.readAllStandardError());
  return ran;
}

// Standard output followed by error output; used as the failure message of the checks and, for the
// desktop validator, as the text that must be empty.
QString Report(const Ran& ran) {
  return ran.out + ran.err;
}

// The keys of a desktop entry's main group.
QMap<QString, QString> ReadDesktopEntry(const QString& fileName) {
  QFile file(fileName);
  QMap<QString, QString> keys;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return keys;
  // Only keys inside the [Desktop Entry] group are kept; any other bracketed header turns
  // collecting off until that group starts again.
  bool inEntry = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1Char('[')))
      inEntry = line == QStringLiteral("[Desktop Entry]");
    // Header lines have no '=' and fall through, and a key needs at least one character before its
    // '='. A localised key such as Name[fr] keeps its brackets, so it never replaces the plain
    // Name. A repeated key keeps its last value, since QMap::insert replaces.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (inEntry && equals > 0)
      keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
  }
  return keys;
}

}  // namespace

class InstallTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void installsTheProgramsFilesOnly();
  void pngIconsHaveTheirSizes_data();
  void pngIconsHaveTheirSizes();
  void scalableIconIsSquare();
  void menuEntryStartsTheInstalledProgram();
  void storeDescriptionValidates();
  void programAnswersOnTheTerminal_data();
  void programAnswersOnTheTerminal();
  void debianPackageHoldsTheFilesAndNamesTheLibraries();

 private:
  // Turns a path relative to the prefix into its path inside the temporary install.
  QString installed(const QString& relative) const { return prefix_.filePath(relative); }
  // Created and removed with the test object, so the one install is shared by every slot.
  QTemporaryDir prefix_;
};

void InstallTest::initTestCase() {
  // If the folder cannot be made or the install fails, initTestCase fails and Qt Test skips every
  // other slot.
  QVERIFY(prefix_.isValid());
  const Ran ran =
      Run(QStringLiteral(CMAKE_COMMAND_PATH),
          {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), prefix_.path()});
  QVERIFY2(ran.exitCode == 0, qPrintable(Report(ran)));
}

void InstallTest::installsTheProgramsFilesOnly() {
  QStringList found;
  // Hidden files are listed too, so a stray dot-file in the prefix fails the comparison; only
  // files are listed, never the directories holding them.
  QDirIterator files(prefix_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext())
    found << QDir(prefix_.path()).relativeFilePath(files.next());
  found.sort();
  QCOMPARE(found, InstalledFiles());
  QVERIFY(QFileInfo(installed(QStringLiteral("bin/pavona"))).isExecutable());
}

void InstallTest::pngIconsHaveTheirSizes_data() {
  QTest::addColumn<int>("size");
  QTest::newRow("48") << 48;
  QTest::newRow("256") << 256;
}

// The PNG must have the pixel size of the folder it sits in, for example 48x48 under 48x48/apps.
// Its top-left corner must be fully transparent and its middle, (24,24) for size 48, fully opaque,
// which rejects both a solid background and an empty picture.
void InstallTest::pngIconsHaveTheirSizes() {
  QFETCH(int, size);
  const QImage icon(installed(PngIconFile(size)));
  QCOMPARE(icon.size(), QSize(size, size));
  QVERIFY(icon.hasAlphaChannel());
  QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
  QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
}

void InstallTest::scalableIconIsSquare() {
  QFile file(installed(SvgIconFile()));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  // The first start element is the document's root; a read error leaves this false and its message
  // is shown.
  QVERIFY2(svg.readNextStartElement(), qPrintable(svg.errorString()));
  QCOMPARE(svg.name(), QStringLiteral("svg"));
  // viewBox is split on single spaces and must give exactly four parts, min-x, min-y, width and
  // height: '0 0 128 128' passes, while a comma-separated or double-spaced value gives another
  // count. Width and height are compared as text, so '128' and '128.0' count as different.
  const QStringList viewBox =
      svg.attributes().value(QStringLiteral("viewBox")).toString().split(QLatin1Char(' '));
  QCOMPARE(viewBox.size(), 4);
  QVERIFY(viewBox.at(2).toDouble() > 0);
  QCOMPARE(viewBox.at(2), viewBox.at(3));
}

void InstallTest::menuEntryStartsTheInstalledProgram() {
  const QString entryFile = installed(DesktopEntryFile());
  const QMap<QString, QString> entry = ReadDesktopEntry(entryFile);
  QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
  QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Pavona"));
  QVERIFY(!entry.value(QStringLiteral("GenericName")).isEmpty());
  // Categories is a semicolon list such as 'Graphics;Qt;', so it is split before looking for
  // Graphics.
  QVERIFY(entry.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains("Graphics"));
  QCOMPARE(entry.value(QStringLiteral("Icon")), kAppId);
  // Qt names the window's class after the application, which ties open windows to the entry.
  QCOMPARE(entry.value(QStringLiteral("StartupWMClass")),
           QString::fromLatin1(pavona::kApplicationTitle));
  // The program is found on PATH, and takes the file the menu or a file manager hands it.
  const QStringList exec = entry.value(QStringLiteral("Exec")).split(QLatin1Char(' '));
  QCOMPARE(exec, QStringList({QStringLiteral("pavona"), QStringLiteral("%f")}));
  // The name in Exec must be the installed program under bin/, which ties the entry to this
  // install.
  QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + exec.front())).isExecutable());

  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (validator.isEmpty())
    QSKIP("desktop-file-validate is not installed");
  const Ran ran = Run(validator, {entryFile});
  // Any output at all fails the check, warnings and hints included, not only a non-zero exit.
  QVERIFY2(ran.exitCode == 0 && Report(ran).isEmpty(), qPrintable(Report(ran)));
}

void InstallTest::storeDescriptionValidates() {
  QFile file(installed(MetainfoFile()));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QMap<QString, QString> texts;  // the last text of each element
  QStringList screenshots;
  QString releaseVersion;
  while (!xml.atEnd()) {
    // Only start elements are looked at; readElementText on id, launchable, binary and image reads
    // through their end tag, so the loop goes on after it.
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    const QString name = xml.name().toString();
    if (name == QStringLiteral("release"))
      releaseVersion = xml.attributes().value(QStringLiteral("version")).toString();
    if (name == QStringLiteral("id") || name == QStringLiteral("launchable") ||
        name == QStringLiteral("binary") || name == QStringLiteral("image"))
      texts.insert(name, xml.readElementText());
    // texts keeps only the last image, so every screenshot URL is also collected in its own list.
    if (name == QStringLiteral("image"))
      screenshots << texts.value(name);
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(texts.value(QStringLiteral("id")), kAppId);
  // The launchable must be the desktop entry's file name, without its share/applications folder.
  QCOMPARE(texts.value(QStringLiteral("launchable")), QFileInfo(DesktopEntryFile()).fileName());
  QCOMPARE(texts.value(QStringLiteral("binary")), QStringLiteral("pavona"));
  QCOMPARE(releaseVersion, kVersion);
  // Screenshots are the project's own pictures, published with its pages.
  QVERIFY(!screenshots.isEmpty());
  for (const QString& url : screenshots) {
    const QString name = url.section(QStringLiteral("/docs/screenshots/"), 1);
    QVERIFY2(url.startsWith(QStringLiteral("https://")) && !name.isEmpty(), qPrintable(url));
    QVERIFY2(QFileInfo::exists(QStringLiteral(PAVONA_SOURCE_DIR "/docs/screenshots/") + name),
             qPrintable(url));
  }

  const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
  if (validator.isEmpty())
    QSKIP("appstreamcli is not installed");
  // --no-net keeps appstreamcli off the network, so the screenshot URLs are not fetched; unlike
  // the desktop check, output is allowed as long as the exit code is 0.
  const Ran ran =
      Run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), file.fileName()});
  QVERIFY2(ran.exitCode == 0, qPrintable(Report(ran)));
}

void InstallTest::programAnswersOnTheTerminal_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("windowSystem");  // false: no display of any kind
  QTest::addColumn<int>("exitCode");
  // The whole standard output on success; on failure a line of the error output.
  QTest::addColumn<QString>("answer");
  // Answers are regular expressions matched whole; the version is escaped so its dots match only
  // dots.
  QTest::newRow("version") << QStringList{"--version"} << false << 0
                           << "Pavona " + QRegularExpression::escape(kVersion) + "\n";
  // The first line must be the usage line, with any path before the program name, and some later
  // line must mention --version.
  QTest::newRow("help")
      << QStringList{"--help"} << false << 0
      << R"(Usage: \S*pavona \[options\] \[skin\]\n(.*\n)*.*--version.*\n(.*\n)*)";
  // The error rows run on the offscreen platform, while the version and help rows get no display
  // at all and must still answer.
  QTest::newRow("unknown option") << QStringList{"--colour"} << true << 1
                                  << "Pavona: Unknown option 'colour'\\.";
  QTest::newRow("two skins") << QStringList{"a/skin.xml", "b/skin.xml"} << true << 1
                             << "Pavona: Give one skin file at most\\.";
}

void InstallTest::programAnswersOnTheTerminal() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, windowSystem);
  QFETCH(int, exitCode);
  QFETCH(QString, answer);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Every display variable and any forced platform is removed first, so the result does not depend
  // on the machine running the tests.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  if (windowSystem)
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const Ran ran = Run(installed(QStringLiteral("bin/pavona")), arguments, environment);
  QCOMPARE(ran.exitCode, exitCode);
  // anchoredPattern makes the whole string match: on success all of standard output as one piece,
  // on failure any single line of the error output, so other error lines around it do not matter.
  const QRegularExpression pattern(QRegularExpression::anchoredPattern(answer));
  const QStringList said = exitCode == 0 ? QStringList{ran.out} : ran.err.split(QLatin1Char('\n'));
  QVERIFY2(said.indexOf(pattern) >= 0, qPrintable(Report(ran)));
}

void InstallTest::debianPackageHoldsTheFilesAndNamesTheLibraries() {
  const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
  if (dpkgDeb.isEmpty() || QStandardPaths::findExecutable("dpkg-shlibdeps").isEmpty())
    QSKIP("dpkg-deb or dpkg-shlibdeps is not installed");
  QTemporaryDir packages;
  // The program is built before this test; a generator without a pre-install step keeps
  // CPack from checking, or building, every other target of the tree first.
  const Ran packed =
      Run(QStringLiteral(CPACK_COMMAND_PATH),
          {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
           kBuildDir + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), packages.path(),
           QStringLiteral("-D"), QStringLiteral("CPACK_CMAKE_GENERATOR=Ninja")});
  QVERIFY2(packed.exitCode == 0, qPrintable(Report(packed)));
  // The glob leaves the architecture part open, and exactly one package must come out of this
  // build.
  const QStringList debs =
      QDir(packages.path()).entryList({QStringLiteral("pavona_") + kVersion + "_*.deb"});
  QCOMPARE(debs.size(), 1);
  const QString deb = packages.filePath(debs.front());

  const Ran contents = Run(dpkgDeb, {QStringLiteral("--contents"), deb});
  QVERIFY2(contents.exitCode == 0, qPrintable(Report(contents)));
  QStringList files;
  // dpkg-deb --contents lists entries in the manner of ls -l, and lines whose permissions start
  // with 'd' are folders. The other lines are cut after ./usr/, so ./usr/bin/<program> becomes
  // bin/<program>, the same relative form as InstalledFiles.
  for (const QString& line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!line.startsWith(QLatin1Char('d')))
      files << line.section(QStringLiteral("./usr/"), 1);
  files.sort();
  QCOMPARE(files, InstalledFiles());

  const Ran fields = Run(dpkgDeb, {QStringLiteral("--field"), deb, QStringLiteral("Depends")});
  QVERIFY2(fields.exitCode == 0, qPrintable(Report(fields)));
  QStringList depends;
  // Depends is a comma list such as 'libc6 (>= ...), libstdc++6 (>= ...)'; the first word of each
  // item is the package name without its version constraint.
  for (const QString& dependency : fields.out.trimmed().split(QStringLiteral(", ")))
    depends << dependency.section(QLatin1Char(' '), 0, 0);
  for (const char* package :
       {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins"})
    QVERIFY2(depends.contains(QString::fromLatin1(package)), qPrintable(fields.out));
  // pugixml is built in.
  QVERIFY2(!fields.out.contains(QStringLiteral("pugixml")), qPrintable(fields.out));
}

QTEST_GUILESS_MAIN(InstallTest)
#include "test_install.moc"
