#include "platform/message_box_qt.h"

#include <QDialog>
#include <QMessageBox>

namespace corvasse::platform {

namespace {
QMessageBox::Icon toQt(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Icon::None:
        return QMessageBox::NoIcon;
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::Error:
        return QMessageBox::Critical;
    case MessageBoxes::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void QtMessageBoxes::showMessage(const QString &text, const QString &caption, Icon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtMessageBoxes::askQuestion(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    return box.exec() == QMessageBox::Yes;
}

bool QtMessageBoxes::askOkCancel(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                    m_parent);
    return box.exec() == QMessageBox::Ok;
}

int QtMessageBoxes::runDialog(QDialog &dialog)
{
    return dialog.exec();
}

} // namespace corvasse::platform
