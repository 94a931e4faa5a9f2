#pragma once

#include "shell/app_context.h"
#include "shell/section.h"
#include "shell/shell_api.h"
#include "ui/skin.h"

#include <QTimer>
#include <QWidget>

class QStackedWidget;
class QToolButton;

namespace corvasse::shell {

class BusyBoxes;
class FirstPaint;
class NavigationBar;
class StatusBar;
class Tflash;
class TitleBar;
class WelcomePanel;

// The main window: title bar, navigation bar, the stacked content panels of
// the sections, the busy boxes and the status bar. It owns the shared
// context (settings, state and the one bank connection) for the whole run.
class Tedu_main : public QWidget, public ShellApi
{
    Q_OBJECT

public:
    // The creation handler: reads nothing from disk but the pictures; the
    // settings come in ctx.
    explicit Tedu_main(AppContext &ctx, QWidget *parent = nullptr);
    ~Tedu_main() override;

    // The pictures of skin/ the window shows when it first appears, in the
    // order it reads them (for ui::Skin::preload).
    static QStringList startPictures();

    // The show handler, run once before the window is first shown: screen
    // size, splash closed, bank opened, online test, welcome labels, login,
    // then the one-shot timers. False when the program must end (no bank, or
    // the login was cancelled).
    bool startUp();

    void setSplash(Tflash *splash) { m_splash = splash; }

    // The content panel (or busy box) most recently brought to the front.
    QString currentPanel() const { return m_current; }
    // A content panel or busy box by name, or null.
    QWidget *panel(const QString &name) const;
    QWidget *welcomeView() const;

    // ShellApi
    AppContext &context() override { return m_ctx; }
    void showBusyBox(const QString &name) override;
    void hideBusyBoxes() override;
    void addPanel(QWidget *panel) override;
    void showPanel(QWidget *panel, const QString &button) override;
    void showWelcomePage(const QString &url, const QString &button) override;
    QWidget *mainWindow() override { return this; }
    void showMainWindow() override;
    void showStatus(int panel, const QString &text) override;
    void afterFirstPaint(std::function<void()> work) override;
    bool releaseWork(const QString &exceptButton) override;
    bool workOpen() override;
    std::vector<HelpButton> helpButtons() override;

signals:
    // The window has been painted for the first time and the work waiting
    // for it has run.
    void firstPainted();
    // A section has set up and brought its panel to the front.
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
    void on_SpeedButton10_clicked(); // 学习计划
    // Ends the program as its close button does, whatever else is open
    // (logging out, shutting down, Ctrl+C).
    void endProgram();
    void on_SpeedButton11_clicked(); // close
    void on_SpeedButton12_clicked(); // minimise
    void on_SpeedButton46_clicked(); // maximise toggle
    void on_Timer1_timeout();
    void on_Timer2_timeout();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void bringToFront(QWidget *panel);
    void navigate(const QString &button);

    AppContext &m_ctx;
    ui::Skin m_skin;
    Tflash *m_splash = nullptr;
    bool m_started = false;

    QWidget *m_backBorder = nullptr;
    TitleBar *m_titleBar = nullptr;        // Panel4
    NavigationBar *m_navigation = nullptr; // Panel1
    QStackedWidget *m_content = nullptr;
    WelcomePanel *m_welcome = nullptr; // Panel2
    std::unique_ptr<BusyBoxes> m_busyBoxes; // Panel3, Panel7
    StatusBar *m_sb1 = nullptr;
    Sections m_sections;
    QString m_current;

    // Work waiting for the first paint.
    FirstPaint *m_firstPaint = nullptr;

    QTimer m_timer1;
    QTimer m_timer2;
    int m_timer1Ticks = 0;
};

} // namespace corvasse::shell
