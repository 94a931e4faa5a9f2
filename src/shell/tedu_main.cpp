#include "shell/tedu_main.h"

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/online_test.h"
#include "shell/busy_indicator.h"
#include "shell/startup.h"
#include "shell/status_bar.h"
#include "shell/tflash.h"
#include "shell/welcome_panel.h"
#include "store/backups.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/style.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {

const QSize designSize(994, 721);
const QString titlePicture = u"copy.bmp"_s;
const QString navigationPicture = u"top.bmp"_s;
const QString closeGlyph = u"spc.bmp"_s;
const QString maximiseGlyph = u"spx.bmp"_s;
const QString minimiseGlyph = u"spm.bmp"_s;

void fillBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

QColor toColor(const Rgb &rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

struct NavButton
{
    const char16_t *name;
    const char16_t *caption;
    const char16_t *glyph;
    const char16_t *hint;
    void (Tedu_main::*slot)();
};

// Left to right, as on the navigation bar; Ctrl+1 ... Ctrl+9 in this order.
const NavButton navButtons[] = {
    {u"SpeedButton1", u"登陆设置", u"bg1.bmp", u"设置启动时是否需要登陆", &Tedu_main::on_SpeedButton1_clicked},
    {u"SpeedButton2", u"操作演示", u"bg2.bmp", u"观看本程序的操作演示", &Tedu_main::on_SpeedButton2_clicked},
    {u"SpeedButton5", u"网络课程", u"bg6.bmp", u"收听收看网络课程", &Tedu_main::on_SpeedButton5_clicked},
    {u"SpeedButton3", u"章节练习", u"bg3.bmp", u"按课程章节练习题目", &Tedu_main::on_SpeedButton3_clicked},
    {u"SpeedButton4", u"模拟考场", u"bg4.bmp", u"参加模拟考试", &Tedu_main::on_SpeedButton4_clicked},
    {u"SpeedButton6", u"考试指南", u"bg5.bmp", u"了解考试的内容与要求", &Tedu_main::on_SpeedButton6_clicked},
    {u"SpeedButton8", u"答疑板 ", u"bg7.bmp", u"打开网上答疑板", &Tedu_main::on_SpeedButton8_clicked},
    {u"SpeedButton9", u"学习进阶", u"bg8.bmp", u"查看学习进度与历史成绩", &Tedu_main::on_SpeedButton9_clicked},
    {u"SpeedButton7", u"帮助中心", u"bg9.bmp", u"查看使用帮助", &Tedu_main::on_SpeedButton7_clicked},
};

// Tells the window once a widget of it has been painted, after that paint.
// Any widget counts: the frame itself may be covered whole by its panels, and
// so never painted.
class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> painted)
        : QObject(window), m_window(window), m_painted(std::move(painted))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, m_painted);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    std::function<void()> m_painted;
};

} // namespace

