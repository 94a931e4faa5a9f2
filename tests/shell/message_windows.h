#pragma once

// The main window over a small bank, with the practice and exam windows it
// opens, for the tests of which window a message belongs to.

#include "exam/exam_panel.h"
#include "exam/tex_page.h"
#include "platform/database.h"
#include "practice/practice_panel.h"
#include "practice/tch_page.h"
#include "shell/tedu_main.h"
#include "support/app_fixture.h"
#include "support/bank_lock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace corvasse::test {

// Clicks a named button of a window.
inline void press(const QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    if (!button)
        qFatal("no button %s", qPrintable(name));
    button->click();
}

// Course M1 with chapter C1 (three single-choice questions, right with A)
// and paper P1 (two of them), and the main window up over it.
struct Windows
{
    Windows()
    {
        app.bank.addCourse(QStringLiteral("M1"), QStringLiteral("计算机基础"));
        app.bank.addChapter(QStringLiteral("C1"), QStringLiteral("第一章"), QStringLiteral("M1"));
        app.bank.addChapter(QStringLiteral("P1"), QStringLiteral("试卷 P1"), QStringLiteral("M1"),
                            QStringLiteral("2"));
        for (int i = 1; i <= 3; ++i)
            app.bank.addQuestion(QStringLiteral("C1"), QStringLiteral("q%1").arg(i),
                                 QStringLiteral("1"), QStringLiteral("A"), 0.5);
        for (int i = 1; i <= 2; ++i)
            app.bank.addQuestion(QStringLiteral("P1"), QStringLiteral("e%1").arg(i),
                                 QStringLiteral("1"), QStringLiteral("A"), 0.5);
        main = std::make_unique<shell::Tedu_main>(app.ctx);
        main->startUp();
        main->show();
    }

    template <typename T> T *find(const QString &name) const
    {
        T *w = main->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Three questions in table order, no countdown.
    practice::Tch_page *startPractice()
    {
        press(main.get(), QStringLiteral("SpeedButton3"));
        press(main.get(), QStringLiteral("sC1"));
        find<QCheckBox>(QStringLiteral("CheckBox9"))->setChecked(false);
        find<QCheckBox>(QStringLiteral("CheckBox2"))->setChecked(false);
        find<QSpinBox>(QStringLiteral("Edit1"))->setValue(3);
        find<QSpinBox>(QStringLiteral("Edit2"))->setValue(0);
        find<QSpinBox>(QStringLiteral("Edit9"))->setValue(0);
        press(main.get(), QStringLiteral("sd1"));
        return main->findChild<practice::PracticePanel *>()->practiceWindow();
    }
    // Paper P1 with one minute on the clock.
    exam::Tex_page *startExam()
    {
        press(main.get(), QStringLiteral("SpeedButton4"));
        press(main.get(), QStringLiteral("tP1"));
        find<QLineEdit>(QStringLiteral("Edit11"))->setText(QStringLiteral("1"));
        press(main.get(), QStringLiteral("SpeedButton32"));
        return main->findChild<exam::ExamPanel *>()->examWindow();
    }
    // Another program holds the bank's write lock from now on.
    void lockBank()
    {
        app.ctx.db->exec(QStringLiteral("pragma busy_timeout=50")); // give up at once
        lock = std::make_unique<test::BankLock>(app.bank.path());
        if (!lock->held())
            qFatal("the bank could not be locked");
    }

    test::AppFixture app;
    std::unique_ptr<shell::Tedu_main> main;
    std::unique_ptr<test::BankLock> lock;
};

// Acts on the next modal window once it is up: as a learner answering it.
inline void whenModalShows(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        const auto run = act; // outlives the timer, which goes now
        poll->deleteLater();
        run(modal);
    });
    poll->start(10);
}

} // namespace corvasse::test
