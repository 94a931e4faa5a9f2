/*
 * Builds the main window's 33-pixel title bar: a picture band that drags the window and reports
 * double-clicks through doubleClicked, and three bar buttons at the right edge. resizeEvent
 * stretches the picture over the bar and lays the buttons out right to left, each placed against
 * the one before it. The skin kept in m_skin lets showMaximised change the maximise glyph after
 * construction.
 */
#include "shell/title_bar.h"

#include "shell/window_drag.h"
#include "ui/bar_button.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/skin.h"

#include <QEvent>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {
const QString titlePicture = u"copy.bmp"_s;
const QString closeGlyph = u"spc.bmp"_s;
const QString maximiseGlyph = u"spx.bmp"_s;
const QString minimiseGlyph = u"spm.bmp"_s;
} // namespace

TitleBar::TitleBar(const ui::Skin &skin, QWidget *parent) : QWidget(parent), m_skin(skin)
{
    setObjectName(u"Panel4"_s);
    setFixedHeight(33);
    ui::fillBackground(this, ui::palette::bar);
    m_picture = new ui::PictureBand(skin.pixmap(titlePicture), Qt::LeftEdge, this);
    m_picture->setObjectName(u"Image2"_s);
    new WindowDrag(m_picture);
    // Installed after the WindowDrag filter, so Qt asks this filter first. It takes only
    // double-clicks, which WindowDrag ignores.
    m_picture->installEventFilter(this);

    const auto button = [this](const QString &name, const QString &hint, const QString &glyph) {
        // Lighter under the mouse; the close button red.
        ui::BarButton::Colours colours{
            .text = ui::palette::onBar,
            .hover = name == u"SpeedButton11"_s ? ui::palette::alert : QColor(255, 255, 255, 48)};
        auto *b = new ui::BarButton(colours, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setFixedSize(57, 33);
        m_skin.setGlyph(b, glyph);
        return b;
    };
    m_close = button(u"SpeedButton11"_s, u"关闭程序"_s, closeGlyph);
    m_maximise = button(u"SpeedButton46"_s, u"程序最大化"_s, maximiseGlyph);
    m_minimise = button(u"SpeedButton12"_s, u"缩小程序到任务栏"_s, minimiseGlyph);
}

QStringList TitleBar::pictures()
{
    return {titlePicture, closeGlyph, maximiseGlyph, minimiseGlyph};
}

void TitleBar::showMaximised(bool maximised)
{
    // spx1.bmp is not among pictures(), the pictures read for the first show.
    m_skin.setGlyph(m_maximise, maximised ? u"spx1.bmp"_s : maximiseGlyph);
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseButtonDblClick) {
        emit doubleClicked();
        // Returning true consumes the double-click, so the picture itself never receives it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture->setGeometry(0, 0, width(), height());
    // Example: at width 800 the close button's x is 800 - 57 - 5 = 738, the maximise button's is
    // 681 and the minimise button's is 624.
    m_close->move(width() - m_close->width() - 5, 0);
    m_maximise->move(m_close->x() - m_maximise->width(), 0);
    m_minimise->move(m_maximise->x() - m_minimise->width(), 0);
}

} // namespace corvasse::shell
