// One page on the Screens or Dialogs tab: a small picture of the page that shows the page
// when clicked. Its object name is the page's PageKey.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

namespace pavona {

class PageThumbnail : public QWidget {
  Q_OBJECT

 public:
  PageThumbnail(const QString& pageKey, const std::string& pageRecord, const QImage& picture,
                QWidget* parent);

  QString pageKey() const { return objectName(); }
  const std::string& pageRecord() const { return pageRecord_; }
  const QImage& picture() const { return picture_; }

  // The picture once it is read; until then the thumbnail draws a placeholder.
  void setPicture(const QImage& picture);
  // A page whose picture could not be read: the thumbnail draws a placeholder and its tooltip
  // adds the reason.
  void markBroken(const QString& reason);
  bool isBroken() const { return !brokenReason_.isEmpty(); }
  // The page shown is framed on its strip.
  void setCurrent(bool current);
  bool isCurrent() const { return current_; }
  const QString& brokenReason() const { return brokenReason_; }

 signals:
  void clicked(PageThumbnail* thumbnail);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The page key, its element and its picture file.
  QString PlainToolTip() const;
  std::string pageRecord_;
  QImage picture_;  // already scaled to fit
  QString brokenReason_;
  bool pressed_ = false;
  bool current_ = false;
};

}  // namespace pavona
