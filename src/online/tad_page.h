#pragma once

#include "online/notice.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QToolButton;

namespace corvasse::shell {
class ShellApi;
}

namespace corvasse::online {

class NoticeLabel;

// The information pop-up: a small tool window, always on top and owned by no
// other window, that rises at the lower right corner of the screen, shows a
// notice, opens its address on request and closes itself after 20 seconds.
// It deletes itself when closed.
class Tad_page : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize windowSize{258, 184};

    Tad_page(shell::ShellApi &shell, const Notice &notice);

    QString address() const { return m_address; }

public slots:
    void on_SpeedButton1_clicked(); // 点击查看详细内容..
    void on_Timer1_timeout();       // the caption's countdown, every second
    void on_Timer2_timeout();       // the rise, every 100 ms

protected:
    void showEvent(QShowEvent *event) override;

private:
    shell::ShellApi &m_shell;
    QString m_address;
    QSize m_screen;
    CaptionCountdown m_countdown;

    QScrollArea *m_scrollBox = nullptr; // ScrollBox1
    QLabel *m_image1 = nullptr;
    NoticeLabel *m_label1 = nullptr;
    QWidget *m_panel1 = nullptr;
    QLabel *m_image2 = nullptr;
    QToolButton *m_speedButton1 = nullptr;
    QTimer m_timer1;
    QTimer m_timer2;
};

} // namespace corvasse::online
