/*
 * Shows the base class's messages and questions with QMessageBox and runs its modal windows with
 * QDialog::exec, each through runOver so that keyboard focus in the owner window comes back
 * afterwards. Messages use the owner the base class recorded for the box being shown; runDialog
 * uses the top-level window of the dialog's own parent instead.
 */
#include "platform/message_box_qt.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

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
    // Reached only for a value outside the enumeration, which the switch does not cover.
    return QMessageBox::NoIcon;
}

// Runs a modal window over its owner. Once it closes, the owner is the window
// in front again and the control that had the keyboard there has it back,
// whatever the window manager activates meanwhile.
int runOver(QDialog &dialog, QWidget *owner)
{
    // The QPointer becomes null if the control is destroyed while the window is open, so it is not
    // touched afterwards; a control that is no longer visible is skipped as well.
    const QPointer<QWidget> control = owner ? owner->focusWidget() : nullptr;
    const int result = dialog.exec();
    if (control && control->isVisible()) {
        QWidget *window = control->window();
        if (QApplication::activeWindow() != window)
            window->activateWindow();
        control->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

int runBox(QMessageBox::Icon icon, const QString &text, const QString &caption,
           QMessageBox::StandardButtons buttons, QWidget *owner)
{
    QMessageBox box(icon, caption, text, buttons, owner);
    return runOver(box, owner);
}
} // namespace

void QtMessageBoxes::showMessage(const QString &text, const QString &caption, Icon icon)
{
    runBox(toQt(icon), text, caption, QMessageBox::Ok, owner());
}

bool QtMessageBoxes::askQuestion(const QString &text, const QString &caption)
{
    return runBox(QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No,
                  owner()) == QMessageBox::Yes;
}

bool QtMessageBoxes::askOkCancel(const QString &text, const QString &caption)
{
    return runBox(QMessageBox::Question, text, caption, QMessageBox::Ok | QMessageBox::Cancel,
                  owner()) == QMessageBox::Ok;
}

int QtMessageBoxes::runDialog(QDialog &dialog)
{
    QWidget *parent = dialog.parentWidget();
    // Focus is restored in the parent's top-level window, since the parent may be a child widget;
    // a dialog without a parent restores nothing.
    return runOver(dialog, parent ? parent->window() : nullptr);
}

} // namespace corvasse::platform
