// The strips' pictures read on the thread pool: every picture read once, in its strip's order,
// failures reported in place, and the reads handed to the window a batch an event.
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <set>

#include "session/available_pages.h"
#include "shell/thumbnail_pictures.h"

using namespace pavona;

namespace {

// Counts the calls queued to the object it watches.
class QueuedCallCounter : public QObject {
 public:
  int calls = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MetaCall)
      ++calls;
    return QObject::eventFilter(watched, event);
  }
};

// A skin folder of `screens` screen pictures, each a solid colour, and one dialog picture that
// is no picture at all.
struct PictureFolder {
  QTemporaryDir root;
  PageList screens;
  PageList dialogs;
  std::string folder;

  explicit PictureFolder(int count) {
    folder = QDir(root.path()).absolutePath().toStdString() + "/";
    QDir(root.path()).mkpath("Screens");
    QDir(root.path()).mkpath("Dialogs");
    for (int n = 0; n < count; ++n) {
      const std::string name = "screen" + std::to_string(n) + ".png";
      QImage picture(800, 480, QImage::Format_RGB32);
      picture.fill(QColor(n * 20, 0, 0));
      picture.save(QString::fromStdString(ScreensFolder(folder) + name));
      screens.imageFiles.push_back(name);
    }
    QFile broken(QString::fromStdString(DialogsFolder(folder) + "broken.png"));
    broken.open(QIODevice::WriteOnly);
    broken.write("not a picture");
    dialogs.imageFiles.push_back("broken.png");
  }
};

}  // namespace

class ThumbnailPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void readsEveryPictureInItsStripsPlace() {
    const PictureFolder skin(5);
    const StripPictures pictures = LoadStripPictures(skin.folder, skin.screens, skin.dialogs, true);
    QCOMPARE(pictures.screens.size(), std::size_t{5});
    for (int n = 0; n < 5; ++n) {
      const QImage& thumbnail = pictures.screens[std::size_t(n)];
      QVERIFY(!thumbnail.isNull());
      QCOMPARE(thumbnail.pixelColor(thumbnail.rect().center()), QColor(n * 20, 0, 0));
      QVERIFY(pictures.screenFailures[std::size_t(n)].empty());
    }
    QCOMPARE(pictures.dialogs.size(), std::size_t{1});
    QVERIFY(pictures.dialogs.front().isNull());
    QVERIFY(!pictures.dialogFailures.front().empty());
    QCOMPARE(pictures.firstPagePicture.size(), QSize(800, 480));
    QCOMPARE(pictures.Failures(), pictures.dialogFailures);
  }

  // Reads done before the window hears of them come to it together, in one queued call: a
  // window busy with a paint is not called once a picture.
  void readsDoneMeanwhileComeInOneCall_data() {
    QTest::addColumn<bool>("waitFirst");
    QTest::newRow("all done before the hand-over") << true;
    QTest::newRow("handed over as they are done") << false;
  }
  void readsDoneMeanwhileComeInOneCall() {
    QFETCH(bool, waitFirst);
    const PictureFolder skin(6);
    QObject window;
    QueuedCallCounter counter;
    window.installEventFilter(&counter);
    std::vector<std::size_t> handed;
    StripPicturesReading reading(skin.folder, skin.screens, skin.dialogs, false);
    if (waitFirst)
      reading.WaitForAll();
    reading.HandOver(&window, [&handed](std::size_t read) { handed.push_back(read); });
    reading.WaitForAll();
    QCoreApplication::sendPostedEvents(&window);
    const std::set<std::size_t> once(handed.begin(), handed.end());
    QCOMPARE(handed.size(), reading.Count());
    QCOMPARE(once.size(), reading.Count());
    if (waitFirst)
      QCOMPARE(counter.calls, 1);
    else
      QVERIFY(counter.calls >= 1 && counter.calls <= int(reading.Count()));
    // Nothing more comes afterwards.
    QCoreApplication::sendPostedEvents(&window);
    QCOMPARE(handed.size(), reading.Count());
  }

  // A reading dropped while its pictures are read waits for the reads running: none of them
  // hands anything over afterwards.
  void aDroppedReadingHandsNothingOverAfterwards() {
    const PictureFolder skin(8);
    QObject window;
    std::vector<std::size_t> handed;
    {
      StripPicturesReading reading(skin.folder, skin.screens, skin.dialogs, false);
      reading.HandOver(&window, [&handed](std::size_t read) { handed.push_back(read); });
    }
    QCoreApplication::sendPostedEvents(&window);
    const std::size_t atTheDrop = handed.size();
    QVERIFY(atTheDrop < std::size_t{9});
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(&window);
    QCOMPARE(handed.size(), atTheDrop);
  }
};

QTEST_MAIN(ThumbnailPicturesTest)
#include "test_thumbnail_pictures.moc"
