/*
 * Builds the fixed-height navigation strip: a picture band stretched across the bar, behind a row
 * of equal-width bar buttons, one per item in the given order. Buttons are later found by name or
 * by place, and light marks the current one.
 */
#include "shell/navigation_bar.h"

#include "ui/bar_button.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/style.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

NavigationBar::NavigationBar(const ui::Skin &skin, const QList<Item> &items, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"Panel1"_s);
    setFixedHeight(81);
    ui::fillBackground(this, ui::palette::navigation);
    m_picture = new ui::PictureBand(skin.pixmap(picture()), Qt::RightEdge, this);
    m_picture->setObjectName(u"Image1"_s);

    const ui::BarButton::Colours colours{.text = ui::palette::onBar,
                                         .hover = QColor(255, 255, 255, 40),
                                         .current = QColor(255, 255, 255, 64),
                                         .focus = QColor(255, 255, 255, 160),
                                         .radius = 6,
                                         .topPadding = 4};
    // Buttons sit 81 pixels apart from x = 4, so the third item (place 2) starts at 4 + 2*81 =
    // 166. At y = 4 with height 73 on the 81-high bar, 4 pixels remain below as well.
    int x = 4;
    for (const Item &item : items) {
        auto *button = new ui::BarButton(colours, this);
        button->setObjectName(item.name);
        button->setText(item.caption);
        button->setToolTip(item.hint);
        button->setAccessibleName(item.caption.trimmed());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(ui::sansFont(13));
        button->setGeometry(x, 4, 81, 73);
        skin.setGlyph(button, item.glyph);
        m_buttons.append(button);
        x += 81;
    }
}

QString NavigationBar::picture()
{
    return u"top.bmp"_s;
}

QToolButton *NavigationBar::button(const QString &name) const
{
    // A linear search by object name: the first match is returned, and an unknown name gives null.
    for (QToolButton *b : m_buttons) {
        if (b->objectName() == name)
            return b;
    }
    return nullptr;
}

QToolButton *NavigationBar::buttonAt(int place) const
{
    // QList::value gives null for a place outside the list, such as -1 or the item count.
    return m_buttons.value(place);
}

void NavigationBar::light(const QString &name)
{
    // Every button is set, not only the new one, so the button lit before is switched off.
    for (ui::BarButton *b : std::as_const(m_buttons))
        b->setCurrent(b->objectName() == name);
}

void NavigationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The picture band is resized to cover the whole bar each time the bar changes size.
    m_picture->setGeometry(rect());
}

} // namespace corvasse::shell
