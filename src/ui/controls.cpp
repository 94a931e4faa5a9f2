#include "ui/controls.h"

#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>

#include <cmath>
#include <QMouseEvent>
#include <QToolButton>

namespace corvasse::ui {

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QGroupBox *groupBox(const QString &name, const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QToolButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAccessibleName(text.trimmed());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLineEdit *captionedEdit(QWidget *parent, const QString &labelName, const QString &caption,
                         const QRect &labelAt, const QString &editName, const QRect &editAt,
                         const QFont &font)
{
    QLabel *label = namedLabel(labelName, caption, parent);
    label->setFont(font);
    label->setGeometry(labelAt);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(editName);
    edit->setFont(font);
    edit->setGeometry(editAt);
    label->setBuddy(edit);
    return edit;
}

void shareHeight(QTextBrowser *text, QScrollArea *below, int minimum)
{
    QTextDocument *document = text->document();
    document->setTextWidth(text->viewport()->width());
    const int needed = int(std::ceil(document->size().height())) + 2 * text->frameWidth() + 4;
    const int options = below->widget() && below->widget()->layout()
                            ? below->widget()->layout()->sizeHint().height() + 2 * below->frameWidth()
                            : 0;
    // The two share what they have now; the options keep what they need.
    const int shared = text->height() + below->height();
    const int room = qMax(minimum, shared - options);
    text->setFixedHeight(qBound(minimum, needed, room));
}

ClickLabel::ClickLabel(const QString &name, const QString &text, std::function<void()> onClick,
                       QWidget *parent)
    : QLabel(text, parent), m_onClick(std::move(onClick))
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_onClick();
}

} // namespace corvasse::ui
