#include "shell/tedu_main.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/online_test.h"
#include "platform/profile.h"
#include "shell/busy_indicator.h"
#include "shell/startup.h"
#include "shell/status_bar.h"
#include "shell/tflash.h"
#include "practice/practice_panel.h"
#include "users/tm_config.h"
#include "users/tuser_lo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {

const QSize designSize(994, 721);

void fillBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

struct NavButton
{
    const char16_t *name;
    const char16_t *caption;
    const char16_t *glyph;
    const char16_t *hint;
};

// Left to right, as on the navigation bar.
const NavButton navButtons[] = {
    {u"SpeedButton1", u"登陆设置", u"bg1.bmp", u"设置启动时是否需要登陆"},
    {u"SpeedButton2", u"操作演示", u"bg2.bmp", u"观看本程序的操作演示"},
    {u"SpeedButton5", u"网络课程", u"bg6.bmp", u"收听收看网络课程"},
    {u"SpeedButton3", u"章节练习", u"bg3.bmp", u"按课程章节练习题目"},
    {u"SpeedButton4", u"模拟考场", u"bg4.bmp", u"参加模拟考试"},
    {u"SpeedButton6", u"考试指南", u"bg5.bmp", u"了解考试的内容与要求"},
    {u"SpeedButton8", u"答疑板 ", u"bg7.bmp", u"打开网上答疑板"},
    {u"SpeedButton9", u"学习进阶", u"bg8.bmp", u"查看学习进度与历史成绩"},
    {u"SpeedButton7", u"帮助中心", u"bg9.bmp", u"查看使用帮助"},
};

} // namespace

