// A hue strip beside a saturation and lightness field. The field's picture depends only on
// the hue, so it is cached per hue: dragging over the field repaints from the cache.
#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QWidget>

namespace pavona {

class HslColourPicker : public QWidget {
  Q_OBJECT

 public:
  explicit HslColourPicker(QWidget* parent = nullptr);

  // The selected colour, as plain red, green and blue.
  QColor colour() const { return colour_; }
  // Selects colour without reporting it. A grey keeps the hue shown so far.
  void setColour(const QColor& colour);

  int hue() const { return hue_; }
  int saturation() const { return saturation_; }
  int lightness() const { return lightness_; }

  // Where the field and the hue strip lie in the widget.
  QRect fieldRect() const;
  QRect hueRect() const;
  // The field's picture for a hue, from the cache when it was made before.
  const QImage& fieldImage(int hue);
  // How many field pictures were made; a drag within one hue makes none.
  int fieldImagesMade() const { return fieldImagesMade_; }

 signals:
  // The user chose a colour with the pointer.
  void colourChosen(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  enum class Part { None, Field, Hue };
  void chooseAt(Part part, const QPoint& point);
  int hueAt(int y) const;
  int saturationAt(int x) const;
  int lightnessAt(int y) const;
  QColor fieldColourAt(const QPoint& point) const;

  QColor colour_{Qt::black};
  int hue_ = 0;
  int saturation_ = 0;
  int lightness_ = 0;
  Part dragging_ = Part::None;
  QCache<int, QImage> fieldImages_{16};
  QImage hueStrip_;
  int fieldImagesMade_ = 0;
};

}  // namespace pavona
