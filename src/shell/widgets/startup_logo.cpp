/*
 * Paints the start picture from scratch on every paint event, keeping no state. It draws a rounded
 * gradient panel with a gold border, the feather emblem near its left edge, and a title and
 * subtitle to the emblem's right. Below them it draws a hint on opening a skin, and the version
 * text at the bottom right. Every position is a fixed pixel offset from the panel's top-left or
 * bottom edge, so the widget must be large enough for these offsets.
 */
#include "shell/widgets/startup_logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "session/startup_values.h"

namespace pavona {

namespace {

// A peacock feather's eye: the emblem of the editor.
void PaintFeatherEye(QPainter& painter, const QPointF& centre, qreal size) {
  // save and restore leave the painter's pen and brush as paintEvent had them once the emblem is
  // drawn.
  painter.save();
  painter.setPen(QPen(QColor(214, 180, 92), 3, Qt::SolidLine, Qt::RoundCap));
  // Draws the stalk, a gold line running down and to the left from below the eye; with a size of
  // 120 it runs from 66 to about 98 pixels below the centre, ending 24 pixels to the left.
  painter.drawLine(centre + QPointF(0, size * 0.55), centre + QPointF(-size * 0.2, size * 0.82));

  struct Ring {
    qreal scale;
    QColor colour;
  };
  const Ring rings[] = {{1.00, QColor(46, 139, 87)},
                        {0.78, QColor(214, 180, 92)},
                        {0.58, QColor(20, 120, 140)},
                        {0.36, QColor(24, 52, 120)}};
  painter.setPen(Qt::NoPen);
  // The rings are drawn from the largest to the smallest, so each one covers the middle of the one
  // before and the outer rings show as bands. With a size of 120, the outer ellipse has radii of
  // 50.4 by 66 and the innermost about 18.1 by 23.8.
  for (const Ring& ring : rings) {
    QRadialGradient fill(centre, size * ring.scale * 0.6);
    fill.setColorAt(0, ring.colour.lighter(130));
    fill.setColorAt(1, ring.colour);
    painter.setBrush(fill);
    painter.drawEllipse(centre, size * ring.scale * 0.42, size * ring.scale * 0.55);
  }
  painter.restore();
}

}  // namespace

StartupLogo::StartupLogo(QWidget* parent) : QWidget(parent) {}

void StartupLogo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Keeping one pixel in from each edge keeps the 2-pixel border pen, which is centred on the
  // outline, from being cut off by the widget's bounds.
  const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);

  QLinearGradient background(area.topLeft(), area.bottomRight());
  background.setColorAt(0, QColor(16, 44, 64));
  background.setColorAt(1, QColor(10, 86, 96));
  painter.setPen(QPen(QColor(214, 180, 92), 2));
  painter.setBrush(background);
  painter.drawRoundedRect(area, 14, 14);

  // The emblem's centre sits 100 pixels in from the panel's left edge and 14 above its middle; the
  // text starts 200 in, clear of the emblem.
  PaintFeatherEye(painter, QPointF(area.left() + 100, area.center().y() - 14), 120);

  const qreal textLeft = area.left() + 200;
  painter.setPen(Qt::white);
  QFont title(QStringLiteral("Tahoma"));
  title.setPixelSize(64);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QPointF(textLeft, area.top() + 104), QStringLiteral("Pavona"));

  QFont subtitle(QStringLiteral("Tahoma"));
  subtitle.setPixelSize(20);
  painter.setFont(subtitle);
  painter.setPen(QColor(214, 180, 92));
  painter.drawText(QPointF(textLeft + 4, area.top() + 136),
                   QStringLiteral("Skin Editor for Velmora"));

  QFont hint(QStringLiteral("Tahoma"));
  hint.setPixelSize(13);
  painter.setFont(hint);
  painter.setPen(QColor(200, 220, 225));
  painter.drawText(QPointF(textLeft + 4, area.bottom() - 24),
                   QStringLiteral("File \u25B8 Open a skin.xml to begin"));
  // The version line is right-aligned in a strip 18 pixels short of the right edge, running from
  // 40 to 16 pixels above the bottom. Its centre is 28 pixels above the bottom, level with the
  // hint's baseline 24 above.
  painter.drawText(QRectF(area.left(), area.bottom() - 40, area.width() - 18, 24),
                   Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(kVersionText));
}

}  // namespace pavona
