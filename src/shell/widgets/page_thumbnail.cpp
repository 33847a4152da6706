#include "shell/widgets/page_thumbnail.h"

#include <QMouseEvent>
#include <QPainter>

namespace pavona {

namespace {

constexpr int kCurrentFrame = 3;  // pixels

}  // namespace

PageThumbnail::PageThumbnail(const QString& pageKey, const std::string& pageRecord,
                             const QImage& picture, QWidget* parent)
    : QWidget(parent), pageRecord_(pageRecord), picture_(picture) {
  setObjectName(pageKey);
  setToolTip(PlainToolTip());
  setCursor(Qt::PointingHandCursor);
}

QString PageThumbnail::PlainToolTip() const {
  // The record is "ELEMENT_PATH,picture.png".
  const QString record = QString::fromStdString(pageRecord_);
  return pageKey() + QLatin1Char('\n') + record.section(QLatin1Char(','), 0, 0) +
         QLatin1Char('\n') + record.section(QLatin1Char(','), 1);
}

void PageThumbnail::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PageThumbnail::markBroken(const QString& reason) {
  brokenReason_ = reason;
  setToolTip(PlainToolTip() + QLatin1Char('\n') + reason);
  update();
}

void PageThumbnail::setCurrent(bool current) {
  if (current == current_)
    return;
  current_ = current;
  update();
}

void PageThumbnail::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (isBroken()) {
    // A crossed-out frame where the picture would be.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(frame, QColor(230, 230, 230));
    painter.setPen(QPen(QColor(200, 30, 30), 2));
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomLeft());
  } else if (picture_.isNull()) {
    // The picture is still being read.
    painter.fillRect(rect(), QColor(236, 236, 236));
  } else {
    const QRect at(QPoint(0, 0), picture_.size());
    painter.drawImage(at.translated(rect().center() - at.center()), picture_);
  }
  if (current_) {
    // The page shown: a frame in the highlight colour over the thumbnail's edge.
    painter.setPen(QPen(palette().color(QPalette::Highlight), kCurrentFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(kCurrentFrame / 2.0, kCurrentFrame / 2.0,
                                             -kCurrentFrame / 2.0, -kCurrentFrame / 2.0));
  }
}

void PageThumbnail::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void PageThumbnail::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release of the left button over the thumbnail.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click)
    emit clicked(this);
}

}  // namespace pavona
