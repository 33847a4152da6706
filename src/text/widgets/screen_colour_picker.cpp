/*
 * Picks the colour of a pixel on screen. GrabForPicking builds one image of every screen, or of
 * the editor's window when a screen cannot be grabbed. PickOverlay shows that image frameless over
 * the same area, tracks the pointer, paints a cross-hair and a magnifier, and emits picked or
 * cancelled once. ScreenColourButton starts a grab on click and keeps the last picked colour in
 * its tooltip. The overlay deletes itself on close, after which the button's QPointer overlay_ is
 * null and a later click can start again.
 */
#include "text/widgets/screen_colour_picker.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "text/colour_hints.h"

namespace pavona {

const QString kWindowOnlyNote = QStringLiteral(
    "This desktop does not let programs read the screen: colours are picked from the "
    "editor's window only.");

namespace {

// The count is odd so one pixel sits at the centre with 7 on each side.
constexpr int kMagnified = 15;  // pixels across the magnifier, an odd number
constexpr int kZoom = 8;
constexpr int kMagnifierGap = 24;

PickSource GrabWindow(QWidget& window) {
  // The grab may be at device pixels; scaling to window.size() keeps image pixels one-to-one with
  // overlay coordinates.
  const QPixmap look = window.grab();
  return {look.toImage().scaled(window.size()),
          QRect(window.mapToGlobal(QPoint(0, 0)), window.size()), false};
}

}  // namespace

PickSource GrabForPicking(QWidget& window) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QRect desktop;
  // This is the union of the screen rectangles; any gaps between screens stay black from the fill
  // below.
  for (const QScreen* screen : screens)
    desktop |= screen->geometry();
  if (desktop.isEmpty())
    return GrabWindow(window);
  QImage image(desktop.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  for (QScreen* screen : screens) {
    // grabWindow(0) captures the whole screen. A null pixmap means the grab was refused, and a
    // single refusal falls back to the window for all screens.
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull())
      return GrabWindow(window);
    // Screen geometry is global, so subtracting the desktop's top-left places each shot;
    // drawPixmap scales it to the screen's logical size.
    painter.drawPixmap(
        QRect(screen->geometry().topLeft() - desktop.topLeft(), screen->geometry().size()), shot);
  }
  return {image, desktop, true};
}

PickOverlay::PickOverlay(const PickSource& source, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      source_(source) {
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  setCursor(Qt::BlankCursor);  // the cross-hair is painted, so it also reaches the magnifier
  setFocusPolicy(Qt::StrongFocus);
  setGeometry(source.geometry);
  // This is a starting point only; start() replaces it with the real cursor position.
  pointer_ = rect().center();
}

void PickOverlay::start() {
  show();
  raise();
  activateWindow();
  setFocus();
  // Grabbing the mouse and the keyboard sends clicks and Escape to the overlay wherever they land.
  grabMouse();
  grabKeyboard();
  // The overlay covers source.geometry, so the mapped cursor position is also a pixel of the
  // image.
  pointer_ = mapFromGlobal(QCursor::pos());
  update();
}

QColor PickOverlay::colourAt(const QPoint& point) const {
  // Points off the image read as black.
  if (!source_.image.rect().contains(point))
    return Qt::black;
  return QColor(source_.image.pixel(point));
}

void PickOverlay::finish() {
  // Once finished_ is set, later releases are ignored and Escape goes to the default handling, so
  // picked or cancelled is emitted at most once.
  finished_ = true;
  releaseMouse();
  releaseKeyboard();
  close();
}

void PickOverlay::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position().toPoint();
  update();
}

void PickOverlay::mouseReleaseEvent(QMouseEvent* event) {
  if (finished_)
    return;
  if (event->button() == Qt::LeftButton) {
    pointer_ = event->position().toPoint();
    // The colour is read at the release point; the grabs are released before picked is emitted.
    const QColor colour = colourAt(pointer_);
    finish();
    emit picked(colour);
  } else if (event->button() == Qt::RightButton) {
    finish();
    emit cancelled();
  }
}

void PickOverlay::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape || finished_)
    return QWidget::keyPressEvent(event);
  finish();
  emit cancelled();
}

void PickOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, source_.image);
  // The cross-hair: a dark line with a light one beside it shows on any colour.
  const QPoint p = pointer_;
  for (const auto& [colour, shift] :
       {std::pair{QColor(0, 0, 0, 170), 0}, std::pair{QColor(255, 255, 255, 170), 1}}) {
    painter.setPen(colour);
    // Each line stops 9 pixels short of the pointer, leaving the pixel under it clear.
    painter.drawLine(0, p.y() + shift, p.x() - 9, p.y() + shift);
    painter.drawLine(p.x() + 9, p.y() + shift, width(), p.y() + shift);
    painter.drawLine(p.x() + shift, 0, p.x() + shift, p.y() - 9);
    painter.drawLine(p.x() + shift, p.y() + 9, p.x() + shift, height());
  }
  paintMagnifier(painter);
}

