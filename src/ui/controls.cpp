/*
 * Small builders that make and set up the widgets the windows share: named labels, buttons, rows,
 * forms, palettes and timers. A box made to float over another widget gets a Centring object as
 * its child, which recentres the box whenever that widget is resized while the box is shown.
 * showCentred finds that child and centres the box before showing it. waitUntilExposed spins a
 * local event loop until a window is really on screen, and shareHeight splits vertical room
 * between a text and the options below it.
 */
#include "ui/controls.h"

#include "ui/style.h"

#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <QMouseEvent>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

namespace {

// Keeps a floating box in the middle of the widget it floats over.
class Centring final : public QObject
{
public:
    // The object is parented to the box, so the filter goes away with it.
    Centring(QWidget *box, QWidget *area) : QObject(box), m_box(box), m_area(area)
    {
        area->installEventFilter(this);
    }

    void centre() const
    {
        // For example, an area 800 wide and a box 300 wide put the box at x 250. A box wider than
        // the area is pinned to the left edge instead of getting a negative x.
        m_box->move(qMax(0, (m_area->width() - m_box->width()) / 2),
                    qMax(0, (m_area->height() - m_box->height()) / 2));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Hidden boxes are not moved here; showCentred centres them when they appear.
        if (watched == m_area && event->type() == QEvent::Resize && m_box->isVisible())
            centre();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_box;
    QWidget *m_area;
};

} // namespace

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QHBoxLayout *settingRow(QWidget *before, QWidget *box, const QString &after)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    if (before)
        row->addWidget(before);
    row->addWidget(box);
    if (!after.isEmpty())
        row->addWidget(new QLabel(after, box->parentWidget()));
    row->addStretch(1);
    return row;
}

QHBoxLayout *buttonRow(QWidget *parent, const QList<RowButton> &buttons)
{
    auto *row = new QHBoxLayout;
    for (const RowButton &b : buttons) {
        QToolButton *button = makeButton(b.name, b.caption, parent);
        button->setProperty("class", u"review"_s);
        // The connection uses parent as its context, so it ends when parent is destroyed.
        QObject::connect(button, &QToolButton::clicked, parent, b.clicked);
        row->addWidget(button);
    }
    row->addStretch(1);
    return row;
}

QHBoxLayout *fontSizeRow(QLabel *caption, QSpinBox *size, QLabel *preview)
{
    caption->setBuddy(size);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(caption);
    row->addWidget(size);
    row->addSpacing(16);
    row->addWidget(preview);
    row->addStretch(1);
    const auto follow = [preview](int points) {
        QFont font = preview->font();
        font.setPointSize(points);
        preview->setFont(font);
    };
    QObject::connect(size, &QSpinBox::valueChanged, preview, follow);
    // Applied once now so that the preview matches the starting value before any change.
    follow(size->value());
    return row;
}

QGroupBox *groupBox(const QString &name, const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QToolButton *makeButton(const QString &name, const QString &text, QWidget *parent, const QSize &least)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAccessibleName(text.trimmed());
    button->setCursor(Qt::PointingHandCursor);
    // An invalid size leaves the minimum size as it is.
    if (least.isValid())
        button->setMinimumSize(least);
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

QTextBrowser *textBox(const QString &name, QWidget *parent)
{
    auto *box = new QTextBrowser(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void addShadow(QWidget *box)
{
    auto *shadow = new QGraphicsDropShadowEffect(box);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 90));
    box->setGraphicsEffect(shadow);
}

void floatOver(QWidget *box, QWidget *area)
{
    // The box owns the Centring object, and it starts hidden until showCentred shows it.
    new Centring(box, area);
    box->hide();
}

void showCentred(QWidget *box)
{
    for (const QObject *child : box->children()) {
        // Only a box set up by floatOver has a Centring child; any other box is shown where it
        // already is.
        if (const auto *centring = dynamic_cast<const Centring *>(child))
            centring->centre();
    }
    box->show();
    box->raise();
}

QGridLayout *infoForm(QWidget *box, const QMargins &margins, int rowSpacing)
{
    auto *form = new QGridLayout(box);
    form->setContentsMargins(margins);
    form->setVerticalSpacing(rowSpacing);
    return form;
}

QLabel *infoValue(QGridLayout *form, int row, const QString &caption, const QString &name)
{
    QWidget *box = form->parentWidget();
    form->addWidget(new QLabel(caption, box), row, 0, Qt::AlignTop);
    QLabel *value = namedLabel(name, QString(), box);
    value->setWordWrap(true);
    return value;
}

void showFlag(QLabel *label, bool on, const QString &onText, const QString &offText)
{
    label->setText(on ? onText : offText);
    setStyleRole(label, "role", on ? u"flagged"_s : u"plain"_s);
}

void fillBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // Without auto-fill, the palette's Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    // Both roles are set so that labels (WindowText) and editable text (Text) take the colour.
    pal.setColor(QPalette::Text, color);
    widget->setPalette(pal);
}

