#pragma once

#include "platform/message_box.h"

#include <QList>
#include <QString>

#include <functional>

namespace corvasse::test {

// Records every message box and answers questions from a script (Yes when
// the script has run out, unless told otherwise). A modal window is handed to
// onDialog, which acts on it as the learner would and gives its result; with
// no script it is rejected at once. whileShowing runs while each message or
// question is open, as timers and other events do behind a real one. Each
// message keeps the window it belongs to, found as the program finds it.
class FakeMessageBoxes final : public platform::MessageBoxes
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        bool question = false;
        bool okCancel = false; // asked with OK and Cancel rather than Yes and No
        QWidget *owner = nullptr; // the window it belongs to (compare only: it may be gone)
    };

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
    std::function<int(QDialog &)> onDialog;
    int dialogsRun = 0;
    std::function<void()> whileShowing;

protected:
    void showMessage(const QString &text, const QString &caption, Icon) override
    {
        shown.append({text, caption, false, false, owner()});
        if (whileShowing)
            whileShowing();
    }
    bool askQuestion(const QString &text, const QString &caption) override
    {
        shown.append({text, caption, true, false, owner()});
        if (whileShowing)
            whileShowing();
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
    bool askOkCancel(const QString &text, const QString &caption) override
    {
        shown.append({text, caption, true, true, owner()});
        if (whileShowing)
            whileShowing();
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
    int runDialog(QDialog &dialog) override
    {
        ++dialogsRun;
        return onDialog ? onDialog(dialog) : 0;
    }
};

} // namespace corvasse::test
