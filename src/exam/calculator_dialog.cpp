/*
 * A non-modal dialog around a Calculator: a read-only display above a grid of buttons. Button
 * clicks and matching keyboard keys both go through press(), which forwards the key and refreshes
 * the display.
 */
#include "exam/calculator_dialog.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

CalculatorDialog::CalculatorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"Calculator"_s);
    setWindowTitle(u"计算器"_s);
    setModal(false);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    m_display = new QLineEdit(this);
    m_display->setObjectName(u"calcDisplay"_s);
    m_display->setAccessibleName(u"计算结果"_s);
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    m_display->setFont(ui::sansFont(22, true));
    m_display->setText(m_calculator.display());
    m_display->setFocusPolicy(Qt::TabFocus); // read out by screen readers; keys still reach the calculator
    grid->addWidget(m_display, 0, 0, 1, 4);

    // Caption, key, accessible name.
    const struct
    {
        const char16_t *caption;
        char16_t key;
        const char16_t *name;
    } keys[] = {{u"C", u'C', u"清除"},  {u"←", u'\b', u"退格"}, {u"÷", u'/', u"除"}, {u"×", u'*', u"乘"},
                {u"7", u'7', u"7"},     {u"8", u'8', u"8"},     {u"9", u'9', u"9"},   {u"−", u'-', u"减"},
                {u"4", u'4', u"4"},     {u"5", u'5', u"5"},     {u"6", u'6', u"6"},   {u"+", u'+', u"加"},
                {u"1", u'1', u"1"},     {u"2", u'2', u"2"},     {u"3", u'3', u"3"},   {u"=", u'=', u"等于"},
                {u"0", u'0', u"0"},     {u".", u'.', u"小数点"}};
    int i = 0;
    for (const auto &k : keys) {
        QToolButton *button = ui::makeButton(u"calc_"_s + QString::fromUtf16(k.name),
                                             QString::fromUtf16(k.caption), this);
        button->setAccessibleName(QString::fromUtf16(k.name));
        button->setFont(ui::sansFont(18));
        button->setMinimumSize(56, 44);
        const QChar key(k.key);
        connect(button, &QToolButton::clicked, this, [this, key] { press(key); });
        // The "=" key at index 15 lands on row 4, column 3, and spans two rows to fill row 5's
        // last cell. The "0" key at index 16 spans columns 0 and 1, so "." at index 17 is moved
        // from column 1 to column 2.
        const int row = 1 + i / 4;
        const int column = i % 4;
        if (k.key == u'=')
            grid->addWidget(button, row, column, 2, 1);
        else if (k.key == u'0')
            grid->addWidget(button, row, column, 1, 2);
        else
            grid->addWidget(button, row, k.key == u'.' ? 2 : column);
        ++i;
    }
}

void CalculatorDialog::press(QChar key)
{
    m_calculator.press(key);
    m_display->setText(m_calculator.display());
}

void CalculatorDialog::keyPressEvent(QKeyEvent *event)
{
    // Backspace, Enter and Delete map to calculator keys. Escape goes to QDialog, which closes the
    // dialog.
    switch (event->key()) {
    case Qt::Key_Backspace:
        press(u'\b');
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(u'=');
        return;
    case Qt::Key_Delete:
        press(u'C');
        return;
    case Qt::Key_Escape:
        QDialog::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Only single typed characters from this set reach the calculator, so a lowercase "c" also
    // clears. Every other key goes to QDialog.
    if (text.size() == 1 && QStringLiteral("0123456789.+-*/=Cc").contains(text[0])) {
        press(text[0]);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace corvasse::exam
