#include "shell/tedu_main.h"

#include "platform/database.h"
#include "platform/online_test.h"
#include "shell/bank_at_start.h"
#include "shell/busy_boxes.h"
#include "shell/first_paint.h"
#include "shell/navigation_bar.h"
#include "shell/startup.h"
#include "shell/status_bar.h"
#include "shell/tflash.h"
#include "shell/title_bar.h"
#include "shell/welcome_panel.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/style.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {

const QSize designSize(994, 721);

// The section whose panel has this name, or null.
Section *sectionOfPanel(const Sections &sections, const QString &panelName)
{
    const auto found = std::find_if(sections.cbegin(), sections.cend(), [&](const auto &section) {
        return section->panel() && section->panel()->objectName() == panelName;
    });
    return found == sections.cend() ? nullptr : found->get();
}

QColor toColor(const Rgb &rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The navigation buttons left to right (Ctrl+1 ... Ctrl+9, Ctrl+0 in this order), each
// with its slot.
const std::pair<NavigationBar::Item, void (Tedu_main::*)()> navButtons[] = {
    {{u"SpeedButton1"_s, u"登陆设置"_s, u"bg1.bmp"_s, u"设置启动时是否需要登陆"_s}, &Tedu_main::on_SpeedButton1_clicked},
    {{u"SpeedButton2"_s, u"操作演示"_s, u"bg2.bmp"_s, u"观看本程序的操作演示"_s}, &Tedu_main::on_SpeedButton2_clicked},
    {{u"SpeedButton5"_s, u"网络课程"_s, u"bg6.bmp"_s, u"收听收看网络课程"_s}, &Tedu_main::on_SpeedButton5_clicked},
    {{u"SpeedButton3"_s, u"章节练习"_s, u"bg3.bmp"_s, u"按课程章节练习题目"_s}, &Tedu_main::on_SpeedButton3_clicked},
    {{u"SpeedButton4"_s, u"模拟考场"_s, u"bg4.bmp"_s, u"参加模拟考试"_s}, &Tedu_main::on_SpeedButton4_clicked},
    {{u"SpeedButton6"_s, u"考试指南"_s, u"bg5.bmp"_s, u"了解考试的内容与要求"_s}, &Tedu_main::on_SpeedButton6_clicked},
    {{u"SpeedButton8"_s, u"答疑板 "_s, u"bg7.bmp"_s, u"打开网上答疑板"_s}, &Tedu_main::on_SpeedButton8_clicked},
    {{u"SpeedButton9"_s, u"学习进阶"_s, u"bg8.bmp"_s, u"查看学习进度与历史成绩"_s}, &Tedu_main::on_SpeedButton9_clicked},
    {{u"SpeedButton7"_s, u"帮助中心"_s, u"bg9.bmp"_s, u"查看使用帮助"_s}, &Tedu_main::on_SpeedButton7_clicked},
    {{u"SpeedButton10"_s, u"学习计划"_s, u"bg10.bmp"_s, u"今天练什么、各章掌握得怎样、能否通过考试"_s},
     &Tedu_main::on_SpeedButton10_clicked},
};

} // namespace