Tedu_main::Tedu_main(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_ctx(ctx),
      m_skin(ctx.services.programFolder)
{
    setObjectName(u"Tedu_main"_s);
    m_ctx.state.resolution_changed = false;
    m_ctx.state.app_title = u"Corvasse"_s;
    setWindowTitle(m_ctx.state.app_title);
    QApplication::setApplicationDisplayName(m_ctx.state.app_title);
    setFont(sansFont(13));

    // The frame panel: its 2-pixel border shows the program_frame colour.
    m_backBorder = new QWidget(this);
    m_backBorder->setObjectName(u"back_border"_s);
    fillBackground(m_backBorder, toColor(m_ctx.settings.frameColor()));
    auto *frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_backBorder);

    auto *layout = new QVBoxLayout(m_backBorder);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    buildTitleBar(m_backBorder);
    buildNavigationBar(m_backBorder);
    buildContent(m_backBorder);
    m_sb1 = new StatusBar(m_backBorder);
    m_sb1->setFixedHeight(22);
    m_sb1->setColor(toColor(m_ctx.settings.statusBarColor()));
    auto *statusPanel = new QWidget(m_backBorder);
    statusPanel->setObjectName(u"Panel5"_s);
    auto *statusLayout = new QVBoxLayout(statusPanel);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(m_sb1);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_panels.value(u"Panel1"_s));
    layout->addWidget(m_content, 1);
    layout->addWidget(statusPanel);
    buildBusyBoxes(m_backBorder);

    m_timer1.setObjectName(u"Timer1"_s);
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &Tedu_main::on_Timer1_timeout);
    m_timer2.setObjectName(u"Timer2"_s);
    m_timer2.setInterval(1000);
    connect(&m_timer2, &QTimer::timeout, this, &Tedu_main::on_Timer2_timeout);
    m_timer1.setParent(this);
    m_timer2.setParent(this);

    resize(designSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Tedu_main::~Tedu_main()
{
    restoreScreen(m_ctx);
}

// --- building -------------------------------------------------------------

void Tedu_main::buildTitleBar(QWidget *backBorder)
{
    m_titleBar = new QWidget(backBorder);
    m_titleBar->setObjectName(u"Panel4"_s);
    m_titleBar->setFixedHeight(33);
    fillBackground(m_titleBar, palette::frame);
    m_titleImage = new PictureBand(m_skin.pixmap(u"copy.bmp"_s), Qt::LeftEdge, m_titleBar);
    m_titleImage->setObjectName(u"Image2"_s);
    m_titleImage->installEventFilter(this);

    const struct
    {
        const char16_t *name;
        const char16_t *hint;
        const char16_t *glyph;
    } buttons[] = {{u"SpeedButton11", u"关闭程序", u"spc.bmp"},
                   {u"SpeedButton46", u"程序最大化", u"spx.bmp"},
                   {u"SpeedButton12", u"缩小程序到任务栏", u"spm.bmp"}};
    for (const auto &b : buttons) {
        auto *button = new QToolButton(m_titleBar);
        button->setObjectName(QString::fromUtf16(b.name));
        button->setToolTip(QString::fromUtf16(b.hint));
        button->setAccessibleName(QString::fromUtf16(b.hint));
        button->setAutoRaise(true);
        button->setFixedSize(57, 33);
        button->setFocusPolicy(Qt::NoFocus);
        m_skin.setGlyph(button, QString::fromUtf16(b.glyph));
        m_buttons.insert(button->objectName(), button);
    }
    m_titleBar->setStyleSheet(
        u"QToolButton { border: none; } QToolButton:hover { background: rgba(255,255,255,48); }"
        " QToolButton#SpeedButton11:hover { background: rgb(200,48,48); }"_s);
    connect(m_buttons[u"SpeedButton11"_s], &QToolButton::clicked, this,
            &Tedu_main::on_SpeedButton11_clicked);
    connect(m_buttons[u"SpeedButton46"_s], &QToolButton::clicked, this,
            &Tedu_main::on_SpeedButton46_clicked);
    connect(m_buttons[u"SpeedButton12"_s], &QToolButton::clicked, this,
            &Tedu_main::on_SpeedButton12_clicked);
    m_titleBar->installEventFilter(this);
}

void Tedu_main::buildNavigationBar(QWidget *backBorder)
{
    auto *bar = new QWidget(backBorder);
    bar->setObjectName(u"Panel1"_s);
    bar->setFixedHeight(81);
    fillBackground(bar, QColor(42, 94, 165));
    m_panels.insert(bar->objectName(), bar);
    m_navImage = new PictureBand(m_skin.pixmap(u"top.bmp"_s), Qt::RightEdge, bar);
    m_navImage->setObjectName(u"Image1"_s);
    bar->installEventFilter(this);
    bar->setStyleSheet(
        u"QToolButton { color: white; border: none; border-radius: 6px; padding-top: 4px; }"
        " QToolButton:hover { background: rgba(255,255,255,40); }"
        " QToolButton[current=\"true\"] { background: rgba(255,255,255,64); }"
        " QToolButton:focus { border: 1px dotted rgba(255,255,255,160); }"_s);

    int x = 4;
    for (const NavButton &nav : navButtons) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QString::fromUtf16(nav.name));
        button->setText(QString::fromUtf16(nav.caption));
        button->setToolTip(QString::fromUtf16(nav.hint));
        button->setAccessibleName(QString::fromUtf16(nav.caption).trimmed());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(sansFont(13));
        button->setGeometry(x, 4, 81, 73);
        button->setAutoRaise(true);
        m_skin.setGlyph(button, QString::fromUtf16(nav.glyph));
        m_buttons.insert(button->objectName(), button);
        x += 81;
    }
    const QHash<QString, void (Tedu_main::*)()> handlers = {
        {u"SpeedButton1"_s, &Tedu_main::on_SpeedButton1_clicked},
        {u"SpeedButton2"_s, &Tedu_main::on_SpeedButton2_clicked},
        {u"SpeedButton3"_s, &Tedu_main::on_SpeedButton3_clicked},
        {u"SpeedButton4"_s, &Tedu_main::on_SpeedButton4_clicked},
        {u"SpeedButton5"_s, &Tedu_main::on_SpeedButton5_clicked},
        {u"SpeedButton6"_s, &Tedu_main::on_SpeedButton6_clicked},
        {u"SpeedButton7"_s, &Tedu_main::on_SpeedButton7_clicked},
        {u"SpeedButton8"_s, &Tedu_main::on_SpeedButton8_clicked},
        {u"SpeedButton9"_s, &Tedu_main::on_SpeedButton9_clicked},
    };
    for (auto it = handlers.cbegin(); it != handlers.cend(); ++it)
        connect(m_buttons[it.key()], &QToolButton::clicked, this, it.value());
}

QWidget *Tedu_main::addPanel(const QString &name)
{
    auto *panel = new QWidget(m_content);
    panel->setObjectName(name);
    return registerPanel(panel);
}

QWidget *Tedu_main::registerPanel(QWidget *panel)
{
    panel->setParent(m_content);
    fillBackground(panel, palette::content);
    panel->hide();
    m_panels.insert(panel->objectName(), panel);
    m_contentPanels.append(panel->objectName());
    return panel;
}