Tedu_main::Tedu_main(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_ctx(ctx),
      m_skin(ctx.services.files.shippedFolder())
{
    setObjectName(u"Tedu_main"_s);
    m_ctx.state.resolution_changed = false;
    m_ctx.state.app_title = u"Corvasse"_s;
    setWindowTitle(m_ctx.state.app_title);
    QApplication::setApplicationDisplayName(m_ctx.state.app_title);
    setFont(ui::sansFont(13));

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
    layout->addWidget(buildTitleBar());
    layout->addWidget(buildNavigationBar());

    m_content = new QStackedWidget(m_backBorder);
    m_content->setObjectName(u"content"_s);
    fillBackground(m_content, ui::palette::content);
    m_welcome = new WelcomePanel(m_ctx.services.files.shippedFolder(), m_ctx.state.app_title, m_content);
    m_content->addWidget(m_welcome);
    m_sections = composeSections(*this);
    for (const auto &section : m_sections) {
        if (QWidget *p = section->panel())
            addPanel(p);
    }
    layout->addWidget(m_content, 1);

    m_sb1 = new StatusBar(m_backBorder);
    m_sb1->setFixedHeight(22);
    m_sb1->setColor(toColor(m_ctx.settings.statusBarColor()));
    auto *statusPanel = new QWidget(m_backBorder);
    statusPanel->setObjectName(u"Panel5"_s);
    auto *statusLayout = new QVBoxLayout(statusPanel);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(m_sb1);
    layout->addWidget(statusPanel);
    buildBusyBoxes();

    m_timer1.setObjectName(u"Timer1"_s);
    m_timer1.setInterval(1000);
    m_timer1.setParent(this);
    connect(&m_timer1, &QTimer::timeout, this, &Tedu_main::on_Timer1_timeout);
    m_timer2.setObjectName(u"Timer2"_s);
    m_timer2.setInterval(1000);
    m_timer2.setParent(this);
    connect(&m_timer2, &QTimer::timeout, this, &Tedu_main::on_Timer2_timeout);

    m_paintWatch = new FirstPaintWatch(this, [this] { firstPaintDone(); });

    resize(designSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QStringList Tedu_main::startPictures()
{
    QStringList pictures{titlePicture, closeGlyph, maximiseGlyph, minimiseGlyph, navigationPicture};
    for (const NavButton &nav : navButtons)
        pictures.append(QString::fromUtf16(nav.glyph));
    return pictures << WelcomePanel::backgroundPicture;
}

Tedu_main::~Tedu_main()
{
    restoreScreen(m_ctx);
}

// --- building -------------------------------------------------------------

QWidget *Tedu_main::buildTitleBar()
{
    m_titleBar = new QWidget(m_backBorder);
    m_titleBar->setObjectName(u"Panel4"_s);
    m_titleBar->setFixedHeight(33);
    fillBackground(m_titleBar, ui::palette::frame);
    m_titleImage = new ui::PictureBand(m_skin.pixmap(titlePicture), Qt::LeftEdge, m_titleBar);
    m_titleImage->setObjectName(u"Image2"_s);
    m_titleImage->installEventFilter(this);

    auto titleButton = [this](const QString &name, const QString &hint, const QString &glyph,
                              void (Tedu_main::*slot)()) {
        auto *button = new QToolButton(m_titleBar);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        button->setAutoRaise(true);
        button->setFixedSize(57, 33);
        m_skin.setGlyph(button, glyph);
        connect(button, &QToolButton::clicked, this, slot);
        return button;
    };
    m_close = titleButton(u"SpeedButton11"_s, u"关闭程序"_s, closeGlyph,
                          &Tedu_main::on_SpeedButton11_clicked);
    m_maximise = titleButton(u"SpeedButton46"_s, u"程序最大化"_s, maximiseGlyph,
                             &Tedu_main::on_SpeedButton46_clicked);
    m_minimise = titleButton(u"SpeedButton12"_s, u"缩小程序到任务栏"_s, minimiseGlyph,
                             &Tedu_main::on_SpeedButton12_clicked);
    m_titleBar->installEventFilter(this);
    return m_titleBar;
}

QWidget *Tedu_main::buildNavigationBar()
{
    auto *bar = new QWidget(m_backBorder);
    bar->setObjectName(u"Panel1"_s);
    bar->setFixedHeight(81);
    fillBackground(bar, ui::palette::navigation);
    m_navImage = new ui::PictureBand(m_skin.pixmap(navigationPicture), Qt::RightEdge, bar);
    m_navImage->setObjectName(u"Image1"_s);
    bar->installEventFilter(this);

    int x = 4;
    for (const NavButton &nav : navButtons) {
        auto *button = new QToolButton(bar);
        const QString name = QString::fromUtf16(nav.name);
        button->setObjectName(name);
        button->setText(QString::fromUtf16(nav.caption));
        button->setToolTip(QString::fromUtf16(nav.hint));
        button->setAccessibleName(button->text().trimmed());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(ui::sansFont(13));
        button->setGeometry(x, 4, 81, 73);
        button->setAutoRaise(true);
        m_skin.setGlyph(button, QString::fromUtf16(nav.glyph));
        connect(button, &QToolButton::clicked, this, nav.slot);
        m_navButtons.insert(name, button);
        x += 81;
    }
    return bar;
}

void Tedu_main::buildBusyBoxes()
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
        auto *box = new QFrame(m_backBorder);
        box->setObjectName(QString::fromUtf16(b.name));
        box->setProperty("role", u"busy"_s);
        box->setFixedSize(b.width, 81);
        box->setFrameShape(QFrame::Box);
        auto *layout = new QHBoxLayout(box);
        layout->setContentsMargins(14, 8, 14, 8);
        if (box->objectName() == u"Panel7"_s) {
            // Dragging the box's picture moves the window, as the title bar does.
            auto *picture = ui::namedLabel(u"Image4"_s, QString(), box);
            picture->setFixedWidth(8);
            picture->installEventFilter(this);
            layout->addWidget(picture);
        }
        auto *spinner = new BusyIndicator(box);
        spinner->setObjectName(QString::fromUtf16(b.animation));
        spinner->setFixedSize(44, 44);
        layout->addWidget(spinner);
        auto *text = new QLabel(QString::fromUtf16(b.text), box);
        text->setFont(ui::sansFont(14));
        layout->addWidget(text, 1);
        box->hide();
        m_busyBoxes.append(box);
    }
}

// --- placing ---------------------------------------------------------------

void Tedu_main::placeTitleBar()
{
    const int w = m_titleBar->width();
    m_titleImage->setGeometry(0, 0, w, m_titleBar->height());
    m_close->move(w - m_close->width() - 5, 0);
    m_maximise->move(m_close->x() - m_maximise->width(), 0);
    m_minimise->move(m_maximise->x() - m_minimise->width(), 0);
}

void Tedu_main::placeBusyBoxes()
{
    for (QWidget *box : std::as_const(m_busyBoxes))
        box->move((m_backBorder->width() - box->width()) / 2,
                  (m_backBorder->height() - box->height()) / 2);
}

void Tedu_main::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBusyBoxes();
}

