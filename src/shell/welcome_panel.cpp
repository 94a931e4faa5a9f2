#include "shell/welcome_panel.h"

#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/skin.h"
#include "ui/style.h"
#include "web/web_view.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {

// The background picture covers the whole panel: what lies under it is not
// painted first (a window's area of pixels at a large interface size). Where
// the picture is missing, the panel's colour.
class Backdrop final : public QLabel
{
public:
    explicit Backdrop(QWidget *parent) : QLabel(parent)
    {
        setObjectName(u"Image18"_s);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (pixmap().isNull())
            QPainter(this).fillRect(rect(), ui::palette::content);
        else
            QLabel::paintEvent(event);
    }
};

} // namespace

WelcomePanel::WelcomePanel(const QString &programFolder, const QString &title, QWidget *parent)
    : QWidget(parent), m_programFolder(programFolder)
{
    setObjectName(u"Panel2"_s);
    m_background = new Backdrop(this);
    m_background->lower();
    m_background->installEventFilter(this);
    m_label3 = ui::namedLabel(u"Label3"_s, title, this);
    m_label3->setFont(ui::latinFont(53, QFont::Serif));
    ui::setTextColour(m_label3, ui::palette::frame);
    m_label3->setAlignment(Qt::AlignCenter);
    m_label4 = ui::namedLabel(u"Label4"_s, u"Examination  System"_s, this);
    m_label4->setFont(ui::latinFont(27));
    ui::setTextColour(m_label4, ui::palette::success);
    m_label4->setAlignment(Qt::AlignCenter);
}

void WelcomePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The picture fills the panel. It is scaled on another core while the
    // window is shown and the panel's other controls are painted, for the
    // size the panel has once the sizes of one round settle (a scroll bar
    // that comes with the first changes it again).
    if (!std::exchange(m_scalingAsked, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_scalingAsked = false;
                if (screenPixels() != m_backgroundPixels)
                    ui::Skin(m_programFolder)
                        .stretchAhead(backgroundPicture, size(), devicePixelRatioF());
            },
            Qt::QueuedConnection);
    }
    m_background->setGeometry(rect());
    // The banner is as wide as the window.
    m_label3->setGeometry(0, 48, width(), 76);
    m_label4->setGeometry(0, 126, width(), 40);
    if (m_wb1 && m_wb1->isVisible())
        m_wb1->setGeometry(rect());
    placeCards();
}

QSize WelcomePanel::screenPixels() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

bool WelcomePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_background && event->type() == QEvent::Paint &&
        screenPixels() != m_backgroundPixels) {
        m_backgroundPixels = screenPixels();
        // The label is being painted, with this picture: its own request
        // to be painted again would only paint the same once more.
        m_background->setAttribute(Qt::WA_UpdatesDisabled, true);
        m_background->setPixmap(
            ui::Skin(m_programFolder).stretched(backgroundPicture, size(), devicePixelRatioF()));
        m_background->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    return QWidget::eventFilter(watched, event);
}

void WelcomePanel::addCard(QWidget *card)
{
    card->setParent(this);
    m_cards.append(card);
    placeCards();
    card->show();
}

void WelcomePanel::placeCards()
{
    // At the right, below the banner and clear of the labels of soft_text
    // lower down, one under the other, each in front.
    int top = 176;
    for (QWidget *card : std::as_const(m_cards)) {
        const int w = qMin(420, width() - 32);
        const int h = 170;
        card->setGeometry(width() - 16 - w, top, w, h);
        card->raise();
        top += h + 12;
    }
}

void WelcomePanel::showPage(const QString &url)
{
    if (!m_wb1) {
        m_wb1 = web::makeView(this);
        m_wb1->setObjectName(u"wb1"_s);
    }
    m_wb1->setGeometry(rect());
    m_wb1->show();
    m_wb1->raise();
    web::showUrl(m_wb1, QUrl::fromUserInput(url));
    placeCards();
}

void WelcomePanel::addLabels(const QList<WelcomeLabel> &labels)
{
    for (const WelcomeLabel &w : labels) {
        QLabel *label = ui::namedLabel(w.name, w.text, this);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setFont(ui::sansFont(16));
        ui::setTextColour(label, ui::palette::ink);
        label->adjustSize();
        label->move(w.left, w.top);
        label->show();
        // The panel holds its labels whole: where the window is lower than
        // they reach (a large interface size), the panels scroll.
        const QRect reach = label->geometry().marginsAdded(QMargins(0, 0, 8, 8));
        setMinimumSize(minimumSize().expandedTo(QSize(reach.right(), reach.bottom())));
    }
}

} // namespace corvasse::shell
