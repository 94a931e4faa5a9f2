/*
 * Builds a modal dialog with two combo boxes, interface size and look, preselected from a stored
 * Comfort. chosen() turns the current selection back into a Comfort. Each item carries its value
 * as item data, so chosen() reads the data and never parses the shown text. The window never
 * writes anything; its caller decides what to store.
 */
#include "shell/comfort_window.h"

#include "ui/controls.h"
#include "ui/look.h"
#include "ui/style.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

ComfortWindow::ComfortWindow(const Comfort &stored, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"ComfortWindow"_s);
    setWindowTitle(u"设置"_s);
    setModal(true);
    setFont(ui::sansFont(13));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 16);
    layout->setSpacing(14);

    auto *form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    m_size = new QComboBox(this);
    m_size->setObjectName(u"uiSize"_s);
    // Each item shows its size as a percentage and keeps the plain integer as data; a size of 125
    // would read "125%".
    for (const int size : ui::interfaceSizes)
        m_size->addItem(u"%1%"_s.arg(size), size);
    // findData gives -1 for a stored size that is not in the list, and max(0, …) then falls back
    // to the first item.
    m_size->setCurrentIndex(std::max(0, m_size->findData(stored.size)));
    m_look = new QComboBox(this);
    m_look->setObjectName(u"uiLook"_s);
    for (const ui::LookName &n : ui::lookNames)
        m_look->addItem(QString::fromUtf16(n.caption), int(n.look));
    // The same fallback applies to a stored look that matches no entry.
    m_look->setCurrentIndex(std::max(0, m_look->findData(int(stored.look))));
    // The caption beside each box is its name for a screen reader.
    const std::pair<const char16_t *, QComboBox *> rows[] = {{u"界面大小:", m_size}, {u"外观:", m_look}};
    for (const auto &[caption, box] : rows) {
        auto *label = new QLabel(QString::fromUtf16(caption), this);
        label->setBuddy(box);
        // chopped(1) drops the trailing colon, so the screen-reader name is the caption without
        // its punctuation.
        box->setAccessibleName(label->text().chopped(1));
        box->setMinimumWidth(160);
        form->addRow(label, box);
    }
    layout->addLayout(form);

    QLabel *hint = ui::namedLabel(u"comfortHint"_s, u"界面大小和外观在下次启动本程序时生效。"_s, this);
    hint->setWordWrap(true);
    hint->setProperty("role", u"muted"_s);
    layout->addWidget(hint);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(u"确定"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"comfortOk"_s);
    ok->setDefault(true);
    buttons->addButton(u"取消"_s, QDialogButtonBox::RejectRole)->setObjectName(u"comfortCancel"_s);
    // OK accepts and Cancel rejects; a rejected window leaves the stored settings untouched.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

Comfort ComfortWindow::chosen() const
{
    // The look is cast back from the int kept in item data, which was written from the same enum.
    return {m_size->currentData().toInt(), ui::Look(m_look->currentData().toInt())};
}

} // namespace corvasse::shell
