// A swatch showing one colour.
#pragma once

#include <QColor>
#include <QWidget>

namespace pavona {

class ColourSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColourSwatch(QWidget* parent = nullptr);

  QColor colour() const { return colour_; }
  void setColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Starts black; setColour repaints only when the new colour differs from this one.
  QColor colour_{Qt::black};
};

}  // namespace pavona