Tedu_main::Tedu_main(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_ctx(ctx),
      m_skin(ctx.services.files.shippedFolder())
{
    setObjectName(u"Tedu_main"_s);
    // Its first screen (bars, welcome panel, cards) needs no style sheet;
    // the panels behind the buttons are made after the sheet is read.
    ui::drawnWithoutStyleSheet(this);
    m_ctx.state.resolution_changed = false;
    m_ctx.state.app_title = u"Corvasse"_s;
    setWindowTitle(m_ctx.state.app_title);
    QApplication::setApplicationDisplayName(m_ctx.state.app_title);
    setFont(ui::sansFont(13));

    // The frame panel: its 2-pixel border shows the program_frame colour.
    m_backBorder = new QWidget(this);
    m_backBorder->setObjectName(u"back_border"_s);
    ui::fillBackground(m_backBorder, toColor(m_ctx.settings.frameColor()));
    auto *frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_backBorder);

    auto *layout = new QVBoxLayout(m_backBorder);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(m_skin, m_backBorder);
    connect(m_titleBar->closeButton(), &QToolButton::clicked, this, &Tedu_main::on_SpeedButton11_clicked);
    connect(m_titleBar->maximiseButton(), &QToolButton::clicked, this, &Tedu_main::on_SpeedButton46_clicked);
    connect(m_titleBar->minimiseButton(), &QToolButton::clicked, this, &Tedu_main::on_SpeedButton12_clicked);
    connect(m_titleBar, &TitleBar::doubleClicked, this, &Tedu_main::on_SpeedButton46_clicked);
    layout->addWidget(m_titleBar);
    QList<NavigationBar::Item> items;
    for (const auto &[item, slot] : navButtons)
        items.append(item);
    m_navigation = new NavigationBar(m_skin, items, m_backBorder);
    for (const auto &[item, slot] : navButtons)
        connect(m_navigation->button(item.name), &QToolButton::clicked, this, slot);
    layout->addWidget(m_navigation);

    // The panels scroll where the screen leaves them less room than they
    // need (a large interface size on a small screen); otherwise the
    // scroll area shows nothing of its own.
    auto *scroller = new QScrollArea(m_backBorder);
    scroller->setObjectName(u"content_scroll"_s);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    m_content = new QStackedWidget;
    m_content->setObjectName(u"content"_s);
    ui::fillBackground(m_content, ui::palette::content);
    m_welcome = new WelcomePanel(m_ctx.services.files.shippedFolder(), m_ctx.state.app_title, m_content);
    m_content->addWidget(m_welcome);
    m_sections = composeSections(*this);
    for (const auto &section : m_sections) {
        if (QWidget *p = section->panel())
            addPanel(p);
        if (QWidget *card = section->welcomeCard(m_welcome))
            m_welcome->addCard(card);
    }
    scroller->setWidget(m_content);
    layout->addWidget(scroller, 1);

    m_sb1 = new StatusBar(m_backBorder);
    m_sb1->setFixedHeight(22);
    m_sb1->setColor(toColor(m_ctx.settings.statusBarColor()));
    auto *statusPanel = new QWidget(m_backBorder);
    statusPanel->setObjectName(u"Panel5"_s);
    auto *statusLayout = new QVBoxLayout(statusPanel);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(m_sb1);
    layout->addWidget(statusPanel);
    m_busyBoxes = std::make_unique<BusyBoxes>(m_backBorder);

    ui::secondTimer(m_timer1, u"Timer1"_s, this);
    connect(&m_timer1, &QTimer::timeout, this, &Tedu_main::on_Timer1_timeout);
    ui::secondTimer(m_timer2, u"Timer2"_s, this);
    connect(&m_timer2, &QTimer::timeout, this, &Tedu_main::on_Timer2_timeout);

    m_firstPaint = new FirstPaint(this, [this](const std::function<void()> &work) { guard(work); },
                                  [this] { emit firstPainted(); });

    // The design's size, or what the screen offers when it offers less.
    resize(designSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(designSize.boundedTo(area.size()));
        move(area.center() - rect().center());
    }
}

QStringList Tedu_main::startPictures()
{
    QStringList pictures = TitleBar::pictures() << NavigationBar::picture();
    for (const auto &[item, slot] : navButtons)
        pictures.append(item.glyph);
    return pictures << WelcomePanel::backgroundPicture;
}

Tedu_main::~Tedu_main()
{
    restoreScreen(m_ctx);
}

void Tedu_main::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_busyBoxes->place();
}

void Tedu_main::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+1 ... Ctrl+9 and Ctrl+0 (the tenth) reach the navigation buttons
    // from the keyboard.
    if (event->modifiers() == Qt::ControlModifier && event->key() >= Qt::Key_0 &&
        event->key() <= Qt::Key_9) {
        const int place = event->key() == Qt::Key_0 ? 9 : event->key() - Qt::Key_1;
        if (QToolButton *button = m_navigation->buttonAt(place))
            button->click();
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
    return m_busyBoxes->box(name);
}

void Tedu_main::addPanel(QWidget *panel)
{
    ui::fillBackground(panel, ui::palette::content);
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
            if (Section *left = sectionOfPanel(m_sections, before->objectName()))
                left->leave();
        }
    } else {
        panel->show(); // a busy box, over the content
    }
    panel->raise();
    m_current = panel->objectName();
}

void Tedu_main::showPanel(QWidget *panel, const QString &button)
{
    bringToFront(panel);
    m_navigation->light(button);
    emit panelOpened(panel->objectName());
}

void Tedu_main::showWelcomePage(const QString &url, const QString &button)
{
    showPanel(m_welcome, button);
    m_welcome->showPage(url);
}

void Tedu_main::showBusyBox(const QString &name)
{
    QWidget *box = m_busyBoxes->box(name);
    if (!box)
        return;
    m_busyBoxes->place();
    bringToFront(box);
    box->repaint();
}

void Tedu_main::hideBusyBoxes()
{
    m_busyBoxes->hideAll();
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
    m_firstPaint->after(std::move(work));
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

std::vector<HelpButton> Tedu_main::helpButtons()
{
    return helpButtonsOf(m_sections);
}

void Tedu_main::closeEvent(QCloseEvent *event)
{
    // The program ends (the close button, the desktop, a signal): the open
    // practice and exam windows keep what is on screen, asking nothing.
    for (const auto &section : m_sections)
        guard([&] { section->release(Section::Release::Save); });
    QWidget::closeEvent(event);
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

    if (!openBankAtStart(*this))
        return false;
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
    if (Section *section = button.isEmpty() ? nullptr : sectionOfButton(m_sections, button))
        guard([&] { section->open(); });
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
void Tedu_main::on_SpeedButton10_clicked() { navigate(u"SpeedButton10"_s); }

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
    const bool maximise = !isMaximized();
    if (maximise)
        showMaximized();
    else
        showNormal();
    m_titleBar->showMaximised(maximise);
    // A setup panel in front is set up again from its start state.
    if (Section *section = sectionOfPanel(m_sections, m_current))
        guard([&] { section->resized(); });
}

} // namespace corvasse::shell
