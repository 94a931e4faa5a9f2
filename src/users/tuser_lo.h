#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QToolButton;

namespace corvasse::shell {
class ShellApi;
}

namespace corvasse::users {

// The login window, shown modally before the main window when a login is
// required. Accepted on a good login; rejected when the learner confirms
// leaving the program.
class Tuser_lo : public QDialog
{
    Q_OBJECT

public:
    explicit Tuser_lo(shell::ShellApi &shell, QWidget *parent = nullptr);

    void setTitle(const QString &title);

public slots:
    void on_SpeedButton1_clicked(); // 登陆
    void on_SpeedButton2_clicked(); // 取消
    // Escape and closing the window ask like 取消.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    shell::ShellApi &m_shell;
    QLabel *m_title;
    QLineEdit *m_name;
    QLineEdit *m_password;
};

} // namespace corvasse::users
