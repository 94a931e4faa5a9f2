#pragma once

#include "platform/message_box.h"

#include <QList>
#include <QString>

namespace corvasse::test {

// Records every message box and answers questions from a script (Yes when
// the script has run out, unless told otherwise).
class FakeMessageBoxes final : public platform::MessageBoxes
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        bool question = false;
    };

    void inform(const QString &text, const QString &caption, Icon) override
    {
        shown.append({text, caption, false});
    }
    bool confirm(const QString &text, const QString &caption) override
    {
        shown.append({text, caption, true});
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    QStringList texts() const
    {
        QStringList list;
        for (const Shown &s : shown)
            list.append(s.text);
        return list;
    }

    QList<Shown> shown;
    QList<bool> answers;
    bool defaultAnswer = true;
};

} // namespace corvasse::test
