// "Pick Color": takes the colour of any pixel of the screen. The screens are grabbed and
// shown full-screen under a cross-hair with a magnifier; a click takes the pixel's colour,
// Escape cancels. Where the platform refuses a screen grab, the editor's own window is
// grabbed instead and the button's tooltip says so.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace pavona {

// Pixels to pick from, in logical pixels, and where they lie on the desktop.
struct PickSource {
  QImage image;
  QRect geometry;
  bool wholeScreen = false;  // false: only the editor's window
};

// Grabs every screen; when a screen cannot be grabbed, window's own look instead.
PickSource GrabForPicking(QWidget& window);

// The full-screen picture with the cross-hair and the magnifier.
class PickOverlay : public QWidget {
  Q_OBJECT

 public:
  explicit PickOverlay(const PickSource& source, QWidget* parent = nullptr);

  // The colour under a point of the overlay; black outside the picture.
  QColor colourAt(const QPoint& point) const;
  QPoint pointer() const { return pointer_; }
  // Shows the overlay over source.geometry and takes the pointer and the keyboard.
  void start();

 signals:
  void picked(const QColor& colour);
  void cancelled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void finish();
  void paintMagnifier(QPainter& painter) const;

  PickSource source_;
  QPoint pointer_;
  bool finished_ = false;
};

class ScreenColourButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ScreenColourButton(QWidget* parent = nullptr);

  // The overlay while picking, else nullptr.
  PickOverlay* overlay() const { return overlay_; }
  // Starts picking from source (what a click does with a fresh grab).
  void pickFrom(const PickSource& source);

 signals:
  void colourPicked(const QColor& colour);

 private:
  // The tooltip: the last picked colour, and the note when only the window could be read.
  void describe(const QColor& colour, bool wholeScreen);

  QPointer<PickOverlay> overlay_;
  QColor lastPicked_{Qt::black};
};

// Said in the button's tooltip when only the editor's window could be read.
extern const QString kWindowOnlyNote;

}  // namespace pavona
