/*
 * Paints a flat tool button by hand in three layers. First comes a rounded background whose colour
 * follows the current and hover states, then a dotted focus frame, then the icon with its caption
 * below. setCurrent repaints only when the state actually changes.
 */
#include "ui/bar_button.h"

#include <QPainter>
#include <QStyle>

namespace corvasse::ui {

BarButton::BarButton(const Colours &colours, QWidget *parent)
    : QToolButton(parent), m_colours(colours)
{
    // Painted again as the mouse comes and goes.
    setAutoRaise(true);
}

void BarButton::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

void BarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Antialiasing is on only when the corners are rounded.
    p.setRenderHint(QPainter::Antialiasing, m_colours.radius > 0);
    // Current wins over hover. A disabled button gets no hover colour, and when no colour applies
    // the background is left unpainted.
    const QColor back = m_current && m_colours.current.isValid()    ? m_colours.current
                        : isEnabled() && (underMouse() || isDown()) ? m_colours.hover
                                                                    : QColor();
    if (back.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        p.drawRoundedRect(rect(), m_colours.radius, m_colours.radius);
    }
    if (hasFocus() && m_colours.focus.isValid()) {
        p.setPen(QPen(m_colours.focus, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The frame is inset by half a pixel so that the one-pixel dotted line falls on whole
        // pixels inside the rect.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_colours.radius,
                          m_colours.radius);
    }

    // The glyph, and the caption under it, in the middle of what the padding leaves.
    const QRect contents = rect().adjusted(0, m_colours.topPadding, 0, 0);
    const QPixmap glyph = icon().pixmap(iconSize(), devicePixelRatioF(),
                                        isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const bool captioned = toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !text().isEmpty();
    QRect glyphArea = contents;
    // With a caption, the glyph gets the icon's height plus 4 pixels, and the text fills the rest,
    // starting one pixel higher.
    if (captioned)
        glyphArea.setHeight(iconSize().height() + 4);
    if (!glyph.isNull())
        p.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter,
                                         glyph.deviceIndependentSize().toSize(), glyphArea),
                     glyph);
    if (captioned) {
        p.setPen(m_colours.text);
        p.drawText(contents.adjusted(0, glyphArea.height() - 1, 0, -1),
                   Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
}

} // namespace corvasse::ui
