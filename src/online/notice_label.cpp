#include "online/notice_label.h"

#include "online/notice.h"

#include <QPainter>
#include <QTextLayout>

namespace corvasse::online {

namespace {

// Wraps the layout's text at width, each line in its 15-pixel band with its
// glyphs centred on it; gives the number of lines. The same wrapping counts
// the lines and draws them, so the label's height always fits its text.
int wrap(QTextLayout &layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int index = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, index * noticeLineHeight + (noticeLineHeight - line.height()) / 2));
        ++index;
    }
    layout.endLayout();
    return index;
}

} // namespace

NoticeLabel::NoticeLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
}

int NoticeLabel::lineCount(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    return std::max(wrap(layout, width), 1);
}

void NoticeLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QTextLayout layout(text(), font());
    wrap(layout, width());
    layout.draw(&painter, QPointF(0, 0));
}

} // namespace corvasse::online