bool Tedu_main::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_titleBar) {
            placeTitleBar();
        } else if (m_navImage && watched == m_navImage->parentWidget()) {
            m_navImage->setGeometry(m_navImage->parentWidget()->rect());
        }
        return false;
    }
    const bool dragSource = watched == m_titleImage || watched->objectName() == u"Image4"_s;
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
        m_navButtons.value(QString::fromUtf16(nav.name))->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- panels ------------------------------------------------------------------

QWidget *Tedu_main::panel(const QString &name) const
{
    for (int i = 0; i < m_content->count(); ++i) {
        if (m_content->widget(i)->objectName() == name)
            return m_content->widget(i);
    }
    for (QWidget *box : m_busyBoxes) {
        if (box->objectName() == name)
            return box;
    }
    return nullptr;
}

Section *Tedu_main::sectionOf(const QString &panelName) const
{
    for (const auto &section : m_sections) {
        if (section->panel() && section->panel()->objectName() == panelName)
            return section.get();
    }
    return nullptr;
}

void Tedu_main::addPanel(QWidget *panel)
{
    fillBackground(panel, ui::palette::content);
    m_content->addWidget(panel);
}

QWidget *Tedu_main::welcomeView() const
{
    return m_welcome->view();
}

void Tedu_main::bringToFront(QWidget *panel)
{
    if (m_content->indexOf(panel) >= 0) {
        // Only the panel in front is shown, so that the keyboard and screen
        // readers reach only what is in front.
        QWidget *before = m_content->currentWidget();
        m_content->setCurrentWidget(panel);
        if (before != panel) {
            if (Section *left = sectionOf(before->objectName()))
                left->leave();
        }
    } else {
        panel->show(); // a busy box, over the content
    }
    panel->raise();
    m_current = panel->objectName();
}

void Tedu_main::lightButton(const QString &button)
{
    // The button of the section in front stays lit.
    for (QToolButton *b : std::as_const(m_navButtons))
        ui::setStyleRole(b, "current", b->objectName() == button);
}

void Tedu_main::showPanel(QWidget *panel, const QString &button)
{
    bringToFront(panel);
    lightButton(button);
    emit panelOpened(panel->objectName());
}

void Tedu_main::showWelcomePage(const QString &url, const QString &button)
{
    showPanel(m_welcome, button);
    m_welcome->showPage(url);
}

void Tedu_main::showBusyBox(const QString &name)
{
    QWidget *box = panel(name);
    if (!box || !m_busyBoxes.contains(box))
        return;
    placeBusyBoxes();
    bringToFront(box);
    box->repaint();
}

void Tedu_main::hideBusyBoxes()
{
    for (QWidget *box : std::as_const(m_busyBoxes))
        box->hide();
    // The panel the box covered is in front again.
    m_current = m_content->currentWidget()->objectName();
}

void Tedu_main::showMainWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void Tedu_main::showStatus(int panel, const QString &text)
{
    m_sb1->setPanelText(panel, text);
}

void Tedu_main::afterFirstPaint(std::function<void()> work)
{
    if (!m_paintWatch) {
        QTimer::singleShot(0, this, [this, work = std::move(work)] { guard(work); });
        return;
    }
    m_afterFirstPaint.push_back(std::move(work));
}

bool Tedu_main::releaseWork(const QString &exceptButton)
{
    for (const auto &section : m_sections) {
        if (section->button() != exceptButton && !section->release(Section::Release::Ask))
            return false;
    }
    return true;
}

bool Tedu_main::workOpen()
{
    return std::any_of(m_sections.cbegin(), m_sections.cend(),
                       [](const auto &section) { return section->holdsWork(); });
}

void Tedu_main::closeEvent(QCloseEvent *event)
{
    // The program ends (the close button, the desktop, a signal): the open
    // practice and exam windows keep what is on screen, asking nothing.
    for (const auto &section : m_sections)
        guard([&] { section->release(Section::Release::Save); });
    QWidget::closeEvent(event);
}