// A panel whose own controls come with their section of the program: for now
// it says so plainly, and offers nothing that does not work.
QWidget *Tedu_main::addComingPanel(const QString &name, const QString &title, const QString &glyph)
{
    QWidget *panel = addPanel(name);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->addStretch(1);
    // The section's navigation glyph, on the navigation bar's blue.
    auto *icon = new QLabel(panel);
    const QPixmap picture = m_skin.glyph(glyph);
    if (!picture.isNull())
        icon->setPixmap(picture.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAlignment(Qt::AlignCenter);
    icon->setFixedSize(76, 76);
    icon->setStyleSheet(u"background: rgb(42,94,165); border-radius: 14px;"_s);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto *heading = new QLabel(title.trimmed(), panel);
    heading->setFont(sansFont(26, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(u"color: rgb(31,78,140);"_s);
    layout->addWidget(heading);
    auto *note = new QLabel(u"本栏目正在建设中,敬请期待。"_s, panel);
    note->setFont(sansFont(15));
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(u"color: rgb(110,120,135);"_s);
    layout->addWidget(note);
    layout->addStretch(2);
    return panel;
}

void Tedu_main::buildContent(QWidget *backBorder)
{
    m_content = new QWidget(backBorder);
    m_content->setObjectName(u"content"_s);
    fillBackground(m_content, palette::content);
    m_content->installEventFilter(this);

    buildWelcomePanel();
    m_practice = new practice::PracticePanel(*this, m_content);
    registerPanel(m_practice);
    addComingPanel(u"Panel9"_s, u"模拟考场"_s, u"bg4.bmp"_s);
    addComingPanel(u"Panel8"_s, u" 学习进度 "_s, u"bg8.bmp"_s);
    addComingPanel(u"Panel10"_s, u"考试指南"_s, u"bg5.bmp"_s);
    addComingPanel(u"Panel11"_s, u"网络课程"_s, u"bg6.bmp"_s);
    addComingPanel(u"Panel13"_s, u"帮助中心"_s, u"bg9.bmp"_s);
    buildDemoPanel();
}

void Tedu_main::buildWelcomePanel()
{
    QWidget *panel = addPanel(u"Panel2"_s);
    auto *background = namedLabel(u"Image18"_s, QString(), panel);
    m_skin.showStretched(background, u"bg.bmp"_s);
    background->lower();
    m_label3 = namedLabel(u"Label3"_s, m_ctx.state.app_title, panel);
    m_label3->setFont(serifFont(53));
    m_label3->setAlignment(Qt::AlignCenter);
    m_label3->setStyleSheet(u"color: rgb(31,78,140); background: transparent;"_s);
    m_label4 = namedLabel(u"Label4"_s, u"Examination  System"_s, panel);
    QFont latin(u"Arial"_s);
    latin.setStyleHint(QFont::SansSerif);
    latin.setPixelSize(27);
    m_label4->setFont(latin);
    m_label4->setAlignment(Qt::AlignCenter);
    m_label4->setStyleSheet(u"color: rgb(0,121,107); background: transparent;"_s);
    panel->installEventFilter(this);
}

void Tedu_main::buildDemoPanel()
{
    QWidget *panel = addPanel(u"Panel14"_s);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);

    auto *side = new QWidget(panel);
    side->setFixedWidth(240);
    auto *picture = namedLabel(u"Image19"_s, QString(), side);
    picture->setGeometry(0, 0, 240, 2000);
    auto *box = new QGroupBox(u"  操作演示  "_s, side);
    box->setObjectName(u"GroupBox26"_s);
    box->setGeometry(10, 10, 220, 130);
    box->setFont(sansFont(14, true));
    box->setStyleSheet(u"QGroupBox { background: rgba(255,255,255,200); border: 1px solid rgb(190,205,225);"
                       " border-radius: 6px; margin-top: 12px; }"
                       " QGroupBox::title { subcontrol-origin: margin; left: 10px; color: rgb(31,78,140); }"_s);
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
    } demos[] = {{u"SpeedButton47", u"  安装演示"}, {u"SpeedButton49", u"  使用演示"}};
    int y = 32;
    for (const auto &demo : demos) {
        auto *button = new QToolButton(box);
        button->setObjectName(QString::fromUtf16(demo.name));
        button->setText(QString::fromUtf16(demo.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(sansFont(14));
        button->setGeometry(14, y, 190, 36);
        button->setAutoRaise(true);
        // The demo videos are not shipped with this program: the buttons say so.
        button->setEnabled(false);
        button->setToolTip(u"本机没有安装演示视频"_s);
        m_buttons.insert(button->objectName(), button);
        y += 44;
    }
    layout->addWidget(side);

    auto *screen = new QWidget(panel);
    screen->setObjectName(u"Panel21"_s);
    fillBackground(screen, QColor(24, 32, 44));
    auto *screenLayout = new QVBoxLayout(screen);
    auto *hint = new QLabel(u"演示视频将在这里播放"_s, screen);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFont(sansFont(15));
    hint->setStyleSheet(u"color: rgb(160,170,185);"_s);
    screenLayout->addWidget(hint);
    layout->addWidget(screen, 1);
}

void Tedu_main::buildBusyBoxes(QWidget *backBorder)
{
    const struct
    {
        const char16_t *name;
        const char16_t *animation;
        const char16_t *text;
        int width;
    } boxes[] = {{u"Panel3", u"Animate1", u"请稍等.正在打开...", 281},
                 {u"Panel7", u"Animate2", u"请稍等.正在配置题目选择库.....", 329}};
    for (const auto &b : boxes) {
        auto *box = new QFrame(backBorder);
        box->setObjectName(QString::fromUtf16(b.name));
        box->setFixedSize(b.width, 81);
        box->setFrameShape(QFrame::Box);
        box->setStyleSheet(u"QFrame#%1 { background: rgb(255,248,225); border: 1px solid rgb(214,190,120);"
                           " border-radius: 4px; }"_s.arg(box->objectName()));
        auto *layout = new QHBoxLayout(box);
        layout->setContentsMargins(14, 8, 14, 8);
        if (box->objectName() == u"Panel7"_s) {
            // Dragging the box's picture moves the window, as the title bar does.
            auto *picture = namedLabel(u"Image4"_s, QString(), box);
            picture->setFixedWidth(8);
            picture->installEventFilter(this);
            layout->addWidget(picture);
        }
        auto *spinner = new BusyIndicator(box);
        spinner->setObjectName(QString::fromUtf16(b.animation));
        spinner->setFixedSize(44, 44);
        layout->addWidget(spinner);
        auto *text = new QLabel(QString::fromUtf16(b.text), box);
        text->setFont(sansFont(14));
        text->setStyleSheet(u"background: transparent; border: none; color: rgb(90,70,20);"_s);
        layout->addWidget(text, 1);
        box->hide();
        m_panels.insert(box->objectName(), box);
    }
}

// --- placing ---------------------------------------------------------------

void Tedu_main::placeTitleBar()
{
    const int w = m_titleBar->width();
    m_titleImage->setGeometry(0, 0, w, m_titleBar->height());
    QToolButton *close = m_buttons[u"SpeedButton11"_s];
    QToolButton *max = m_buttons[u"SpeedButton46"_s];
    QToolButton *min = m_buttons[u"SpeedButton12"_s];
    close->move(w - close->width() - 5, 0);
    max->move(close->x() - max->width(), 0);
    min->move(max->x() - min->width(), 0);
}

void Tedu_main::placeWelcome()
{
    QWidget *panel = m_panels[u"Panel2"_s];
    const int w = panel->width();
    panel->findChild<QLabel *>(u"Image18"_s)->setGeometry(panel->rect());
    m_label3->setGeometry(0, 48, w, 76);
    m_label4->setGeometry(0, 126, w, 40);
    if (m_wb1 && m_wb1->isVisible())
        m_wb1->setGeometry(panel->rect());
}

void Tedu_main::placeBusyBoxes()
{
    for (const QString &name : {u"Panel3"_s, u"Panel7"_s}) {
        QWidget *box = m_panels[name];
        box->move((m_backBorder->width() - box->width()) / 2,
                  (m_backBorder->height() - box->height()) / 2);
    }
}

bool Tedu_main::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_content) {
            for (const QString &name : m_contentPanels)
                m_panels[name]->setGeometry(m_content->rect());
            placeBusyBoxes();
        } else if (watched == m_titleBar) {
            placeTitleBar();
        } else if (m_navImage && watched == m_navImage->parentWidget()) {
            m_navImage->setGeometry(static_cast<QWidget *>(watched)->rect());
        } else if (watched == m_panels.value(u"Panel2"_s)) {
            placeWelcome();
        }
        return false;
    }
    const bool dragSource =
        watched == m_titleImage || watched->objectName() == u"Image4"_s;
    if (dragSource && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Let the window manager move the window; where it cannot, follow
            // the mouse ourselves.
            if (windowHandle() && windowHandle()->startSystemMove())
                return true;
            m_dragOffset = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        }
    } else if (dragSource && event->type() == QEvent::MouseMove && !m_dragOffset.isNull()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!isMaximized())
            move(mouse->globalPosition().toPoint() - m_dragOffset);
        return true;
    } else if (dragSource && event->type() == QEvent::MouseButtonRelease) {
        m_dragOffset = QPoint();
    } else if (watched == m_titleImage && event->type() == QEvent::MouseButtonDblClick) {
        on_SpeedButton46_clicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tedu_main::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+1 ... Ctrl+9 reach the navigation buttons from the keyboard.
    if (event->modifiers() == Qt::ControlModifier && event->key() >= Qt::Key_1 &&
        event->key() <= Qt::Key_9) {
        const NavButton &nav = navButtons[event->key() - Qt::Key_1];
        m_buttons[QString::fromUtf16(nav.name)]->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- panels ------------------------------------------------------------------

void Tedu_main::bringToFront(QWidget *panel)
{
    const QString name = panel->objectName();
    if (m_contentPanels.contains(name)) {
        // Covered panels are hidden so that the keyboard and screen readers
        // reach only what is in front.
        for (const QString &other : m_contentPanels) {
            if (other != name)
                m_panels[other]->hide();
        }
        panel->setGeometry(m_content->rect());
    }
    panel->show();
    panel->raise();
    m_current = name;
}

void Tedu_main::showBusyBox(const QString &name)
{
    QWidget *box = m_panels.value(name);
    if (!box)
        return;
    placeBusyBoxes();
    bringToFront(box);
    box->repaint();
}

void Tedu_main::showMainWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void Tedu_main::hideBusyBoxes()
{
    m_panels[u"Panel3"_s]->hide();
    m_panels[u"Panel7"_s]->hide();
}

void Tedu_main::guard(const std::function<void()> &handler)
{
    QString error;
    try {
        handler();
        return;
    } catch (const platform::Error &e) {
        error = e.message();
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
    }
    hideBusyBoxes();
    m_ctx.services.messages->showError(error);
}

QWebEngineView *Tedu_main::ensureWb1()
{
    if (!m_wb1) {
        // Made on first use: a web engine costs several times a bare window.
        m_wb1 = new QWebEngineView(m_panels[u"Panel2"_s]);
        m_wb1->setObjectName(u"wb1"_s);
        m_wb1->setContextMenuPolicy(Qt::NoContextMenu);
        m_wb1->hide();
    }
    return m_wb1;
}

void Tedu_main::showWelcomePage(const QString &url)
{
    QWebEngineView *view = ensureWb1();
    view->setGeometry(m_panels[u"Panel2"_s]->rect());
    view->show();
    view->raise();
    view->setUrl(QUrl::fromUserInput(url));
}

// --- the show handler ----------------------------------------------------------

bool Tedu_main::startUp()
{
    if (m_started)
        return m_ctx.db != nullptr;
    m_started = true;

    adjustScreen(m_ctx);
    if (m_splash)
        m_splash->close();
    bringToFront(m_panels[u"Panel2"_s]);

    if (!openBank(m_ctx)) {
        m_ctx.services.messages->inform(u"连接题库严重出错,请重新启动计算机再次尝试本程序......"_s,
                                        u"错误警告提示"_s, platform::MessageBoxes::Icon::Error);
        return false;
    }
    QCoreApplication::processEvents();

    const NetworkStart network = networkStart(m_ctx.services.online->isOnline(), m_ctx.settings);
    if (network.page)
        showWelcomePage(*network.page);
    m_sb1->setPanelText(0, network.networkText);
    if (network.startTimers) {
        m_timer1Ticks = 0;
        m_timer1.start();
        m_sb1->setPanelText(2, network.updateText);
        m_timer2.start();
    }

    guard([this] {
        QWidget *panel = m_panels[u"Panel2"_s];
        for (const WelcomeLabel &w : welcomeLabels(*m_ctx.db)) {
            auto *label = namedLabel(w.name, w.text, panel);
            label->setAttribute(Qt::WA_TranslucentBackground);
            label->setFont(sansFont(16));
            label->setStyleSheet(u"color: rgb(33,43,54); background: transparent;"_s);
            label->adjustSize();
            label->move(w.left, w.top);
            label->show();
            m_welcomeLabels.append(label);
        }
    });

    if (loginRequired(m_ctx.settings)) {
        users::Tuser_lo login(m_ctx, this);
        login.setTitle(m_ctx.state.app_title);
        if (login.exec() != QDialog::Accepted)
            return false;
    }
    return true;
}

// --- timers ------------------------------------------------------------------

void Tedu_main::on_Timer1_timeout()
{
    if (++m_timer1Ticks < 6)
        return;
    m_timer1.stop();
    emit noticeDue();
}

void Tedu_main::on_Timer2_timeout()
{
    m_timer2.stop();
    emit updateCheckDue();
}

// --- navigation ----------------------------------------------------------------

void Tedu_main::openSection(const QString &button, const QString &panel)
{
    bringToFront(m_panels[panel]);
    // The button of the section in front stays lit.
    for (const NavButton &nav : navButtons) {
        QToolButton *b = m_buttons[QString::fromUtf16(nav.name)];
        b->setProperty("current", b->objectName() == button);
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
    emit panelOpened(panel);
}

void Tedu_main::on_SpeedButton1_clicked()
{
    guard([this] {
        if (m_config)
            m_config->close();
        m_config = new users::Tm_config(m_ctx, this);
        m_config->show();
    });
}

void Tedu_main::on_SpeedButton2_clicked()
{
    m_skin.showStretched(m_panels[u"Panel14"_s]->findChild<QLabel *>(u"Image19"_s), u"bg16.bmp"_s);
    m_skin.setGlyph(m_buttons[u"SpeedButton47"_s], u"reg.bmp"_s);
    m_skin.setGlyph(m_buttons[u"SpeedButton49"_s], u"reg2.bmp"_s);
    openSection(u"SpeedButton2"_s, u"Panel14"_s);
}

void Tedu_main::on_SpeedButton3_clicked()
{
    openSection(u"SpeedButton3"_s, u"Panel6"_s);
    m_practice->open();
}

void Tedu_main::on_SpeedButton4_clicked()
{
    openSection(u"SpeedButton4"_s, u"Panel9"_s);
}

void Tedu_main::on_SpeedButton5_clicked()
{
    openSection(u"SpeedButton5"_s, u"Panel11"_s);
}

void Tedu_main::on_SpeedButton6_clicked()
{
    openSection(u"SpeedButton6"_s, u"Panel10"_s);
}

void Tedu_main::on_SpeedButton7_clicked()
{
    openSection(u"SpeedButton7"_s, u"Panel13"_s);
}

void Tedu_main::on_SpeedButton8_clicked()
{
    if (!m_ctx.services.online->isOnline()) {
        m_ctx.services.messages->inform(u"当前没有联网,无法进行互联网帮助....."_s, u"信息提醒"_s);
        return;
    }
    if (m_ctx.settings.anwser_url == u"no"_s) {
        // No board is set up in main.ini: say so rather than open a page "no".
        m_ctx.services.messages->inform(u"当前没有设置答疑板的网址,无法打开答疑板....."_s,
                                        u"信息提醒"_s);
        return;
    }
    openSection(u"SpeedButton8"_s, u"Panel2"_s);
    showWelcomePage(m_ctx.settings.anwser_url);
}

void Tedu_main::on_SpeedButton9_clicked()
{
    openSection(u"SpeedButton9"_s, u"Panel8"_s);
}

void Tedu_main::on_SpeedButton11_clicked()
{
    close();
}

void Tedu_main::on_SpeedButton12_clicked()
{
    showMinimized();
}

void Tedu_main::on_SpeedButton46_clicked()
{
    QToolButton *button = m_buttons[u"SpeedButton46"_s];
    if (isMaximized()) {
        showNormal();
        m_skin.setGlyph(button, u"spx.bmp"_s);
    } else {
        showMaximized();
        m_skin.setGlyph(button, u"spx1.bmp"_s);
    }
    placeTitleBar();
    placeWelcome();
    if (m_current == u"Panel6"_s)
        on_SpeedButton3_clicked();
    else if (m_current == u"Panel9"_s)
        on_SpeedButton4_clicked();
}

} // namespace corvasse::shell
