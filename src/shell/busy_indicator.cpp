/*
 * Paints a full ring with a 100-degree arc on it, and a 60 ms timer moves the arc. The timer runs
 * only between the show and hide events.
 */
#include "shell/busy_indicator.h"

#include "ui/palette.h"

#include <QPainter>

namespace corvasse::shell {

BusyIndicator::BusyIndicator(QWidget *parent) : QWidget(parent)
{
    m_timer.setInterval(60);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Each step is 30 degrees, so twelve steps make a turn, about 720 ms.
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 8-pixel margin keeps the 4-pixel pen inside the widget; a 44 by 44 indicator gets a ring
    // 36 across.
    const int side = qMin(width(), height()) - 8;
    const QRectF ring((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.setPen(QPen(ui::palette::border, 4));
    p.drawEllipse(ring);
    p.setPen(QPen(ui::palette::frame, 4, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arcs in sixteenths of a degree, and the negated start angle makes the arc travel
    // clockwise.
    p.drawArc(ring, -m_angle * 16, 100 * 16);
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

} // namespace corvasse::shell