void Tedu_main::firstPaintDone()
{
    m_paintWatch->deleteLater();
    m_paintWatch = nullptr;
    for (const std::function<void()> &work : std::exchange(m_afterFirstPaint, {}))
        guard(work);
    emit firstPainted();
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
    bringToFront(m_welcome);

    // A bank that cannot be opened may be replaced by its newest good backup.
    const auto restoreAtStart = [this] {
        const std::optional<store::BackupEntry> backup = store::newestUsableBackup(m_ctx.services.files);
        if (!backup ||
            !m_ctx.services.messages->confirm(restoreAtStartQuestion(backup->time, backup->pages), u"错误警告提示"_s))
            return false;
        return guard([&] {
            store::restoreBackup(m_ctx.services.files, backup->path, m_ctx.services.clock->now());
        }) && openBank(m_ctx);
    };
    QString failure;
    const bool opened = openBank(m_ctx, &failure);
    if (!opened && failure == QString::fromUtf16(platform::DbError::busyText)) {
        // Held by another program: not broken, so no backup is put in its place.
        m_ctx.services.messages->inform(QString::fromUtf16(bankBusyAtStartText), u"错误警告提示"_s,
                                        platform::MessageBoxes::Icon::Error);
        return false;
    }
    if (!opened && !restoreAtStart()) {
        m_ctx.services.messages->inform(u"连接题库严重出错,请重新启动计算机再次尝试本程序......"_s,
                                        u"错误警告提示"_s, platform::MessageBoxes::Icon::Error);
        return false;
    }
    QCoreApplication::processEvents();

    const NetworkStart network = networkStart(m_ctx.services.online->isOnline(), m_ctx.settings);
    // The web engine is loaded for the page once the window is up.
    if (network.page)
        afterFirstPaint([this, page = *network.page] { m_welcome->showPage(page); });
    m_sb1->setPanelText(0, network.networkText);
    if (network.startTimers)
        m_sb1->setPanelText(2, network.updateText);

    guard([this] { m_welcome->addLabels(welcomeLabels(*m_ctx.db)); });

    // A section may keep the learner out (the login); the program then ends.
    for (const auto &section : m_sections) {
        if (!section->admit())
            return false;
    }

    // The timers start only once the learner is in: nothing fetched or
    // offered behind the login window.
    if (network.startTimers) {
        m_timer1Ticks = 0;
        m_timer1.start();
        m_timer2.start();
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
    for (const auto &section : m_sections)
        guard([&] { section->noticeDue(); });
}

void Tedu_main::on_Timer2_timeout()
{
    m_timer2.stop();
    emit updateCheckDue();
    for (const auto &section : m_sections)
        guard([&] { section->updateCheckDue(); });
}

// --- navigation ----------------------------------------------------------------

void Tedu_main::navigate(const QString &button)
{
    // A section without a button of its own (the online services) answers to none.
    if (button.isEmpty())
        return;
    for (const auto &section : m_sections) {
        if (section->button() == button) {
            guard([&] { section->open(); });
            return;
        }
    }
}

void Tedu_main::on_SpeedButton1_clicked() { navigate(u"SpeedButton1"_s); }
void Tedu_main::on_SpeedButton2_clicked() { navigate(u"SpeedButton2"_s); }
void Tedu_main::on_SpeedButton3_clicked() { navigate(u"SpeedButton3"_s); }
void Tedu_main::on_SpeedButton4_clicked() { navigate(u"SpeedButton4"_s); }
void Tedu_main::on_SpeedButton5_clicked() { navigate(u"SpeedButton5"_s); }
void Tedu_main::on_SpeedButton6_clicked() { navigate(u"SpeedButton6"_s); }
void Tedu_main::on_SpeedButton7_clicked() { navigate(u"SpeedButton7"_s); }
void Tedu_main::on_SpeedButton8_clicked() { navigate(u"SpeedButton8"_s); }
void Tedu_main::on_SpeedButton9_clicked() { navigate(u"SpeedButton9"_s); }

void Tedu_main::on_SpeedButton11_clicked()
{
    close();
}

void Tedu_main::endProgram()
{
    close();
    QCoreApplication::quit();
}

void Tedu_main::on_SpeedButton12_clicked()
{
    showMinimized();
}

void Tedu_main::on_SpeedButton46_clicked()
{
    if (isMaximized()) {
        showNormal();
        m_skin.setGlyph(m_maximise, maximiseGlyph);
    } else {
        showMaximized();
        m_skin.setGlyph(m_maximise, u"spx1.bmp"_s);
    }
    placeTitleBar();
    // A setup panel in front is set up again from its start state.
    if (Section *section = sectionOf(m_current))
        guard([&] { section->resized(); });
}

} // namespace corvasse::shell
