#pragma once

#include "platform/message_box.h"

class QWidget;

namespace corvasse::platform {

// Message boxes shown with the toolkit's own dialogs, over parent.
class QtMessageBoxes final : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

protected:
    void showMessage(const QString &text, const QString &caption, Icon icon) override;
    bool askQuestion(const QString &text, const QString &caption) override;
    bool askOkCancel(const QString &text, const QString &caption) override;
    int runDialog(QDialog &dialog) override;

private:
    QWidget *m_parent;
};

} // namespace corvasse::platform
