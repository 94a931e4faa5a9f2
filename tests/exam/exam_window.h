#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace corvasse::test {

// The text of a named label of a window.
inline QString label(const QWidget *window, const QString &name)
{
    return window->findChild<QLabel *>(name)->text();
}

// Clicks a named button of a window.
inline void press(const QWidget *window, const QString &name)
{
    window->findChild<QAbstractButton *>(name)->click();
}

// The letters of the exam window's ticked options ("" when none).
inline QString ticked(const QWidget *examWindow)
{
    QString letters;
    for (int i = 0; i < 6; ++i) {
        if (examWindow->findChild<QCheckBox *>(QStringLiteral("cb%1").arg(i + 2))->isChecked())
            letters += QChar(char16_t(u'A' + i));
    }
    return letters;
}

} // namespace corvasse::test
