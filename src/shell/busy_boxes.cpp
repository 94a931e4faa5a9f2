/*
 * Builds the main window's two busy boxes over an area, all hidden, and lets callers find a box by
 * object name, centre the boxes and hide them all. Each box is a fixed-size framed row holding a
 * spinner and a line of text. No layout manages the boxes inside the area, so they move only when
 * place() is called.
 */
#include "shell/busy_boxes.h"

#include "shell/busy_indicator.h"
#include "shell/window_drag.h"
#include "ui/controls.h"
#include "ui/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

BusyBoxes::BusyBoxes(QWidget *area) : m_area(area)
{
    // One entry per box: its object name, its spinner's name, its text and its fixed width. Every
    // box is 81 pixels high.
    const struct
    {
        const char16_t *name;
        const char16_t *animation;
        const char16_t *text;
        int width;
    } boxes[] = {{u"Panel3", u"Animate1", u"请稍等.正在打开...", 281},
                 {u"Panel7", u"Animate2", u"请稍等.正在配置题目选择库.....", 329}};
    for (const auto &b : boxes) {
        auto *box = new QFrame(area);
        box->setObjectName(QString::fromUtf16(b.name));
        box->setProperty("role", u"busy"_s);
        box->setFixedSize(b.width, 81);
        box->setFrameShape(QFrame::Box);
        auto *layout = new QHBoxLayout(box);
        layout->setContentsMargins(14, 8, 14, 8);
        // Only Panel7 gets the draggable picture strip, 8 pixels wide, to the left of its spinner.
        if (box->objectName() == u"Panel7"_s) {
            // Dragging the box's picture moves the window, as the title bar does.
            auto *picture = ui::namedLabel(u"Image4"_s, QString(), box);
            picture->setFixedWidth(8);
            new WindowDrag(picture);
            layout->addWidget(picture);
        }
        auto *spinner = new BusyIndicator(box);
        spinner->setObjectName(QString::fromUtf16(b.animation));
        spinner->setFixedSize(44, 44);
        layout->addWidget(spinner);
        auto *text = new QLabel(QString::fromUtf16(b.text), box);
        text->setFont(ui::sansFont(14));
        layout->addWidget(text, 1);
        // Each box starts hidden; showing a box is left to whoever looks it up through box().
        box->hide();
        m_boxes.append(box);
    }
}

QWidget *BusyBoxes::box(const QString &name) const
{
    for (QWidget *b : m_boxes) {
        if (b->objectName() == name)
            return b;
    }
    return nullptr;
}

bool BusyBoxes::contains(const QWidget *box) const
{
    // Compares pointers only, so it answers for these exact widgets and not for widgets with the
    // same name.
    return m_boxes.contains(box);
}

void BusyBoxes::place() const
{
    // Integer centring: in an area 800 wide, Panel3 (281 wide) goes to x = (800 - 281) / 2 = 259.
    // In an area narrower than the box, the offset is negative.
    for (QWidget *box : m_boxes)
        box->move((m_area->width() - box->width()) / 2, (m_area->height() - box->height()) / 2);
}

void BusyBoxes::hideAll() const
{
    for (QWidget *box : m_boxes)
        box->hide();
}

} // namespace corvasse::shell
