#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace corvasse::shell {
class ShellApi;
}

namespace corvasse::users {

// The login settings window: switches the login at start-up on or off and
// keeps the one user name and password. Not modal; stays on top; destroyed
// when closed.
class Tm_config : public QWidget
{
    Q_OBJECT

public:
    explicit Tm_config(shell::ShellApi &shell, QWidget *parent = nullptr);

public slots:
    void on_CheckBox1_clicked();
    void on_Button2_clicked(); // 应用
    void on_Button1_clicked(); // 退出

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Empties the password box; stored says whether a password is kept in
    // the bank, which the box then announces and an untouched box keeps.
    void clearPassword(bool stored);

    shell::ShellApi &m_shell;
    QCheckBox *m_switch;
    QLineEdit *m_name;
    QLineEdit *m_password;
    bool m_passwordStored = false;
};

} // namespace corvasse::users