void PickOverlay::paintMagnifier(QPainter& painter) const {
  const int side = kMagnified * kZoom;
  const QColor colour = colourAt(pointer_);
  const QString hint = ScreenPickHint(colour);
  const QFontMetrics metrics(font());
  // The caption has room for two lines of text plus padding; the chip is 12 pixels shorter,
  // leaving 6 above and below.
  const int textHeight = metrics.lineSpacing() * 2 + 8;
  const int chipSide = textHeight - 12;
  int textWidth = 0;
  for (const QString& line : hint.split(QLatin1Char('\n')))
    textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  // The box is as wide as the lens (15 × 8 = 120) or as the chip, the text and 24 pixels of
  // padding, whichever is wider.
  const int boxWidth = std::max(side, chipSide + textWidth + 24);

  // Below and right of the pointer, flipped where that would leave the overlay.
  QRect box(pointer_ + QPoint(kMagnifierGap, kMagnifierGap), QSize(boxWidth, side + textHeight));
  // When the box would pass the right or bottom edge, it moves to the left of or above the
  // pointer, kMagnifierGap away.
  if (box.right() > width())
    box.moveRight(pointer_.x() - kMagnifierGap);
  if (box.bottom() > height())
    box.moveBottom(pointer_.y() - kMagnifierGap);

  // The lens is centred horizontally in the box.
  const QRect lens(box.left() + (boxWidth - side) / 2, box.top(), side, side);
  const int half = kMagnified / 2;
  // The source is 15 × 15 pixels centred on the pointer, 7 on each side.
  const QRect sourceRect(pointer_ - QPoint(half, half), QSize(kMagnified, kMagnified));
  painter.fillRect(box.adjusted(-2, -2, 2, 2), QColor(30, 30, 30));
  QImage sample(kMagnified, kMagnified, QImage::Format_RGB32);
  // The black fill stays wherever sourceRect reaches past the image edge.
  sample.fill(Qt::black);
  QPainter(&sample).drawImage(QPoint(0, 0), source_.image, sourceRect);
  // The 15 × 15 sample is scaled into the 120 × 120 lens, so each source pixel becomes an 8 × 8
  // cell.
  painter.drawImage(lens, sample);

  painter.setPen(QColor(255, 255, 255, 40));
  // Faint lines mark the 14 borders between cells in each direction.
  for (int i = 1; i < kMagnified; ++i) {
    painter.drawLine(lens.left() + i * kZoom, lens.top(), lens.left() + i * kZoom, lens.bottom());
    painter.drawLine(lens.left(), lens.top() + i * kZoom, lens.right(), lens.top() + i * kZoom);
  }
  // The centre cell, 7 × 8 = 56 pixels into the lens, is the pixel colourAt reads; the black and
  // white frames show it on any colour.
  const QRect centre(lens.topLeft() + QPoint(half * kZoom, half * kZoom), QSize(kZoom, kZoom));
  painter.setPen(Qt::black);
  painter.drawRect(centre.adjusted(-1, -1, 0, 0));
  painter.setPen(Qt::white);
  painter.drawRect(centre.adjusted(-2, -2, 1, 1));

  const QRect caption(box.left(), lens.bottom() + 1, boxWidth, textHeight);
  const QRect chip(caption.left() + 6, caption.top() + 6, chipSide, chipSide);
  painter.fillRect(chip, colour);
  painter.setPen(QColor(200, 200, 200));
  painter.drawRect(chip.adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  painter.drawText(caption.adjusted(chip.width() + 12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   hint);
}

ScreenColourButton::ScreenColourButton(QWidget* parent) : QPushButton(parent) {
  setText(QStringLiteral("Pick Color"));
  describe(lastPicked_, true);
  connect(this, &QPushButton::clicked, this, [this] {
    // A click while an overlay is still open starts no second pick.
    if (!overlay_)
      pickFrom(GrabForPicking(*window()));
  });
}

void ScreenColourButton::pickFrom(const PickSource& source) {
  // With no parent, the overlay is its own top-level window; WA_DeleteOnClose deletes it when it
  // closes.
  auto* overlay = new PickOverlay(source);
  overlay_ = overlay;
  const bool wholeScreen = source.wholeScreen;
  // wholeScreen is captured by value, so the tooltip after a pick keeps this grab's note.
  connect(overlay, &PickOverlay::picked, this, [this, wholeScreen](const QColor& colour) {
    lastPicked_ = colour;
    describe(colour, wholeScreen);
    emit colourPicked(colour);
  });
  // The tooltip is updated before picking, so the window-only note shows as soon as the grab fell
  // back.
  describe(lastPicked_, wholeScreen);
  overlay->start();
}

void ScreenColourButton::describe(const QColor& colour, bool wholeScreen) {
  QString tip = ScreenPickHint(colour);
  if (!wholeScreen)
    tip += QStringLiteral("\n") + kWindowOnlyNote;
  setToolTip(tip);
}

}  // namespace pavona
