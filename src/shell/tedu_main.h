#pragma once

#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "shell/skin.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class QWebEngineView;

namespace corvasse::practice {
class PracticePanel;
}
namespace corvasse::users {
class Tm_config;
}

namespace corvasse::shell {

class StatusBar;
class Tflash;

// The main window: title bar, navigation bar, the stacked content panels,
// the busy boxes and the status bar. It owns the shared context (settings,
// state and the one bank connection) for the whole run.
class Tedu_main : public QWidget, public ShellApi
{
    Q_OBJECT

public:
    // The creation handler: reads nothing from disk but the pictures; the
    // settings come in ctx.
    explicit Tedu_main(AppContext &ctx, QWidget *parent = nullptr);
    ~Tedu_main() override;

    // The show handler, run once before the window is first shown: screen
    // size, splash closed, bank opened, online test, welcome labels, login.
    // False when the program must end (no bank, or the login was cancelled).
    bool startUp();

    void setSplash(Tflash *splash) { m_splash = splash; }
    AppContext &context() override { return m_ctx; }
    QWidget *mainWindow() override { return this; }
    void showMainWindow() override;
    const Skin &skin() const { return m_skin; }

    // The content panel (or busy box) most recently brought to the front.
    QString currentPanel() const { return m_current; }
    QWidget *panel(const QString &name) const { return m_panels.value(name); }
    void bringToFront(QWidget *panel);

    // The busy boxes Panel3 ("请稍等.正在打开...") and Panel7
    // ("请稍等.正在配置题目选择库.....") shown in front during long work.
    void showBusyBox(const QString &name) override;
    void hideBusyBoxes() override;

    // Runs an event handler: an error is shown in a message box and any busy
    // box is hidden; the handler stops there.
    void guard(const std::function<void()> &handler) override;

    QWebEngineView *welcomeView() const { return m_wb1; }

signals:
    // A navigation handler has set up and brought its panel to the front.
    void panelOpened(const QString &name);
    // Timer1's sixth tick (notices) and Timer2's first tick (update check).
    void noticeDue();
    void updateCheckDue();

public slots:
    void on_SpeedButton1_clicked(); // 登陆设置
    void on_SpeedButton2_clicked(); // 操作演示
    void on_SpeedButton3_clicked(); // 章节练习
    void on_SpeedButton4_clicked(); // 模拟考场
    void on_SpeedButton5_clicked(); // 网络课程
    void on_SpeedButton6_clicked(); // 考试指南
    void on_SpeedButton7_clicked(); // 帮助中心
    void on_SpeedButton8_clicked(); // 答疑板
    void on_SpeedButton9_clicked(); // 学习进阶
    void on_SpeedButton11_clicked(); // close
    void on_SpeedButton12_clicked(); // minimise
    void on_SpeedButton46_clicked(); // maximise toggle
    void on_Timer1_timeout();
    void on_Timer2_timeout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildTitleBar(QWidget *backBorder);
    void buildNavigationBar(QWidget *backBorder);
    void buildContent(QWidget *backBorder);
    void buildBusyBoxes(QWidget *backBorder);
    QWidget *addPanel(const QString &name);
    QWidget *registerPanel(QWidget *panel);
    QWidget *addComingPanel(const QString &name, const QString &title, const QString &glyph);
    void buildWelcomePanel();
    void buildDemoPanel();
    void placeTitleBar();
    void placeWelcome();
    void placeBusyBoxes();
    void showWelcomePage(const QString &url);
    QWebEngineView *ensureWb1();
    void openSection(const QString &button, const QString &panel);

    AppContext &m_ctx;
    Skin m_skin;
    Tflash *m_splash = nullptr;
    bool m_started = false;

    QWidget *m_backBorder = nullptr;
    QWidget *m_titleBar = nullptr;
    QWidget *m_titleImage = nullptr;
    QWidget *m_navImage = nullptr;
    QWidget *m_content = nullptr;
    StatusBar *m_sb1 = nullptr;
    QHash<QString, QWidget *> m_panels; // content panels and busy boxes by name
    QStringList m_contentPanels;
    QString m_current;
    QLabel *m_label3 = nullptr;
    QLabel *m_label4 = nullptr;
    QWebEngineView *m_wb1 = nullptr;
    QList<QLabel *> m_welcomeLabels;
    QHash<QString, QToolButton *> m_buttons;

    QTimer m_timer1;
    QTimer m_timer2;
    int m_timer1Ticks = 0;
    QPoint m_dragOffset;

    QPointer<users::Tm_config> m_config;
    practice::PracticePanel *m_practice = nullptr;
};

} // namespace corvasse::shell
