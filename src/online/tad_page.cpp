/*
 * Builds a small always-on-top notice window: a scroll area over a skin picture holds the wrapped
 * notice text, and a strip along the bottom holds a button that opens the notice's address. The
 * constructor lays everything out and puts the window at the slide's starting point. Showing it
 * starts two timers: one moves the window up by popupSlide::step every 100 ms until
 * popupSlide::risen reports it has arrived; the other ticks m_countdown each second, sets the
 * caption from it and closes the window when the countdown yields nothing. The address must pass
 * isWebAddress before the launcher opens it.
 */
#include "online/tad_page.h"

#include "online/notice_label.h"
#include "platform/display.h"
#include "platform/launcher.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::online {

namespace {
// Height of the bottom strip; the scroll area takes the rest, so with windowSize 258×184 the
// scroll box is 184 − 32 = 152 high.
constexpr int stripHeight = 32; // Panel1
// The label is centred, so with a 258-wide window it starts at x = (258 − 250) / 2 = 4.
constexpr int textWidth = 250;  // Label1, as wide as the notice is wrapped
} // namespace

Tad_page::Tad_page(shell::ShellApi &shell, const Notice &notice)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_shell(shell), m_address(notice.address)
{
    setObjectName(u"Tad_page"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // A notice neither takes the keyboard from the learner's work nor keeps
    // the program running once the main window is closed.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(u"信息提示窗"_s);
    setFixedSize(windowSize);

    const shell::AppContext &ctx = m_shell.context();
    const ui::Skin skin(ctx.services.files.shippedFolder());
    // The display service's screen size is preferred, then the primary screen's; with neither,
    // m_screen keeps its default-constructed value.
    if (ctx.services.display)
        m_screen = ctx.services.display->screenSize();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_screen = screen->size();

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(u"ScrollBox1"_s);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll box covers the whole window above the strip.
    m_scrollBox->setGeometry(0, 0, width(), height() - stripHeight);
    auto *inside = new QWidget;
    inside->setObjectName(u"ScrollBox1_inside"_s);
    m_image1 = ui::namedLabel(u"Image1"_s, QString(), inside);
    m_image1->setScaledContents(true);
    m_image1->setPixmap(skin.pixmap(u"pop.bmp"_s));

    m_label1 = new NoticeLabel(inside);
    m_label1->setObjectName(u"Label1"_s);
    m_label1->setFont(ui::sansFont(12));
    m_label1->setText(notice.text);
    m_label1->setAccessibleName(notice.text);
    // A long notice scrolls; its lines are then wrapped beside the scroll bar.
    const int boxHeight = m_scrollBox->height();
    // The text is first measured at full width. If it plus the 8-pixel top margin overflows the
    // box, a vertical scroll bar will appear. The width then shrinks by the bar's width, and the
    // lines are counted again because narrower text can wrap into more lines.
    int lines = NoticeLabel::lineCount(notice.text, m_label1->font(), textWidth);
    int labelWidth = textWidth;
    if (8 + noticeLabelHeight(lines) > boxHeight) {
        labelWidth = textWidth - m_scrollBox->verticalScrollBar()->sizeHint().width();
        lines = NoticeLabel::lineCount(notice.text, m_label1->font(), labelWidth);
    }
    m_label1->setGeometry((width() - textWidth) / 2, 8, labelWidth, noticeLabelHeight(lines));
    // The inside is at least as tall as the box, so the background fills it. Otherwise it reaches
    // the label's bottom plus an 8-pixel margin; bottom() is y + h − 1, hence the + 1.
    const int insideHeight = std::max(boxHeight, m_label1->geometry().bottom() + 1 + 8);
    // When the inside scrolls, it is narrowed by the scroll bar's width, so it fits beside the bar
    // with no horizontal overflow.
    inside->resize(width() - (insideHeight > boxHeight ? m_scrollBox->verticalScrollBar()->sizeHint().width() : 0),
                   insideHeight);
    // The picture covers only the first box-height of the inside. lower() keeps it beneath the
    // label.
    m_image1->setGeometry(0, 0, inside->width(), boxHeight);
    m_image1->lower();
    m_scrollBox->setWidget(inside);

    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(u"Panel1"_s);
    m_panel1->setGeometry(0, height() - stripHeight, width(), stripHeight);
    m_image2 = ui::namedLabel(u"Image2"_s, QString(), m_panel1);
    m_image2->setScaledContents(true);
    m_image2->setPixmap(skin.pixmap(u"bg16-2.bmp"_s));
    m_image2->setGeometry(m_panel1->rect());
    m_speedButton1 = ui::makeButton(u"SpeedButton1"_s, u"点击查看详细内容.."_s, m_panel1);
    m_speedButton1->setFont(ui::sansFont(16));
    m_speedButton1->setAutoRaise(true);
    m_speedButton1->setGeometry(80, 4, 169, 25);
    m_speedButton1->setToolTip(m_address);
    connect(m_speedButton1, &QToolButton::clicked, this, &Tad_page::on_SpeedButton1_clicked);

    m_timer1.setObjectName(u"Timer1"_s);
    m_timer1.setParent(this);
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &Tad_page::on_Timer1_timeout);
    m_timer2.setObjectName(u"Timer2"_s);
    m_timer2.setParent(this);
    m_timer2.setInterval(100);
    connect(&m_timer2, &QTimer::timeout, this, &Tad_page::on_Timer2_timeout);

    // The window is placed at the slide's start here; the rise timer then moves it up from there.
    move(popupSlide::start(m_screen, size()));
}

void Tad_page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The detail button works only when the notice carries an address.
    m_speedButton1->setEnabled(!m_address.isEmpty());
    // Both timers start only when the window is shown, so the countdown and the rise begin once it
    // is visible.
    m_timer1.start();
    m_timer2.start();
}

void Tad_page::on_Timer2_timeout()
{
    // Once popupSlide::risen reports arrival, the rise stops; until then each tick lifts the
    // window by one step and keeps its x.
    if (popupSlide::risen(y(), m_screen, size())) {
        m_timer2.stop();
        return;
    }
    move(x(), y() - popupSlide::step);
}

void Tad_page::on_Timer1_timeout()
{
    // tick gives a caption while time remains and nothing when it has run out. close() then
    // deletes the window because of WA_DeleteOnClose.
    if (const std::optional<QString> caption = m_countdown.tick())
        setWindowTitle(*caption);
    else
        close();
}

void Tad_page::on_SpeedButton1_clicked()
{
    const shell::AppContext &ctx = m_shell.context();
    // Without an address or a launcher service, a click does nothing.
    if (m_address.isEmpty() || !ctx.services.launcher)
        return;
    // The address comes from a server: anything but a web page (a program,
    // a file of this computer) is not opened.
    if (!isWebAddress(m_address)) {
        platform::logError(u"A notice's detail address that is not a web page was refused: "_s +
                           platform::logValue(m_address));
        ctx.services.messages->inform(u"详细内容的地址不是网页地址,没有打开。"_s, u"信息提示"_s,
                                      platform::MessageBoxes::Icon::Warning);
        return;
    }
    // If the launcher reports failure, the learner gets a warning that shows the address.
    if (!ctx.services.launcher->openAddress(m_address))
        ctx.services.messages->inform(u"无法打开详细内容的地址:\n"_s + m_address, u"信息提示"_s,
                                      platform::MessageBoxes::Icon::Warning);
}

} // namespace corvasse::online
