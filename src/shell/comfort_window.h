#pragma once

#include "shell/settings.h"

#include <QDialog>

class QComboBox;

namespace corvasse::shell {

// The settings window (设置): the interface size and the look, shown as
// main.ini holds them; both take effect at the next start.
class ComfortWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ComfortWindow(const Comfort &stored, QWidget *parent = nullptr);
    // What the learner chose.
    Comfort chosen() const;

private:
    QComboBox *m_size;
    QComboBox *m_look;
};

} // namespace corvasse::shell
