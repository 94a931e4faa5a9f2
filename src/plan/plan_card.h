#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace corvasse::shell {
class ShellApi;
}

namespace corvasse::plan {

// The card of today's study on the welcome panel (今日学习): what the plan
// holds for today, with a button that starts each task.
class PlanCard : public QFrame
{
    Q_OBJECT

public:
    explicit PlanCard(shell::ShellApi &shell, QWidget *parent = nullptr);

    // Reads the plan of the course anew (inside the shell's guard).
    void refresh();
    QString courseId() const { return m_course; }

signals:
    void newQuestionsAsked(const QString &courseId, int count); // cardNew
    void reviewAsked(const QString &courseId);                   // cardReview
    void planAsked();                                            // cardPlan

protected:
    void showEvent(QShowEvent *event) override;

private:
    shell::ShellApi &m_shell;
    QString m_course;
    int m_newCount = 0;
    QLabel *m_title = nullptr; // cardTitle
    QLabel *m_text = nullptr;  // cardText
    QToolButton *m_new = nullptr;
    QToolButton *m_review = nullptr;
    QToolButton *m_exam = nullptr;
    QToolButton *m_plan = nullptr;
};

} // namespace corvasse::plan
