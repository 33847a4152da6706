// The picture the page area shows until the first skin is opened. Drawn rather than shipped,
// and drawn in full colour even while the page area is disabled.
#pragma once

#include <QWidget>

namespace pavona {

class StartupLogo : public QWidget {
  Q_OBJECT

 public:
  explicit StartupLogo(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pavona