void secondTimer(QTimer &timer, const QString &name, QObject *owner)
{
    timer.setObjectName(name);
    timer.setInterval(1000);
    // The timer is only set up here, not started.
    timer.setParent(owner);
}

void returnToOwner(QWidget *window)
{
    if (QWidget *owner = window->parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

namespace {

// Ends a loop once its window is exposed.
class ExposureWatch final : public QObject
{
public:
    ExposureWatch(QWindow *window, QEventLoop &loop) : m_window(window), m_loop(loop)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Let through: the window paints on this very event.
        if (event->type() == QEvent::Expose && m_window->isExposed())
            m_loop.quit();
        // Returning false lets the Expose event through to the window.
        return false;
    }

private:
    QWindow *m_window;
    QEventLoop &m_loop;
};

} // namespace

bool waitUntilExposed(QWidget *window, std::chrono::milliseconds longest)
{
    QWindow *handle = window->windowHandle();
    // A window with no native handle, or one not shown, cannot become exposed, so there is nothing
    // to wait for.
    if (!handle || !window->isVisible())
        return false;
    if (!handle->isExposed()) {
        QEventLoop loop;
        const ExposureWatch watch(handle, loop);
        // The loop ends on the first real expose or after longest, whichever comes first, and the
        // result is checked again afterwards.
        QTimer::singleShot(longest, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return handle->isExposed();
}

void shareHeight(QTextBrowser *text, QScrollArea *below, int minimum)
{
    QTextDocument *document = text->document();
    document->setTextWidth(text->viewport()->width());
    // The text width is set to the viewport first so that the height reflects the current
    // wrapping. Frames and 4 pixels of margin are then added.
    const int needed = int(std::ceil(document->size().height())) + 2 * text->frameWidth() + 4;
    const int options = below->widget() && below->widget()->layout()
                            ? below->widget()->layout()->sizeHint().height() + 2 * below->frameWidth()
                            : 0;
    // The two share what they have now; the options keep what they need.
    const int shared = text->height() + below->height();
    const int room = qMax(minimum, shared - options);
    // For example, 500 pixels shared, options needing 200 and a minimum of 80 give a room of 300.
    // Text needing 420 then gets 300, and text needing 50 gets 80.
    text->setFixedHeight(qBound(minimum, needed, room));
}

QLabel *addValueRow(QGridLayout *grid, int row, const QString &caption, const QString &name,
                    QWidget *parent)
{
    grid->addWidget(new QLabel(caption, parent), row, 0, Qt::AlignRight);
    QLabel *value = namedLabel(name, QString(), parent);
    value->setFont(sansFont(15, true));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(value, row, 1);
    return value;
}

QToolButton *addListButton(QWidget *parent, const QString &name, const QString &caption,
                           const QString &fullName, const QIcon &glyph, int index)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setProperty("class", u"chapter"_s);
    button->setText(caption);
    button->setToolTip(fullName.trimmed());
    button->setAccessibleName(fullName.trimmed());
    button->setIcon(glyph);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    QFont font = button->font();
    font.setPointSize(9);
    button->setFont(font);
    // Buttons are stacked 30 pixels apart from y 10, so index 2 lands at y 70. They are placed by
    // geometry rather than a layout, and shown here because a child added to a visible parent
    // otherwise stays hidden.
    button->setGeometry(3, index * 30 + 10, 250, 25);
    button->show();
    return button;
}

void addMoveKeys(QWidget *window, const std::function<void()> &next,
                 const std::function<void()> &previous, const std::function<bool()> &active)
{
    const std::pair<QKeySequence, const std::function<void()> *> keys[] = {
        {QKeySequence(Qt::Key_Right), &next},   {QKeySequence(Qt::Key_N), &next},
        {QKeySequence(Qt::Key_PageDown), &next}, {QKeySequence(Qt::Key_Left), &previous},
        {QKeySequence(Qt::Key_P), &previous},   {QKeySequence(Qt::Key_PageUp), &previous}};
    for (const auto &[key, action] : keys) {
        auto *shortcut = new QShortcut(key, window);
        // Each shortcut copies its action, because keys points at parameters that end with this
        // call. active is asked at every press, so the keys do nothing while it returns false.
        QObject::connect(shortcut, &QShortcut::activated, window, [act = *action, active] {
            if (active())
                act();
        });
    }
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
    // Fires only when the left button is released inside the label, so pressing and dragging off
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_onClick();
}

} // namespace corvasse::ui
