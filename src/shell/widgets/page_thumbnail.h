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

 signals:
  void clicked(PageThumbnail* thumbnail);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string pageRecord_;
  QImage picture_;  // already scaled to fit
  bool pressed_ = false;
};

}  // namespace pavona
