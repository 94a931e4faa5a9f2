/*
 * A group box holding a scroll area whose content widget is sized by hand instead of by the scroll
 * area. Buttons sit at absolute positions on the content, and the background label is stretched
 * over all of it. addItem records its buttons so clearItems can delete them, while widgets placed
 * directly on content() stay. fitContent has to run after placing buttons, and it runs again on
 * every resize.
 */
#include "content/item_column.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::content {

ItemColumn::ItemColumn(const QString &name, const QString &title, int width, QWidget *parent)
    : QGroupBox(title, parent)
{
    setObjectName(name);
    setFixedWidth(width);
    setFont(ui::sansFont(14, true));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 2);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(name + u"_scroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With automatic resizing off, the content's size comes only from fitContent. A vertical
    // scroll bar appears once that height exceeds the viewport.
    m_scroll->setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setObjectName(name + u"_items"_s);
    // The background is the content's first child, so later buttons stack above it.
    m_background = ui::namedLabel(name == u"gb55"_s ? u"Image9"_s : name + u"_picture"_s, QString(),
                                  m_content);
    m_background->setScaledContents(true);
    m_scroll->setWidget(m_content);
    layout->addWidget(m_scroll);
}

void ItemColumn::clearItems()
{
    // Deleting the buttons also ends any connections that use them as context.
    qDeleteAll(m_items);
    m_items.clear();
}

QToolButton *ItemColumn::addItem(const QString &name, const QString &caption, const QRect &at)
{
    QToolButton *button = ui::makeButton(name, caption, m_content);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFont(ui::sansFont(14));
    button->setGeometry(at);
    button->setProperty("role", u"contentItem"_s);
    // A child added to an already visible parent stays hidden until it is shown explicitly.
    button->show();
    m_items.append(button);
    return button;
}

void ItemColumn::fitContent()
{
    int bottom = 0;
    // Only direct children count. The background and hidden widgets are skipped, so they never
    // stretch the height.
    for (const QWidget *child : m_content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != m_background && !child->isHidden())
            bottom = std::max(bottom, child->geometry().bottom());
    }
    // For example, a last bottom edge of 259 gives 271. In a 400-pixel viewport the content is 400
    // high, so the background still fills the view.
    const int height = std::max(bottom + 12, m_scroll->viewport()->height());
    m_content->resize(m_scroll->viewport()->width(), height);
    m_background->setGeometry(m_content->rect());
}

void ItemColumn::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    // The viewport size changes with the box, so the content and background are refitted to match.
    fitContent();
}

} // namespace corvasse::content
